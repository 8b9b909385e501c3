// The control window's events on real widgets: keys typed into the numeric boxes with their entry
// rules and warnings, what reaches the wire, the up-downs that act on arrows or on every change,
// the guard that keeps program writes from sending, the overview shortcuts and the flat question.
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "core/common/tables.h"

#include "ui/common/qt_controls.h"
#include "ui/window/click_label.h"
#include "ui/window/up_down.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

using frame::kCmd;
// The device whose window each test works on; its number is byte 2 of a request frame.
constexpr DevSlot kDev = 5;
// Index of the overview in SSTab1, from which each overview click starts.
constexpr int kTabOverview = 10;

// d1..d8 of a request.
std::uint8_t D(const RequestFrame& f, int n) { return f[static_cast<std::size_t>(kCmd + n)]; }

// Opens one control window per test and drives its widgets with real keys and clicks. A test then
// compares three results: the frames in the bus log, the device's parameter image and the boxes
// the prompter recorded.
class CtrlEventsTest : public test::CtrlRig {
protected:
    void SetUp() override {
        frm = Open(kDev);
        // A fatal failure here makes GoogleTest skip the test body, which uses frm unchecked.
        ASSERT_NE(frm, nullptr);
        FillLists(*frm);
        // Frames()[0] in a test is then the first request of the test's own actions.
        bus.ClearLog();
    }

    // Every list chooses its first item, as the window's fill leaves them with one chosen.
    void FillLists(FrmCtrl& f) {
        // Done under Loading, as choosing an item is otherwise a change that a handler may send.
        Quietly([&] {
            for (QComboBox* c : f.Combo1) SetListIndex(*c, 0);
            for (QComboBox* c : f.Combo2) SetListIndex(*c, 0);
            for (QComboBox* c : f.Combo3) SetListIndex(*c, 0);
            SetListIndex(*f.Combo4, 0);
        });
    }

    // The user clears the box and types `keys` into it.
    static void Retype(QLineEdit* box, const QString& keys) {
        // clear() makes no key event, so the entry rules see just the typed keys. With empty keys
        // the box is simply left empty.
        box->clear();
        QTest::keyClicks(box, keys);
    }
    static void Enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
    // The user moves a slider's thumb, picks another item, or clicks an arrow.
    static void Move(QSlider* s) { QTest::keyClick(s, s->value() == s->minimum() ? Qt::Key_End : Qt::Key_Home); }
    static void ChooseOther(QComboBox* c) {
        // At the last item it steps up instead of down, so that the choice changes at either end
        // of the list.
        QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
    }
    // At the maximum the up arrow could change nothing, so the down arrow is clicked instead.
    static void Up(UpDown* u) { (u->Value() < u->Max() ? u->UpButton() : u->DownButton())->click(); }
    // A program write with Loading raised, which no guarded handler acts on.
    void Quietly(const std::function<void()>& write) {
        // Loading belongs to the shared application state, not to one window, so it must be
        // lowered again before the user's next action.
        app.state.ctrl.Loading = true;
        write();
        app.state.ctrl.Loading = false;
        // Some handlers, such as that of the routing lists, send even while Loading is raised;
        // their frames must not count in the test.
        bus.ClearLog();
    }

    // This is the live image, which handlers change. A test that needs the state before an action
    // has to copy it.
    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    const std::vector<RequestFrame>& Frames() const { return bus.FrameLog(); }
    void ExpectWarnings(const std::vector<std::string>& texts) {
        // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_EQ(prompter.boxes.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(prompter.boxes[i].text, texts[i]);
            EXPECT_EQ(prompter.boxes[i].title, "Warning");
            EXPECT_EQ(prompter.boxes[i].icon, MsgIcon::None);
            EXPECT_EQ(prompter.boxes[i].buttons, MsgButtons::Ok);
        }
        // Each call thus covers the warnings since the one before, and a later check for no boxes
        // starts from an empty list.
        prompter.boxes.clear();
    }

    FrmCtrl* frm = nullptr;
};

// The three kinds of frequency box and where their block keeps the frequency code.
struct FreqBox {
    const char* name;
    // Takes the window as an argument, because each test opens a new one and a stored widget
    // pointer would not outlive it.
    std::function<QLineEdit*(FrmCtrl&)> box;
    std::uint8_t cmd;
    int recordAt;  // the block's record in the parameter image; its byte 1 is the frequency code
    // The number of bytes from recordAt that a change of the block may rewrite.
    int recordSize;
    // The warning for a refused key or text; the crossover's wording differs from the other two.
    std::string message;
};

// Pairs one box of each kind with its command and record, so that the frequency tests run the same
// steps on all three.
std::vector<FreqBox> FreqBoxes() {
    return {
        {"band 13", [](FrmCtrl& f) { return f.Text4[13]; }, CmdPeq, AddrPeq[13], PeqRec::Size,
         "  Incorrect frequency value"},
        {"shelf 4", [](FrmCtrl& f) { return f.Text7[4]; }, CmdShelf, AddrShelf[4], ShelfRec::Size,
         "  Incorrect frequency value"},
        {"crossover 3", [](FrmCtrl& f) { return f.Text8[3]; }, CmdCrossover, AddrCrossover[3], CrossoverRec::Size,
         "  Incorrect f value"},
    };
}

TEST_F(CtrlEventsTest, ATypedFrequencyIsClampedSnappedAndSentOnEnter) {
    struct Case {
        const char* keys;
        const char* shown;
        int code;
    };
    // 25000 and 5 are pulled to the ends of the range, codes 120 and 0. Codes 68 and 69 stand for
    // 1000 and 1062: 1031 lies exactly halfway and goes to the lower one, 1032 goes to the upper
    // one.
    const Case cases[] = {{"25000", "20000", 120}, {"5", "20", 0}, {"1031", "1000", 68}, {"1032", "1062", 69}};
    for (const FreqBox& fb : FreqBoxes()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fb.name) + " " + c.keys);
            QLineEdit* box = fb.box(*frm);
            Retype(box, c.keys);
            EXPECT_TRUE(Frames().empty()) << "digits alone send nothing";
            // Copied after the typing and before Enter, so that a difference can come from Enter
            // alone.
            DevImage expected = Image();

            Enter(box);

            EXPECT_EQ(box->text(), c.shown);
            ASSERT_EQ(Frames().size(), 1u);
            EXPECT_EQ(Frames()[0][kCmd], fb.cmd);
            EXPECT_EQ(Image().ParamImage(fb.recordAt + 1), c.code);
            // The block stores its whole record on every call; nothing else changes.
            for (int i = fb.recordAt; i < fb.recordAt + fb.recordSize; ++i)
                expected.ParamImage(i) = Image().ParamImage(i);
            // The record's own bytes were just copied over, so this compares the bytes outside it;
            // the frequency code inside it is checked above.
            EXPECT_EQ(Image().Bytes, expected.Bytes);
            EXPECT_TRUE(prompter.boxes.empty());
            bus.ClearLog();
        }
    }
}

TEST_F(CtrlEventsTest, AFrequencyBoxRefusesOtherKeysAndLeavesAQuestionMark) {
    for (const FreqBox& fb : FreqBoxes()) {
        SCOPED_TRACE(fb.name);
        QLineEdit* box = fb.box(*frm);
        const DevImage before = Image();
        // The letter, the comma and the point are each replaced by a question mark with a warning
        // of their own, which makes three; the digits 1 and 5 pass.
        Retype(box, "1a,.5");
        EXPECT_EQ(box->text(), "1???5");
        ExpectWarnings({fb.message, fb.message, fb.message});

        Enter(box);  // the text is no number: the same warning, and one more "?"
        EXPECT_EQ(box->text(), "1???5?");
        ExpectWarnings({fb.message});

        // Enter on an empty box is refused like any other text that is no number, and leaves a
        // single question mark.
        Retype(box, "");
        Enter(box);
        EXPECT_EQ(box->text(), "?");
        ExpectWarnings({fb.message});

        // Backspace passes the key filter: it deletes the question mark without a warning.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "");
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_TRUE(Frames().empty());
        EXPECT_EQ(Image().Bytes, before.Bytes);
    }
}

TEST_F(CtrlEventsTest, ATypedDelayIsSplitIntoCoarseAndFineAndSentOnce) {
    struct Case {
        const char* keys;
        bool metres;
        const char* typed;  // what the box holds before Enter
        int coarse, fine;
    };
    // The comma is turned into a point while typing. 3000 is cut to 2500 with no fine steps. For
    // 4.998 the rest is 0.998 / 0.021 = 47.5 steps, which carries into the next whole millisecond:
    // coarse 5, fine 0.
    const Case cases[] = {
        {"1,5", false, "1.5", 1, 24},  // 0.5 / 0.021 = 23.8
        {"3000", false, "3000", 2500, 0},
        {"2x5", false, "2 5", 2, 0},   // a letter becomes a space, and the first word counts
        {"0,68", true, "0.68", 2, 0},  // 0.68 m / 0.34 = 2 ms
        {" 4.998 ", false, " 4.998 ", 5, 0},
    };
    constexpr int k = 2;  // Out 1 on the "Delays" tab; its other set is k + 8
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The same typed number is read in metres or in milliseconds depending on this device
        // setting, so each case sets it before typing.
        app.state.params.DevRec[kDev].DelayUnits = c.metres;
        QLineEdit* box = frm->Text2[k];
        Retype(box, c.keys);
        EXPECT_EQ(box->text(), c.typed);
        DevImage expected = Image();
        const int at = AddrDelay[k];
        // The record holds the coarse delay as high byte, low byte, then the fine steps. 2500 is
        // stored as 9 and 196, since 9 * 256 + 196 = 2500.
        expected.ParamImage(at) = static_cast<std::uint8_t>(c.coarse >> 8);
        expected.ParamImage(at + 1) = static_cast<std::uint8_t>(c.coarse & 0xFF);
        expected.ParamImage(at + 2) = static_cast<std::uint8_t>(c.fine);

        Enter(box);

        // Enter moves both up-downs, and the fine one reacts to a change made by code as well.
        // Without a guard in between, a second frame would follow the first.
        ASSERT_EQ(Frames().size(), 1u) << "the fine up-down's change sends nothing more";
        const RequestFrame& f = Frames()[0];
        EXPECT_EQ(f[kCmd], CmdDelay);
        EXPECT_EQ(D(f, 1), 2);
        EXPECT_EQ(D(f, 6), c.coarse >> 8);
        EXPECT_EQ(D(f, 7), c.coarse & 0xFF);
        EXPECT_EQ(D(f, 8), c.fine);
        EXPECT_EQ(frm->UpDown2[k]->Value(), c.coarse);
        EXPECT_EQ(frm->UpDown1[k]->Value(), c.fine);
        // The same output has a second pair of up-downs eight places on, and both pairs must show
        // the new delay.
        EXPECT_EQ(frm->UpDown2[k + 8]->Value(), c.coarse);
        EXPECT_EQ(frm->UpDown1[k + 8]->Value(), c.fine);
        EXPECT_EQ(Image().Bytes, expected.Bytes);
        EXPECT_TRUE(prompter.boxes.empty());
        bus.ClearLog();
    }
}

TEST_F(CtrlEventsTest, ADelayThatIsNoNumberIsRefusedOnEnter) {
    constexpr int k = 11;  // Out 2 on its own tab
    // Gives both up-downs known values, so that a refused entry can be seen to leave them at 7 and
    // 3.
    Quietly([&] {
        frm->UpDown2[k]->SetValue(7);
        frm->UpDown1[k]->SetValue(3);
    });
    const DevImage before = Image();
    // Spaces and points get through the key filter, so these texts are refused at Enter and not
    // while typing. 99999 is refused outright, unlike 3000 in the test above, which is cut to the
    // maximum.
    for (const char* keys : {"", "   ", ".", "1.2.3", "99999"}) {
        SCOPED_TRACE(keys);
        Retype(frm->Text2[k], keys);
        Enter(frm->Text2[k]);
        // Exactly one warning per text: a box raised by the typing would make the count two.
        ExpectWarnings({"  Incorrect value"});
        EXPECT_EQ(frm->Text2[k]->text(), keys) << "Enter adds nothing to the box";
    }
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(frm->UpDown2[k]->Value(), 7);
    EXPECT_EQ(frm->UpDown1[k]->Value(), 3);
    EXPECT_EQ(Image().Bytes, before.Bytes);
}

TEST_F(CtrlEventsTest, ATypedBandwidthSetsTheUpDownWhoseChangeSendsTheBand) {
    struct Case {
        const char* keys;
        const char* typed;
        int code;
    };
    const Case cases[] = {{"1,234", "1.234", 24}, {"3.5", "3.5", 59}, {"0.01", "0.01", 0}, {"1", "1", 19}};
    // Channels 0 and 1 have ten bands each and the outputs four, so channel 2 starts at band 20.
    // Band 22 is its band 2 counted from 0, which gives the 2 and 2 expected in the frame.
    constexpr int b = 22;  // Out 1, third band
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // A value that stays the same sends nothing, so the up-down starts at 10, a code that none
        // of the cases leads to.
        Quietly([&] { frm->UpDown3[b]->SetValue(10); });
        Retype(frm->Text5[b], c.keys);
        EXPECT_EQ(frm->Text5[b]->text(), c.typed);
        Enter(frm->Text5[b]);
        // Enter only sets the up-down; the frame checked next comes from that up-down's change.
        EXPECT_EQ(frm->UpDown3[b]->Value(), c.code);
        ASSERT_EQ(Frames().size(), 1u);
        EXPECT_EQ(Frames()[0][kCmd], CmdPeq);
        EXPECT_EQ(D(Frames()[0], 1), 2);
        EXPECT_EQ(D(Frames()[0], 2), 2);
        EXPECT_EQ(D(Frames()[0], 6), c.code);
        // Byte 2 of a band's record is its bandwidth code.
        EXPECT_EQ(Image().ParamImage(AddrPeq[b] + 2), c.code);
        EXPECT_TRUE(prompter.boxes.empty());
        bus.ClearLog();
    }
}

TEST_F(CtrlEventsTest, ABandwidthBoxRefusesOtherKeysWithASpace) {
    constexpr int b = 3;
    Quietly([&] { frm->UpDown3[b]->SetValue(10); });
    // The refused letter becomes a space here, not a question mark, so the number before it can
    // still be read.
    Retype(frm->Text5[b], "1a");
    EXPECT_EQ(frm->Text5[b]->text(), "1 ");
    ExpectWarnings({"  Incorrect Q value"});
    Enter(frm->Text5[b]);  // "1" is taken
    EXPECT_EQ(frm->UpDown3[b]->Value(), 19);
    EXPECT_TRUE(prompter.boxes.empty());
    // Drops the frame that the accepted 1 sent, so that the check at the end sees only the refused
    // entries.
    bus.ClearLog();

    Retype(frm->Text5[b], "");
    // Each refused Enter adds one more space, so the second one meets a box with a space in it and
    // is refused as well. Both warnings are checked together below.
    Enter(frm->Text5[b]);
    EXPECT_EQ(frm->Text5[b]->text(), " ");
    Enter(frm->Text5[b]);
    EXPECT_EQ(frm->Text5[b]->text(), "  ");
    ExpectWarnings({"  Incorrect Q value", "  Incorrect Q value"});
    EXPECT_EQ(frm->UpDown3[b]->Value(), 19);
    EXPECT_TRUE(Frames().empty());
}

TEST_F(CtrlEventsTest, UpDownsActOnArrowsOrOnEveryChangeAsTheirRuleSays) {
    // Coarse delay: only its arrows send; a program write does not.
    frm->UpDown2[4]->SetValue(9);
    EXPECT_TRUE(Frames().empty());
    // From 9 the arrow goes to 10, which fits in the low byte of the coarse delay, d7.
    frm->UpDown2[4]->UpButton()->click();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0][kCmd], CmdDelay);
    EXPECT_EQ(D(Frames()[0], 7), 10);
    bus.ClearLog();

    // Fine delay and bandwidth: every change of the value, by code as well.
    const int fine = frm->UpDown1[12]->Value() == 5 ? 6 : 5;
    frm->UpDown1[12]->SetValue(fine);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0][kCmd], CmdDelay);
    // Up-down 12 is in the second set, which starts at 8: 12 - 8 gives channel 4.
    EXPECT_EQ(D(Frames()[0], 1), 4);
    EXPECT_EQ(D(Frames()[0], 8), fine);
    bus.ClearLog();
    frm->UpDown1[12]->SetValue(fine);
    EXPECT_TRUE(Frames().empty()) << "the same value is no change";

    // Band 40 is the first one of channel 7: 20 input bands and five outputs of four bands come
    // before it.
    frm->UpDown3[40]->SetValue(frm->UpDown3[40]->Value() == 7 ? 8 : 7);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0][kCmd], CmdPeq);
    EXPECT_EQ(D(Frames()[0], 1), 7);
    EXPECT_EQ(D(Frames()[0], 2), 0);
}

// One thing a user can do in the window. guarded tells whether its handler stays silent while
// Loading is raised; the test checks both kinds.
struct UserAction {
    const char* name;
    bool guarded;
    std::function<void(FrmCtrl&)> act;
};

TEST_F(CtrlEventsTest, GuardedHandlersDoNothingWhileLoading) {
    // setText makes no key event, so the entry rules are passed by and only Enter reaches the
    // handler. The actions below hold this lambda by reference and must not outlive the test body.
    const auto enterIn = [this](QLineEdit* box, const char* text) {
        box->setText(text);
        Enter(box);
    };
    // Guarded actions run twice, so each must be able to change its widget a second time. The
    // helpers see to that by going to the other end, to another item or down from the maximum.
    const std::vector<UserAction> actions = {
        {"gain slider", true, [](FrmCtrl& f) { Move(f.Slider1[3]); }},
        {"mute", true, [](FrmCtrl& f) { f.Check1[3]->click(); }},
        {"phase", true, [](FrmCtrl& f) { f.Check2[12]->click(); }},
        {"input source", true, [](FrmCtrl& f) { ChooseOther(f.Combo4); }},
        {"units", true, [](FrmCtrl& f) { f.Option1[f.Option1[1]->isChecked() ? 0 : 1]->click(); }},
        {"coarse delay arrow", true, [](FrmCtrl& f) { Up(f.UpDown2[1]); }},
        {"fine delay arrow", true, [](FrmCtrl& f) { Up(f.UpDown1[1]); }},
        {"delay Enter", true, [&](FrmCtrl& f) { enterIn(f.Text2[1], "12"); }},
        {"shelf type", true, [](FrmCtrl& f) { ChooseOther(f.Combo1[0]); }},
        {"band gain", true, [](FrmCtrl& f) { Move(f.Slider2[5]); }},
        {"band frequency Enter", true, [&](FrmCtrl& f) { enterIn(f.Text4[5], "500"); }},
        {"bandwidth arrow", true, [](FrmCtrl& f) { Up(f.UpDown3[5]); }},
        {"bandwidth Enter", true, [&](FrmCtrl& f) { enterIn(f.Text5[5], "2"); }},
        {"slope", true, [](FrmCtrl& f) { ChooseOther(f.Combo2[0]); }},
        {"threshold", false, [](FrmCtrl& f) { Move(f.Slider4[0]); }},
        {"release", false, [](FrmCtrl& f) { Move(f.Slider5[4]); }},
        {"attack", false, [](FrmCtrl& f) { Move(f.Slider6[7]); }},
        {"master gain", false, [](FrmCtrl& f) { Move(f.Slider100); }},
        {"routing", false, [](FrmCtrl& f) { ChooseOther(f.Combo3[2]); }},
        {"shelf gain", false, [](FrmCtrl& f) { Move(f.Slider3[6]); }},
        {"shelf frequency Enter", false, [&](FrmCtrl& f) { enterIn(f.Text7[6], "500"); }},
        {"crossover frequency Enter", false, [&](FrmCtrl& f) { enterIn(f.Text8[6], "500"); }},
    };
    for (const UserAction& a : actions) {
        SCOPED_TRACE(a.name);
        app.state.ctrl.Loading = true;
        a.act(*frm);
        app.state.ctrl.Loading = false;
        // Works in both directions: a guarded handler must send nothing, and an unguarded one must
        // send although Loading is raised.
        EXPECT_EQ(Frames().empty(), a.guarded);
        bus.ClearLog();
        if (!a.guarded) continue;
        // Shows that the silence before came from the guard and not from an action that would send
        // nothing anyway.
        a.act(*frm);  // the same action without the guard does send
        EXPECT_FALSE(Frames().empty());
        bus.ClearLog();
    }
    EXPECT_TRUE(prompter.boxes.empty());

    // A guarded box does not filter keys while Loading is set.
    app.state.ctrl.Loading = true;
    // Without Loading both keys would be turned into question marks, each with a warning.
    Retype(frm->Text4[0], "a,");
    app.state.ctrl.Loading = false;
    EXPECT_EQ(frm->Text4[0]->text(), "a,");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(CtrlEventsTest, ABlockChangedWithItsFrequencyOutOfRangeClampsItFirst) {
    // Written without Enter, so 50000 stays in the box until the slope changes. The block goes out
    // as a whole, so the handler reads the box again and clamps it to 20000, code 120.
    frm->Text8[5]->setText("50000");
    ChooseOther(frm->Combo2[5]);
    EXPECT_EQ(frm->Text8[5]->text(), "20000");
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0][kCmd], CmdCrossover);
    EXPECT_EQ(Image().ParamImage(AddrCrossover[5] + 1), 120);
    bus.ClearLog();

    // The same at the lower end, set off by the shelf's gain slider: 3 becomes 20, code 0.
    frm->Text7[2]->setText("3");
    Move(frm->Slider3[2]);
    EXPECT_EQ(frm->Text7[2]->text(), "20");
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(Frames()[0][kCmd], CmdShelf);
    EXPECT_EQ(Image().ParamImage(AddrShelf[2] + 1), 0);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(CtrlEventsTest, ABlockChangedWhileItsFrequencyIsNoNumberIsRefused) {
    const DevImage before = Image();
    frm->Text8[4]->setText("12?");
    ChooseOther(frm->Combo2[4]);  // ends nothing: reported like a typed crossover frequency
    ExpectWarnings({"  Incorrect f value"});
    frm->Text7[1]->setText("");
    Move(frm->Slider3[1]);
    // The wording depends on the control that was moved: the gain slider and the type list of the
    // same shelf report the same empty box differently.
    ExpectWarnings({"  Incorrect value"});
    ChooseOther(frm->Combo1[1]);
    ExpectWarnings({"  Incorrect frequency value"});
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Image().Bytes, before.Bytes);
    // Unlike Enter, a change of the slope adds no further question mark to the box.
    EXPECT_EQ(frm->Text8[4]->text(), "12?");
}

TEST_F(CtrlEventsTest, OverviewClicksSelectTheTabOfTheBlock) {
    struct Case {
        std::function<ClickLabel*(FrmCtrl&)> label;
        int tab;
    };
    // clang-format off
    const Case cases[] = {
        {[](FrmCtrl& f) { return f.Label100[20]; }, 4},  // X-over of Out 3
        {[](FrmCtrl& f) { return f.Label100[37]; }, 7},  // Limiter of Out 6
        {[](FrmCtrl& f) { return f.Label100[0]; }, 8},
        {[](FrmCtrl& f) { return f.Label100[39]; }, 8},
        {[](FrmCtrl& f) { return f.Label100[3]; }, 9},
        {[](FrmCtrl& f) { return f.Label100[36]; }, 9},
        {[](FrmCtrl& f) { return f.Label100[40]; }, 0},
        {[](FrmCtrl& f) { return f.Label100[7]; }, 1},
        {[](FrmCtrl& f) { return f.Label200[0]; }, 2},
        {[](FrmCtrl& f) { return f.Label200[5]; }, 7},
        {[](FrmCtrl& f) { return f.Label400[1]; }, 8},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The click before has left the overview, so it is brought back to make the next label
        // clickable.
        frm->SSTab1->setCurrentIndex(kTabOverview);
        ClickLabel* label = c.label(*frm);
        SCOPED_TRACE(label->text().toStdString());
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(frm->SSTab1->currentIndex(), c.tab);
    }
    // The labels only change the tab; no request goes to the device.
    EXPECT_TRUE(Frames().empty());
}

TEST_F(CtrlEventsTest, FlatAsksFirstAndNoKeepsTheBands) {
    // One input and one output, as they differ in their number of bands.
    for (int ch : {1, 3}) {
        SCOPED_TRACE(ch);
        const int bands = ch < 2 ? 10 : 4;
        prompter.answers = {MsgAnswer::No};
        frm->Command1[ch]->click();
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "               Are you sure ? ");
        EXPECT_EQ(prompter.boxes[0].title, "Flat Eq");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::None);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_TRUE(Frames().empty());

        prompter.answers = {MsgAnswer::Yes};
        frm->Command1[ch]->click();
        // The box answered with No is still in the list, so the second question makes two.
        EXPECT_EQ(prompter.boxes.size(), 2u);
        ASSERT_EQ(Frames().size(), static_cast<std::size_t>(bands));
        for (int i = 0; i < bands; ++i) {
            // One request per band, in band order. d1 is the channel and d2 the band within that
            // channel, not its index among all bands.
            EXPECT_EQ(Frames()[static_cast<std::size_t>(i)][kCmd], CmdPeq);
            EXPECT_EQ(D(Frames()[static_cast<std::size_t>(i)], 1), ch);
            EXPECT_EQ(D(Frames()[static_cast<std::size_t>(i)], 2), i);
            EXPECT_EQ(D(Frames()[static_cast<std::size_t>(i)], 8), 75);
        }
        prompter.boxes.clear();
        bus.ClearLog();
    }
}

TEST_F(CtrlEventsTest, AnEventActsOnTheWindowTheUserActsIn) {
    FrmCtrl* other = Open(9);
    ASSERT_NE(other, nullptr);
    bus.ClearLog();
    // Comes back to the first window at the end, so that neither the window opened last nor the
    // one used last can pass for the active one.
    for (auto [w, dev] : {std::pair{frm, kDev}, std::pair{other, 9}, std::pair{frm, kDev}}) {
        area.setActiveSubWindow(w->SubWindow());
        Retype(w->Text4[30], "800");
        Enter(w->Text4[30]);
        ASSERT_EQ(Frames().size(), 1u);
        // The typed value is the same in each round, so the device byte is what tells the windows
        // apart.
        EXPECT_EQ(Frames()[0][2], dev);
        bus.ClearLog();
    }
}

TEST_F(CtrlEventsTest, AnExchangeThatFailsEndsTheHandlerWithTheWindow) {
    // The window is deleted during this test; the QPointer then becomes null, while frm would be
    // left dangling.
    QPointer<FrmCtrl> window = frm;
    QLineEdit* box = frm->Text4[0];
    Retype(box, "500");
    // More than the link's repeats can use up, so that no repeat gets an answer and the exchange
    // fails for good.
    bus.DropNextAnswers(1000);
    Enter(box);
    ASSERT_FALSE(Frames().empty());
    for (const RequestFrame& f : Frames()) EXPECT_EQ(f, Frames()[0]) << "only the band's own request, repeated";
    EXPECT_EQ(Frames()[0][kCmd], CmdPeq);
    EXPECT_EQ(prompter.boxes.size(), 1u) << "the link's report only";
    EXPECT_TRUE(window->IsClosed());
    // The window is closed but not yet deleted, so box may still be read here. After Flush it may
    // not.
    EXPECT_EQ(box->text(), "500") << "the closed window's box takes nothing more";
    Flush();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace orvix
