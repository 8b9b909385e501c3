// The connection dialog driven through its real widgets: what it loads from and writes to its two
// files, the link-type and single-ID rules, the widths per kind, the duplicate check, and the
// exit question on every close but ">>".
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/common/types.h"
#include "core/startup/app.h"

#include "ui/common/twips.h"
#include "ui/startup/FrmSelect.h"

#include "sim/sim_bus.h"
#include "startup/temp_folder.h"
#include "support/fake_platform.h"

namespace orvix {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// The box text is compared exactly, so the leading and trailing spaces count.
const std::string kExitQuestion = "               Are you sure ? ";

// Signed 16-bit little-endian words, as both files hold them.
Bytes Words(const std::vector<int>& values) {
    Bytes b;
    for (const int v : values) {
        // Narrowing to 16 bits first and then dropping the sign makes the shift below yield the
        // plain high byte: -5 becomes 0xFFFB, stored as FB FF.
        const auto w = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        b.push_back(static_cast<std::uint8_t>(w & 0xFF));
        b.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return b;
}

// Binary mode and stream buffer iterators keep zero bytes, line ends and spaces as they are. A
// file that cannot be opened gives an empty result.
Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both bases are constructed before the members, so Services() can be called in the initializer of
// `app`. Tests drive the widgets, then look at the files, the shared state, the boxes in
// `prompter` and the record in `programEnd`.
class FrmSelectTest : public test::TempFolderTest, protected test::FakePlatform {
protected:
    // Loads the dialog on the files now in `appPath` and shows it, as the splash's exec() does.
    FrmSelect& Open(const fs::path& appPath, bool show = true) {
        // Destroys the old dialog before the new one is built; assigning alone would construct the
        // second while the first still existed. The `app` object stays, so its state carries over
        // from one Open to the next within a test.
        dlg.reset();
        app.state.startup.AppPath = appPath;
        dlg = std::make_unique<FrmSelect>(app);
        if (show) dlg->show();
        return *dlg;
    }
    FrmSelect& Open() { return Open(Dir()); }

    static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The user picks an item from the drop-down list: Qt selects it, then signals activated.
    static void Choose(QComboBox* c, int item) {
        c->setCurrentIndex(item);
        // Qt does not emit activated when the index is set from code, so the signal is raised by
        // hand. It is sent even if the item was already current.
        emit c->activated(item);
    }
    // The user's choice of the link type and the connection kind (Option1 index).
    void ChooseKind(int kind) {
        // The link type goes first: with USB selected the frame holding the kinds is disabled, and
        // its buttons would ignore the click.
        Click(dlg->Option2[1]);
        Click(dlg->Option1[kind]);
    }
    // Fills entries from 0 upwards and leaves the rest alone; `ids` may hold at most as many
    // values as there are list boxes.
    void ChooseIds(const std::vector<int>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) Choose(dlg->Combo3[i], ids[i]);
    }
    // Judged by visibility, so a dialog that was opened without being shown also counts as closed.
    bool Closed() const { return !dlg->isVisible(); }

    const SelectState& sel() const { return app.state.select; }

    // Declared before `dlg` so that it is destroyed after it; the dialog is built on this object.
    App app{Services()};
    std::unique_ptr<FrmSelect> dlg;
};

TEST_F(FrmSelectTest, FirstStartWithoutFilesShowsOnesAndNoneAndCreatesBothFiles) {
    // Set to true beforehand so that the dialog switching it off can be seen.
    app.state.link.ShowCommErrors = true;
    FrmSelect& d = Open();

    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(app.state.link.ShowCommErrors);
    for (int i = 0; i < FrmSelect::kListEntries; ++i) {
        EXPECT_EQ(d.Combo3[i]->currentText(), "1") << i;
        EXPECT_EQ(d.Combo3[i]->count(), 33);
        EXPECT_EQ(sel().DevIdList[i], 1) << i;
    }
    // The missing file reads as zeros. Only the 20 entries with a list box are raised to 1; the
    // others keep 0.
    for (int i = FrmSelect::kListEntries; i < kDevCount; ++i) EXPECT_EQ(sel().DevIdList[i], 0);
    EXPECT_EQ(d.Combo1->currentText(), "NONE");
    EXPECT_EQ(d.Combo1->itemText(32), "COM 32");
    // Loading already writes init.cfg: port 0, length 0 and six zero bytes.
    EXPECT_EQ(Get("init.cfg"), Bytes(10, 0));
    ASSERT_TRUE(fs::exists(Dir() / "TenDev.cfg"));  // created empty, written only by ">>"
    EXPECT_EQ(fs::file_size(Dir() / "TenDev.cfg"), 0u);

    // USB, one device with ID 0, the ID and kind frames disabled, the left column only.
    EXPECT_TRUE(d.Option2[0]->isChecked());
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_EQ(d.Combo2->currentText(), "0");
    EXPECT_EQ(sel().SelectedId, 0);
    EXPECT_FALSE(sel().MultiDevice || sel().UseIdList10 || sel().UseIdList20);
    EXPECT_FALSE(d.Frame1->isEnabled());
    EXPECT_FALSE(d.Frame2->isEnabled());
    EXPECT_TRUE(d.Frame5->isEnabled() && d.Frame3->isEnabled());
    EXPECT_TRUE(sel().AskOnSelectExit);
    EXPECT_EQ(d.FormWidthTwips(), FrmSelect::kWidthLeft);
    // The form width includes the border, the widget width does not, so the border is taken off
    // before converting to pixels.
    EXPECT_EQ(d.width(), Px(FrmSelect::kWidthLeft - FrmSelect::kBorderTwips));
    EXPECT_EQ(d.height(), Px(FrmSelect::kClientHeight));

    EXPECT_EQ(d.windowTitle(), "Select");
    EXPECT_EQ(d.windowType(), Qt::Tool);
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Each column holds ten rows, 360 twips apart, starting at 360: entry 8 is at 9 * 360 = 3240, and
// entry 19 is in row ten of the second column, at 3600. Labels get wider from Device10 on.
TEST_F(FrmSelectTest, ListEntriesTakeTheirColumnRowAndLabel) {
    FrmSelect& d = Open();
    // clang-format off
    const struct { int i; int frame; int top; int labelWidth; const char* label; } cases[] = {
        {0, 0, 360, 1215, "Device1 with ID:"},
        {8, 0, 3240, 1215, "Device9 with ID:"},
        {9, 0, 3600, 1335, "Device10 with ID:"},
        {10, 1, 360, 1335, "Device11 with ID:"},
        {19, 1, 3600, 1335, "Device20 with ID:"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(d.Combo3[c.i]->parentWidget(), d.Frame4[c.frame]);
        EXPECT_EQ(d.Label1[c.i]->parentWidget(), d.Frame4[c.frame]);
        EXPECT_EQ(d.Combo3[c.i]->geometry().topLeft(), QPoint(Px(1440), Px(c.top)));
        EXPECT_EQ(d.Label1[c.i]->width(), Px(c.labelWidth));
        EXPECT_EQ(d.Label1[c.i]->text(), c.label);
    }
}

TEST_F(FrmSelectTest, StoredIdsAndPortsWithoutAnItemShowAsOneAndNone) {
    // Written once for all rounds: loading corrects the IDs in memory but leaves this file alone,
    // so every round meets the same raw values.
    Put("TenDev.cfg", Words({0, 7, 32, 33, -1, -32768}));
    // clang-format off
    const struct { int stored; const char* shown; int written; } ports[] = {
        {5, "COM 5", 5}, {32, "COM 32", 32}, {33, "NONE", 0}, {-1, "NONE", 0},
    };
    // clang-format on
    for (const auto& c : ports) {
        SCOPED_TRACE(c.stored);
        Put("init.cfg", Words({c.stored, 0, 0, 0, 0}));
        FrmSelect& d = Open();
        EXPECT_EQ(d.Combo1->currentText(), c.shown);
        EXPECT_EQ(sel().InitCfg.CommPort, c.written);
        // The corrected port goes back to disk during the load, so a stored 33 becomes 0 in the
        // file too.
        EXPECT_EQ(Get("init.cfg"), Words({c.written, 0, 0, 0, 0}));
        const char* ids[] = {"1", "7", "32", "1", "1", "1"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d.Combo3[i]->currentText(), ids[i]) << i;
        EXPECT_EQ(sel().DevIdList[1], 7);
        EXPECT_EQ(sel().DevIdList[3], 1);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(FrmSelectTest, InitCfgTextAndTrailingBytesAreCarriedByteForByte) {
    const Bytes text{'a', 'b', 0xE9, 0x00, 'x'};
    // Port 3, text length 5, the five text bytes, six Extra bytes, and then two bytes beyond the
    // record that must survive as well.
    const Bytes file = Concat(Concat(Words({3, 5}), text), {1, 2, 3, 4, 5, 6, 0xAA, 0xBB});
    Put("init.cfg", file);

    FrmSelect& d = Open();
    EXPECT_EQ(d.Combo1->currentText(), "COM 3");
    EXPECT_EQ(sel().InitCfg.Text, std::string("ab\xE9\0x", 5));
    EXPECT_EQ(Get("init.cfg"), file);  // rewritten by the load, unchanged

    Choose(d.Combo1, 7);
    Bytes expected = file;
    // Choosing a port saves it at once, without ">>". Going from 3 to 7 changes just the low byte.
    expected[0] = 7;
    EXPECT_EQ(Get("init.cfg"), expected);
    EXPECT_EQ(sel().InitCfg.CommPort, 7);
}

TEST_F(FrmSelectTest, Rs485GivesTheSingleDeviceAnIdOfAtLeastOneAndUsbResetsItToZero) {
    FrmSelect& d = Open();
    Click(d.Option2[1]);
    EXPECT_TRUE(d.Frame1->isEnabled() && d.Frame2->isEnabled());
    EXPECT_EQ(d.Combo2->currentText(), "1");
    EXPECT_EQ(sel().SelectedId, 1);

    // With RS485 an ID of 0 is not accepted: the box jumps back to 1, and the state follows.
    Choose(d.Combo2, 0);
    EXPECT_EQ(d.Combo2->currentText(), "1");
    EXPECT_EQ(sel().SelectedId, 1);
    Choose(d.Combo2, 12);
    EXPECT_EQ(sel().SelectedId, 12);

    Click(d.Option2[0]);
    EXPECT_EQ(d.Combo2->currentText(), "0");
    EXPECT_EQ(sel().SelectedId, 0);
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_FALSE(d.Frame1->isEnabled() || d.Frame2->isEnabled());
}

TEST_F(FrmSelectTest, UsbAfterAListKindReturnsToOneDeviceWithTheIdFrameDisabled) {
    FrmSelect& d = Open();
    ChooseKind(2);
    ASSERT_TRUE(sel().MultiDevice && sel().UseIdList10);
    ASSERT_FALSE(d.Frame2->isEnabled());

    // Going back to one device would normally enable the ID frame, but USB has to keep it
    // disabled. Starting from a list kind exercises both rules in one click.
    Click(d.Option2[0]);
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_FALSE(sel().MultiDevice || sel().UseIdList10 || sel().UseIdList20);
    EXPECT_EQ(d.FormWidthTwips(), FrmSelect::kWidthLeft);
    EXPECT_EQ(d.Combo2->currentText(), "0");
    EXPECT_EQ(sel().SelectedId, 0);
    EXPECT_FALSE(d.Frame1->isEnabled());
    EXPECT_FALSE(d.Frame2->isEnabled());  // on USB the ID stays 0
}

TEST_F(FrmSelectTest, EachKindSetsItsFlagsAndTheColumnsShown) {
    FrmSelect& d = Open();
    Click(d.Option2[1]);
    // Kind 0 comes last because it is already selected on opening; after the other kinds its click
    // is a real change.
    const struct {
        int kind;
        int width;
        bool multi, ten, twenty, idFrame;
    } cases[] = {
        {1, FrmSelect::kWidthTwenty, true, false, true, false},
        {2, FrmSelect::kWidthTen, true, true, false, false},
        {3, FrmSelect::kWidthLeft, true, false, false, false},
        {0, FrmSelect::kWidthLeft, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Click(d.Option1[c.kind]);
        EXPECT_EQ(d.FormWidthTwips(), c.width);
        EXPECT_EQ(d.width(), Px(c.width - FrmSelect::kBorderTwips));
        EXPECT_EQ(d.height(), Px(FrmSelect::kClientHeight));
        EXPECT_EQ(sel().MultiDevice, c.multi);
        EXPECT_EQ(sel().UseIdList10, c.ten);
        EXPECT_EQ(sel().UseIdList20, c.twenty);
        EXPECT_EQ(d.Frame2->isEnabled(), c.idFrame);
        // A column counts as shown if its frame fits inside the client area. The comparisons rely
        // on the widths growing from left only to ten to twenty.
        EXPECT_EQ(d.rect().contains(d.Frame4[0]->geometry()), c.width >= FrmSelect::kWidthTen);
        EXPECT_EQ(d.rect().contains(d.Frame4[1]->geometry()), c.width == FrmSelect::kWidthTwenty);
        EXPECT_TRUE(d.rect().contains(d.Frame1->geometry()));
    }
}

TEST_F(FrmSelectTest, GoRefusesEqualIdsAmongTheEntriesOfTheKind) {
    std::vector<int> ones(20, 1);
    std::vector<int> tenDifferent = ones;
    // Entries 0 to 9 become 1 to 10 while 10 to 19 stay 1, so the ten-device kind must ignore the
    // equal IDs in the second column.
    for (int i = 0; i < 10; ++i) tenDifferent[i] = i + 1;
    std::vector<int> twentyDifferent(20);
    for (int i = 0; i < 20; ++i) twentyDifferent[i] = i + 1;
    std::vector<int> lastRepeats = twentyDifferent;
    // Entry 19 becomes 4, the value of entry 3, so a check that stops before the last entry would
    // miss it.
    lastRepeats[19] = lastRepeats[3];

    const struct {
        const char* name;
        int kind;
        std::vector<int> ids;
        bool refused;
    } cases[] = {
        {"ten, all 1", 2, ones, true},
        {"twenty, all 1", 1, ones, true},
        {"one device, all 1", 0, ones, false},
        {"more device, all 1", 3, ones, false},
        {"ten, entries 10..19 equal", 2, tenDifferent, false},
        {"twenty, entry 19 repeats 3", 1, lastRepeats, true},
        {"twenty, all different", 1, twentyDifferent, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so TenDev.cfg starts out missing and its size shows
        // whether ">>" wrote it.
        const fs::path folder = Dir() / c.name;
        fs::create_directories(folder);
        prompter.boxes.clear();
        Open(folder);
        ChooseKind(c.kind);
        ChooseIds(c.ids);
        Click(dlg->Command1[0]);

        const auto tenDev = fs::file_size(folder / "TenDev.cfg");
        if (c.refused) {
            ASSERT_EQ(prompter.boxes.size(), 1u);
            const test::ShownBox& box = prompter.boxes[0];
            EXPECT_EQ(box.text, "All ID must be different!");
            EXPECT_EQ(box.title, kAppTitle);
            EXPECT_EQ(box.icon, MsgIcon::Critical);
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
            EXPECT_FALSE(Closed());
            // Still the empty file made by the load: a refusal comes before any write.
            EXPECT_EQ(tenDev, 0u);
            EXPECT_TRUE(sel().AskOnSelectExit);
        } else {
            EXPECT_TRUE(prompter.boxes.empty());
            EXPECT_TRUE(Closed());
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            std::vector<int> all = c.ids;
            // Entries 20 to 32 were read as zeros from the missing file and are written back as
            // such, which fills the list up to 33 words.
            all.resize(kDevCount, 0);
            EXPECT_EQ(ReadFile(folder / "TenDev.cfg"), Words(all));
        }
        EXPECT_FALSE(programEnd.ended);
    }
}

TEST_F(FrmSelectTest, GoWritesTheListKeepingEntries20To32AndALongerFilesTail) {
    // Entries 0 to 19 start as 2 to 21; entries 0 and 1 are then set to 0 and 40, two values that
    // the list corrects to 1.
    std::vector<int> stored(kDevCount);
    for (int i = 0; i < 20; ++i) stored[i] = i + 2;
    stored[0] = 0;
    stored[1] = 40;
    // Thirteen values for entries 20 to 32. Several lie outside 0 to 32 and must still come back
    // uncorrected, since no list box covers them.
    const std::vector<int> kept = {0, -5, 1000, 7, 33, 32, 1, 2, 3, 0x7FFF, -32768, 9, 0};
    std::copy(kept.begin(), kept.end(), stored.begin() + 20);
    const Bytes tail{0xDE, 0xAD, 0xBE, 0xEF, 0x01};
    Put("TenDev.cfg", Concat(Words(stored), tail));

    FrmSelect& d = Open();
    Choose(d.Combo3[4], 9);
    Choose(d.Combo3[5], 0);  // a list entry never holds 0
    EXPECT_EQ(d.Combo3[5]->currentText(), "1");
    // Entries 0, 1 and 5 are all 1 by now, but the kind is still one device, so equal IDs do not
    // stop the write.
    Click(d.Command1[0]);
    ASSERT_TRUE(Closed());

    std::vector<int> expected = stored;
    expected[0] = 1;
    expected[1] = 1;
    expected[4] = 9;
    expected[5] = 1;
    EXPECT_EQ(Get("TenDev.cfg"), Concat(Words(expected), tail));
}

TEST_F(FrmSelectTest, EveryCloseButGoAsksAndNoKeepsTheDialogUsable) {
    const struct {
        const char* name;
        std::function<void(FrmSelect&)> close;
    } ways[] = {
        {"Exit", [](FrmSelect& d) { Click(d.Command1[1]); }},
        {"title bar", [](FrmSelect& d) { d.close(); }},
        {"Escape", [](FrmSelect& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        prompter.boxes.clear();
        FrmSelect& d = Open();
        // Two refusals in a row show that the question returns after the first No.
        prompter.answers = {MsgAnswer::No, MsgAnswer::No};
        way.close(d);
        way.close(d);
        ASSERT_EQ(prompter.boxes.size(), 2u);
        for (const test::ShownBox& box : prompter.boxes) {
            EXPECT_EQ(box.text, kExitQuestion);
            EXPECT_EQ(box.title, "Exit");
            EXPECT_EQ(box.icon, MsgIcon::None);
            EXPECT_EQ(box.buttons, MsgButtons::YesNo);
            EXPECT_EQ(box.defaultButton, MsgAnswer::Yes);
        }
        EXPECT_FALSE(Closed());
        EXPECT_FALSE(programEnd.ended);
        EXPECT_TRUE(sel().AskOnSelectExit);

        // Still usable, and ">>" closes without asking.
        Choose(d.Combo3[0], 5);
        // The box count must stay at 2 after this click, since leaving through ">>" asks nothing.
        Click(d.Command1[0]);
        EXPECT_EQ(prompter.boxes.size(), 2u);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(Get("TenDev.cfg").at(0), 5);
    }
}

TEST_F(FrmSelectTest, YesEndsTheProgramWithoutWritingTheList) {
    const struct {
        const char* name;
        std::function<void(FrmSelect&)> close;
    } ways[] = {
        {"Exit", [](FrmSelect& d) { Click(d.Command1[1]); }},
        {"title bar", [](FrmSelect& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Clears the record of the previous round, so that the count of 1 belongs to this close
        // alone.
        programEnd = {};
        FrmSelect& d = Open();
        // Makes a change that would reach the file if leaving saved it; the size of 0 at the end
        // shows that it was dropped.
        Choose(d.Combo3[0], 5);
        prompter.answers = {MsgAnswer::Yes};
        way.close(d);
        EXPECT_EQ(programEnd.calls, 1);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(fs::file_size(Dir() / "TenDev.cfg"), 0u);
    }
}

TEST_F(FrmSelectTest, ExecReturnsAfterGoAndAfterAConfirmedExit) {
    const struct {
        int button;
        int result;
        bool ended;
    } cases[] = {
        {0, QDialog::Accepted, false},
        {1, QDialog::Rejected, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        programEnd = {};
        // Left hidden, because exec() shows the dialog itself.
        Open(Dir(), false);
        prompter.answers = {MsgAnswer::Yes};
        // Fires once exec() runs its event loop, since exec() blocks and the click cannot follow
        // it. With the dialog as context object, the timers go away when the next round destroys
        // it, so the five-second one cannot end a later dialog.
        QTimer::singleShot(0, dlg.get(), [this, &c] { Click(dlg->Command1[c.button]); });
        QTimer::singleShot(5000, dlg.get(), [this] { dlg->done(99); });  // a hang fails, not blocks
        EXPECT_EQ(dlg->exec(), c.result);
        EXPECT_EQ(programEnd.ended, c.ended);
    }
}

TEST_F(FrmSelectTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheDialogGoesOn) {
    const fs::path folder = Unwritable();
    FrmSelect& d = Open(folder);
    // Neither file can be written here, yet a single box appears, and it names TenDev.cfg.
    ASSERT_EQ(prompter.boxes.size(), 1u);
    const test::ShownBox& box = prompter.boxes[0];
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // and the text after the path may vary.
    EXPECT_EQ(box.text.rfind("Cannot write the configuration file " + (folder / "TenDev.cfg").string(), 0), 0u)
        << box.text;
    EXPECT_EQ(box.title, kAppTitle);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    for (int i = 0; i < FrmSelect::kListEntries; ++i) EXPECT_EQ(d.Combo3[i]->currentText(), "1");
    EXPECT_EQ(d.Combo1->currentText(), "NONE");

    // Choosing a port tries to save again. The value is kept in memory although the write fails,
    // and no second box appears.
    Choose(d.Combo1, 3);
    EXPECT_EQ(sel().InitCfg.CommPort, 3);
    ChooseKind(2);
    // Ten different IDs pass the duplicate check of kind 2, so its message cannot add to the box
    // count.
    ChooseIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Click(d.Command1[0]);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(prompter.boxes.size(), 1u);
    // The chosen list stays in memory for the rest of the program even though it could not be
    // saved.
    EXPECT_EQ(sel().DevIdList[9], 10);
}

}  // namespace
}  // namespace orvix
