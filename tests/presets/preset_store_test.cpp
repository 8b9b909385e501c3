// Storing a preset in the device: the dialog's list, name and position, the question, and the 450
// register writes in their order (mute mask, slot marker, 16 name characters, 432 image bytes);
// a failure stops the store where it stands.
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/presets/preset_store.h"

#include "ui/common/twips.h"
#include "ui/presets/FrmStore.h"

#include "../window/ctrl_rig.h"
#include "support/paint_counter.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
using Bytes = std::vector<std::uint8_t>;

constexpr DevSlot kDev = 6;

// One register write of device 6 as the wire carries it: F0 C3, ID 6, CmdWriteRegister 0x11, the
// address's high and low byte, two zeros, the value, three zeros, F7. Written out byte by byte so
// that the frame does not come from the code's own builders.
RequestFrame Wire(int address, int value) {
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    return {0xF0, 0xC3, 0x06, 0x11, byte(address >> 8), byte(address & 0xFF), 0x00, 0x00, byte(value),
            0x00, 0x00, 0x00, 0xF7};
}

// The fixture's parameter image: byte j holds j * 7 + 3.
constexpr std::uint8_t ImageByte(int j) { return static_cast<std::uint8_t>(j * 7 + 3); }

// What a store sends: the 18 register writes of `head` (mute mask 0x12, the slot marker, the 16
// name characters), then the 432 image bytes at areaFirst, areaFirst + 1, ...
Frames StoreRequests(const std::vector<std::pair<int, int>>& head, int areaFirst) {
    Frames f;
    for (const auto& [address, value] : head) f.push_back(Wire(address, value));
    for (int j = 0; j < 432; ++j) f.push_back(Wire(areaFirst + j, ImageByte(j)));
    return f;
}

// "Club" at position "5" (slot 4), nothing muted.
// clang-format off
const std::vector<std::pair<int, int>> kClubInSlot4 = {
    {0x12, 0x00}, {0x34, 0x55},
    {0x80, 'C'}, {0x81, 'l'}, {0x82, 'u'}, {0x83, 'b'}, {0x84, ' '}, {0x85, ' '}, {0x86, ' '}, {0x87, ' '},
    {0x88, ' '}, {0x89, ' '}, {0x8A, ' '}, {0x8B, ' '}, {0x8C, ' '}, {0x8D, ' '}, {0x8E, ' '}, {0x8F, ' '},
};
// clang-format on

class PresetStoreTest : public test::CtrlRig {
protected:
    PresetStoreTest() {
        DevRec& rec = Rec();
        for (int p = 0; p < kPresetCount; ++p) rec.PresetName[static_cast<std::size_t>(p)] = "  Preset Empty  ";
        rec.PresetName[2] = "Rock Hall       ";
        rec.PresetUsed[2] = reg::SlotMarker;
        DevImage& image = app.state.params.DevImage[kDev];
        image.SetDeviceMemory(FactoryImage);
        frm = Open(kDev);
        FillImage();
        bus.ClearLog();
    }

    // After the window has loaded, since its load writes parts of the image.
    void FillImage() {
        for (int j = 0; j < kBlockSize; ++j) app.state.params.DevImage[kDev].ParamImage(j) = ImageByte(j);
    }

    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    Bytes ImageBytes() {
        return Bytes(app.state.params.DevImage[kDev].Bytes.begin(), app.state.params.DevImage[kDev].Bytes.end());
    }

    // Types the name, chooses the position, answers the question and clicks "Store".
    void Store(FrmStore& d, const QString& name, int pos, MsgAnswer answer = MsgAnswer::Yes) {
        d.Text1->setText(name);
        d.Combo1->setCurrentIndex(pos);
        prompter.answers = {answer};
        QTest::mouseClick(d.Command1[1], Qt::LeftButton);
    }

    // A failed store closes the window, and the deletion that follows clears this pointer.
    QPointer<FrmCtrl> frm;
};

TEST_F(PresetStoreTest, TheDialogListsTheDevicesPresetsAndCopiesARowOnADoubleClick) {
    ASSERT_TRUE(frm);
    FrmStore d(app, *frm);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Orvix-A Store preset");
    EXPECT_EQ(d.size(), QSize(Px(3435), Px(4545)));
    EXPECT_EQ(d.Label1->text(), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(d.Label3->text(), "Memory Preset");
    EXPECT_EQ(d.Label2[0]->text(), "Select position");
    EXPECT_EQ(d.Label2[1]->text(), "Edit Name");
    EXPECT_EQ(d.Command1[0]->text(), "Cancel");
    EXPECT_EQ(d.Command1[1]->text(), "Store");
    EXPECT_EQ(d.List1->toolTip(), "Double click to copy name");
    EXPECT_EQ(d.Text1->maxLength(), 16);
    EXPECT_FALSE(d.ProgressBar1->isVisible());
    ASSERT_EQ(d.List1->count(), 8);
    EXPECT_EQ(d.List1->item(2)->text(), "Rock Hall       ");
    EXPECT_EQ(d.List1->item(7)->text(), "  Preset Empty  ");
    EXPECT_EQ(d.List1->currentRow(), 0);
    EXPECT_EQ(d.Text1->text(), "  Preset Empty  ");
    // The position is one of the eight entries, never free text.
    ASSERT_EQ(d.Combo1->count(), 8);
    EXPECT_FALSE(d.Combo1->isEditable());
    EXPECT_EQ(d.Combo1->itemText(0), "1");
    EXPECT_EQ(d.Combo1->itemText(7), "8");
    EXPECT_EQ(d.Combo1->currentIndex(), 0);

    const QRect row2 = d.List1->visualItemRect(d.List1->item(2));
    QTest::mouseClick(d.List1->viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(d.Text1->text(), "  Preset Empty  ");  // a single click copies nothing
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    QTest::mouseDClick(d.List1->viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(d.Text1->text(), "Rock Hall       ");
    EXPECT_EQ(d.Combo1->currentIndex(), 2);
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(PresetStoreTest, StoreWritesMaskMarkerNameAndImageOneRegisterEach) {
    struct Case {
        QString typed;
        int pos;
        std::uint8_t mask;
        std::string stored;
        std::vector<std::pair<int, int>> head;  // register, value of the 18 writes before the image
        int areaFirst, areaLast;                // the slot's preset area
    };
    // clang-format off
    const Case cases[] = {
        {"Club", 0, 0x00, "Club            ",
         {{0x12, 0x00}, {0x30, 0x55},
          {0x40, 'C'}, {0x41, 'l'}, {0x42, 'u'}, {0x43, 'b'}, {0x44, ' '}, {0x45, ' '}, {0x46, ' '}, {0x47, ' '},
          {0x48, ' '}, {0x49, ' '}, {0x4A, ' '}, {0x4B, ' '}, {0x4C, ' '}, {0x4D, ' '}, {0x4E, ' '}, {0x4F, ' '}},
         0x0280, 0x042F},
        {"", 7, 0x80, "                ",
         {{0x12, 0x80}, {0x37, 0x55},
          {0xB0, ' '}, {0xB1, ' '}, {0xB2, ' '}, {0xB3, ' '}, {0xB4, ' '}, {0xB5, ' '}, {0xB6, ' '}, {0xB7, ' '},
          {0xB8, ' '}, {0xB9, ' '}, {0xBA, ' '}, {0xBB, ' '}, {0xBC, ' '}, {0xBD, ' '}, {0xBE, ' '}, {0xBF, ' '}},
         0x0E50, 0x0FFF},
        {"Sixteen chars ok", 3, 0x81, "Sixteen chars ok",
         {{0x12, 0x81}, {0x33, 0x55},
          {0x70, 'S'}, {0x71, 'i'}, {0x72, 'x'}, {0x73, 't'}, {0x74, 'e'}, {0x75, 'e'}, {0x76, 'n'}, {0x77, ' '},
          {0x78, 'c'}, {0x79, 'h'}, {0x7A, 'a'}, {0x7B, 'r'}, {0x7C, 's'}, {0x7D, ' '}, {0x7E, 'o'}, {0x7F, 'k'}},
         0x0790, 0x093F},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        bus.ClearLog();
        prompter.boxes.clear();
        for (int ch = 0; ch < 8; ++ch) Rec().Mute[static_cast<std::size_t>(ch)] = (c.mask >> ch) & 1;
        const Bytes before = ImageBytes();
        FrmStore d(app, *frm);
        d.show();
        Store(d, c.typed, c.pos);

        ASSERT_EQ(prompter.boxes.size(), 1u);
        const test::ShownBox& q = prompter.boxes[0];
        EXPECT_EQ(q.text, "               Are you sure ? ");
        EXPECT_EQ(q.title, "Store Preset");
        EXPECT_EQ(q.icon, MsgIcon::None);
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.defaultButton, MsgAnswer::No);

        const Frames wire = bus.FrameLog();
        ASSERT_EQ(wire.size(), 450u);
        EXPECT_EQ(wire, StoreRequests(c.head, c.areaFirst));
        EXPECT_EQ(wire.back(), Wire(c.areaLast, ImageByte(431)));

        // The records take the name and the mask, and nothing else of the image changes.
        EXPECT_EQ(Rec().PresetName[static_cast<std::size_t>(c.pos)], c.stored);
        EXPECT_EQ(Rec().PresetUsed[static_cast<std::size_t>(c.pos)], 85);
        Bytes expected = before;
        expected[433 + 0x12] = c.mask;
        for (int k = 0; k < 16; ++k)
            expected[static_cast<std::size_t>(433 + 0x40 + 16 * c.pos + k)] =
                static_cast<std::uint8_t>(c.stored[static_cast<std::size_t>(k)]);
        EXPECT_EQ(ImageBytes(), expected);

        // The device holds the preset in the slot's area.
        const sim::SimDevice* dev = bus.Find(kDev);
        ASSERT_TRUE(dev);
        EXPECT_EQ(dev->memory[static_cast<std::size_t>(0x30 + c.pos)], 0x55);
        for (int j = 0; j < 432; ++j) ASSERT_EQ(dev->memory[static_cast<std::size_t>(c.areaFirst + j)], ImageByte(j));

        EXPECT_EQ(frm->windowTitle().toStdString(),
                  "ID:6 Orvix-A - Last preset loaded: come from DEVICE - " + c.stored);
        EXPECT_FALSE(d.ProgressBar1->isVisible());
        EXPECT_EQ(d.ProgressBar1->value(), 450);
        EXPECT_EQ(d.ProgressBar1->maximum(), 480);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
}

// The bar's value follows every request, and the bar is painted when it appears and then exactly
// when what it draws changes, never once per request: while the next request waits for its reply,
// and the last step after the store.
TEST_F(PresetStoreTest, TheBarFollowsEveryRequestAndIsPaintedWhenItsDrawingChanges) {
    FrmStore d(app, *frm);
    d.show();
    QApplication::processEvents();  // the dialog's first paints, before the store

    // What the bar draws at each value: a bar of the same size and range, rendered off screen.
    QProgressBar probe(&d);
    probe.setTextVisible(false);
    probe.setMaximum(FrmStore::kProgressMax);
    probe.resize(d.ProgressBar1->size());
    std::vector<int> expectedPaints{0};
    QImage last = probe.grab().toImage();
    for (int v = 1; v <= kStoreRequests; ++v) {
        probe.setValue(v);
        QImage drawn = probe.grab().toImage();
        if (drawn != last) expectedPaints.push_back(v);
        last = std::move(drawn);
    }
    ASSERT_GT(expectedPaints.size(), 10u);
    ASSERT_LT(expectedPaints.size(), 300u);

    std::vector<int> values;
    std::vector<std::size_t> requestsAtValue;
    QObject::connect(d.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        values.push_back(v);
        requestsAtValue.push_back(bus.FrameLog().size());
    });
    std::vector<int> paintedAt;
    std::vector<int> paintedOutsideTheNextRequest;
    test::PaintCounter paints(*d.ProgressBar1);
    paints.onPaint = [&] {
        const int v = d.ProgressBar1->value();
        paintedAt.push_back(v);
        const bool inNextRequest = AwaitingReply() && bus.FrameLog().size() == static_cast<std::size_t>(v) + 1;
        if (!inNextRequest) paintedOutsideTheNextRequest.push_back(v);
    };
    bus.ClearLog();
    Store(d, "Club", 1);

    ASSERT_EQ(values.size(), static_cast<std::size_t>(kStoreRequests));
    for (std::size_t k = 0; k < values.size(); ++k) {
        ASSERT_EQ(values[k], static_cast<int>(k) + 1);
        ASSERT_EQ(requestsAtValue[k], k + 1);  // one step per answered request, right after it
    }
    EXPECT_EQ(paintedAt, expectedPaints);
    const bool lastStepDrawsAnew = expectedPaints.back() == kStoreRequests;
    EXPECT_EQ(paintedOutsideTheNextRequest, lastStepDrawsAnew ? std::vector<int>{kStoreRequests} : std::vector<int>{});
}

TEST_F(PresetStoreTest, NoKeepsTheDialogOpenAndCancelClosesIt) {
    const Bytes before = ImageBytes();
    const QString caption = frm->windowTitle();
    FrmStore d(app, *frm);
    d.show();
    Store(d, "Club", 1, MsgAnswer::No);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Text1->text(), "Club");
    QTest::mouseClick(d.Command1[0], Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);

    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(ImageBytes(), before);
    EXPECT_EQ(Rec().PresetName[1], "  Preset Empty  ");
    EXPECT_EQ(Rec().PresetUsed[1], 0);
    EXPECT_EQ(frm->windowTitle(), caption);
}

TEST_F(PresetStoreTest, AFailedRequestStopsTheStoreWhereItStands) {
    struct Case {
        int failAfter;           // requests answered before the one that fails
        std::uint8_t usedAfter;  // the slot's marker record afterwards
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 85}, Case{20, 85}}) {
        SCOPED_TRACE(c.failAfter);
        test::CtrlRig::Flush();
        bus.ClearLog();
        prompter.boxes.clear();
        Rec().PresetUsed[4] = 0;
        if (!frm || frm->IsClosed()) {
            frm = Open(kDev);
            ASSERT_TRUE(frm);
            FillImage();
        }
        const QPointer<FrmCtrl> window = frm;
        app.state.devices.DevOffline[kDev] = false;
        const QString caption = frm->windowTitle();
        const Frames full = StoreRequests(kClubInSlot4, 0x0940);

        FrmStore d(app, *frm);
        d.show();
        // The device goes silent after `failAfter` answers: the next request is written five times.
        if (c.failAfter == 0) {
            bus.DropNextAnswers(5);
        } else {
            QObject::connect(d.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
                if (v == c.failAfter) bus.DropNextAnswers(5);
            });
        }
        bus.ClearLog();
        Store(d, "Club", 4);

        Frames expected(full.begin(), full.begin() + c.failAfter);
        for (int i = 0; i < 5; ++i) expected.push_back(full[static_cast<std::size_t>(c.failAfter)]);
        EXPECT_EQ(bus.FrameLog(), expected);
        ASSERT_EQ(prompter.boxes.size(), 2u);
        EXPECT_EQ(prompter.boxes[1].title, "Communication problem");
        EXPECT_TRUE(window->IsClosed());
        EXPECT_EQ(window->windowTitle(), caption);
        // The name is kept already; the marker only once its request went through.
        EXPECT_EQ(Rec().PresetName[4], "Club            ");
        EXPECT_EQ(Rec().PresetUsed[4], c.usedAfter);
        EXPECT_TRUE(d.ProgressBar1->isVisibleTo(&d));
        EXPECT_EQ(d.ProgressBar1->value(), c.failAfter);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(PresetStoreTest, InDemoModeTheRecordsAndTheCaptionChangeWithoutTraffic) {
    app.state.link.DemoMode = true;
    FrmStore d(app, *frm);
    d.show();
    Store(d, "Demo", 5);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(Rec().PresetName[5], "Demo            ");
    EXPECT_EQ(Rec().PresetUsed[5], 85);
    EXPECT_EQ(frm->windowTitle().toStdString(),
              "ID:6 Orvix-A - Last preset loaded: come from DEVICE - Demo            ");
}

TEST_F(PresetStoreTest, TheToolbarOpensTheDialogModally) {
    WhileShown<FrmStore>([&] { QTest::mouseClick(frm->Command2[2], Qt::LeftButton); },
                         [&](FrmStore& d) {
                             QTest::mouseClick(d.Command1[0], Qt::LeftButton);  // Cancel
                             EXPECT_FALSE(d.isVisible());
                         });
    EXPECT_TRUE(bus.FrameLog().empty());
}

}  // namespace
}  // namespace orvix
