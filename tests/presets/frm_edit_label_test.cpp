// The Edit Names dialog: filled from the window it is opened for, the inputs shown but fixed, six
// characters a box, and OK's question before the names go to the window and the device.
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ui/params/channel_names.h"
#include "ui/presets/FrmEditLabel.h"
#include "ui/window/click_label.h"

#include "../window/ctrl_rig.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;

// Runs the dialog against real control windows on a simulated bus, with scripted answers to
// message boxes. Test bodies mostly pass WhileShown one callable that opens the dialog and another
// that works on it while it shows; what was sent, asked and displayed is then read from the bus
// log, the prompter and the window's labels. Answers and write failures have to be set before the
// click that uses them. Boxes, labels and name records share one index: 0 and 1 are the inputs, 2
// to 7 the outputs.
class FrmEditLabelTest : public test::CtrlRig {
protected:
    // A window shows the output names of its device's image, up to a code 0: device 4's window
    // shows "Out1".."Out6".
    FrmEditLabelTest() {
        // Output o has name record o + 2, after the two inputs: o = 0 writes "Out1" to record 2.
        // The two trailing zeros end the name, so the window shows four characters. This must be
        // in the image before a test opens the window.
        for (int o = 0; o < 6; ++o) {
            const std::uint8_t name[6] = {'O', 'u', 't', static_cast<std::uint8_t>('1' + o), 0, 0};
            const int at = AddrName[static_cast<std::size_t>(o + 2)];
            for (int j = 0; j < 6; ++j) app.state.params.DevImage[4].ParamImage(at + j) = name[j];
        }
    }

    // Texts come back in box order, inputs first, so one comparison covers all eight boxes and
    // their order.
    static std::vector<std::string> Boxes(const FrmEditLabel& d) {
        std::vector<std::string> texts;
        for (QLineEdit* box : d.Text1) texts.push_back(box->text().toStdString());
        return texts;
    }

    // The window becomes the current one and takes these names, as after an earlier OK.
    void Name(FrmCtrl& frm, const ChannelNames& names) {
        // The slot is looked up from the window itself, so the helper works whatever order the
        // windows were opened in.
        app.state.windows.CurrentWindow = SlotOf(&frm);
        ApplyChannelNames(app, frm, names);
        // Applying names sends requests of its own; without this the tests' empty-log checks would
        // count them.
        bus.ClearLog();
    }
};

TEST_F(FrmEditLabelTest, EachOpeningShowsTheNamesOfItsOwnWindow) {
    FrmCtrl* first = Open(2);
    FrmCtrl* second = Open(9);
    ASSERT_TRUE(first && second);
    Name(*first, {"In A", "In B", "Bass", "Mid", "Top", "Sub", "Fill", "Mon"});
    Name(*second, {"In A", "In B", "L", "R", "C", "LFE", "SL", "SR"});

    // The window opened last goes first and the other follows, so names kept from the previous
    // opening, or taken from a fixed window, would show up as a mismatch.
    WhileShown<FrmEditLabel>(
        [&] { QTest::mouseClick(second->Command2[7], Qt::LeftButton); },
        [&](FrmEditLabel& d) {
            EXPECT_EQ(Boxes(d), (std::vector<std::string>{"In A", "In B", "L", "R", "C", "LFE", "SL", "SR"}));
            EXPECT_EQ(d.windowTitle(), "Orvix-A Edit Names");
            QTest::mouseClick(d.Command1[1], Qt::LeftButton);  // Cancel
        });
    WhileShown<FrmEditLabel>(
        [&] { QTest::mouseClick(first->Command2[7], Qt::LeftButton); },
        [&](FrmEditLabel& d) {
            EXPECT_EQ(Boxes(d), (std::vector<std::string>{"In A", "In B", "Bass", "Mid", "Top", "Sub", "Fill", "Mon"}));
            QTest::mouseClick(d.Command1[1], Qt::LeftButton);
        });
    // Two openings and two cancels sent nothing and asked nothing.
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(FrmEditLabelTest, TheInputsAreFixedAndABoxTakesSixCharacters) {
    FrmCtrl* frm = Open(4);
    ASSERT_TRUE(frm);
    // Built directly instead of through ShowFrmEditLabel, so the test can type into it without a
    // callback.
    FrmEditLabel d(app, *frm);
    d.show();
    const char* captions[] = {"In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.Label3[i]->text(), captions[i]);
        EXPECT_EQ(d.Text1[i]->isReadOnly(), i < 2);
    }
    EXPECT_EQ(d.Label3[4]->palette().color(QPalette::WindowText), QColor(0, 192, 192));

    // The box starts with "Out2", which would leave room for only two more characters. Once
    // emptied, it takes A to F of the seven keys and drops G.
    d.Text1[3]->clear();
    QTest::keyClicks(d.Text1[3], "ABCDEFG");
    EXPECT_EQ(d.Text1[3]->text(), "ABCDEF");
    // Real key events are needed here: setText changes a read-only QLineEdit too, so it would not
    // show that the box is fixed.
    QTest::keyClicks(d.Text1[0], "xy");
    EXPECT_EQ(d.Text1[0]->text(), "In A");
}

TEST_F(FrmEditLabelTest, NoKeepsTheDialogOpenWithTheTypedNames) {
    FrmCtrl* frm = Open(4);
    ASSERT_TRUE(frm);
    prompter.answers = {MsgAnswer::No};
    WhileShown<FrmEditLabel>([&] { ShowFrmEditLabel(app, *frm); },
                             [&](FrmEditLabel& d) {
                                 d.Text1[2]->setText("Woof");
                                 QTest::mouseClick(d.Command1[0], Qt::LeftButton);
                                 // Guards the index below. Inside a lambda a failed ASSERT leaves
                                 // only the lambda, so the checks after WhileShown still run.
                                 ASSERT_EQ(prompter.boxes.size(), 1u);
                                 const test::ShownBox& box = prompter.boxes[0];
                                 EXPECT_EQ(box.text, "               Are you sure ? ");
                                 EXPECT_EQ(box.title, "Edit Names");
                                 EXPECT_EQ(box.icon, MsgIcon::None);
                                 EXPECT_EQ(box.buttons, MsgButtons::YesNo);
                                 EXPECT_EQ(box.defaultButton, MsgAnswer::Yes);
                                 EXPECT_TRUE(d.isVisible());
                                 EXPECT_EQ(d.Text1[2]->text(), "Woof");
                             });
    EXPECT_TRUE(bus.FrameLog().empty());
    // The typed name stays in the dialog; the window still shows the old one.
    EXPECT_EQ(frm->Label300[2]->text(), "Out1");
}

TEST_F(FrmEditLabelTest, YesAppliesAllEightBoxesAndCloses) {
    FrmCtrl* frm = Open(4);
    ASSERT_TRUE(frm);
    prompter.answers = {MsgAnswer::Yes};
    // Neither Accepted (1) nor Rejected (0), so a callback that never ran cannot pass for a
    // result.
    int result = -1;
    WhileShown<FrmEditLabel>([&] { ShowFrmEditLabel(app, *frm); },
                             [&](FrmEditLabel& d) {
                                 d.Text1[2]->setText("Woof");
                                 // An empty name is a valid entry and must still produce a
                                 // request.
                                 d.Text1[7]->setText("");
                                 QTest::mouseClick(d.Command1[0], Qt::LeftButton);
                                 EXPECT_FALSE(d.isVisible());
                                 result = d.result();
                             });
    EXPECT_EQ(result, QDialog::Accepted);

    const Frames wire = bus.FrameLog();
    // Eight boxes give six requests, as the inputs are not sent. They go out in index order, so
    // wire[k] carries channel k + 2, and unchanged names such as "Out2" are sent as well.
    ASSERT_EQ(wire.size(), 6u);
    // Names travel centred in six characters: "Woof" gets one space on each side, and the empty
    // name below becomes six spaces.
    EXPECT_EQ(wire[0], BuildFrame(4, CmdChannelName, {2, 0, ' ', 'W', 'o', 'o', 'f', ' '}));
    EXPECT_EQ(wire[1], BuildFrame(4, CmdChannelName, {3, 0, ' ', 'O', 'u', 't', '2', ' '}));
    EXPECT_EQ(wire[5], BuildFrame(4, CmdChannelName, {7, 0, ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(frm->Label300[0]->text(), "In A");  // the input names go through unchanged
    EXPECT_EQ(frm->Label300[2]->text(), "Woof");
    // The padding is for the wire only; the label takes the text as typed.
    EXPECT_EQ(frm->Label300[7]->text(), "");
    EXPECT_EQ(frm->SSTab1->currentIndex(), 7);
}

TEST_F(FrmEditLabelTest, CancelDiscardsTheTypedNames) {
    FrmCtrl* frm = Open(4);
    ASSERT_TRUE(frm);
    int result = -1;
    WhileShown<FrmEditLabel>([&] { ShowFrmEditLabel(app, *frm); },
                             [&](FrmEditLabel& d) {
                                 d.Text1[2]->setText("Woof");
                                 QTest::mouseClick(d.Command1[1], Qt::LeftButton);
                                 result = d.result();
                             });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel closes without the question that OK asks, even though a name was changed.
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(frm->Label300[2]->text(), "Out1");
}

TEST_F(FrmEditLabelTest, AFailedNameRequestClosesTheDialogWithTheWindow) {
    // A QPointer turns null when its window is deleted, which the last check relies on; a plain
    // pointer would dangle.
    QPointer<FrmCtrl> frm = Open(4);
    ASSERT_TRUE(frm);
    prompter.answers = {MsgAnswer::Yes};
    // The first write after Yes is the request for output 2, so the failure comes before any name
    // has gone out.
    port.failNextWrite = true;
    WhileShown<FrmEditLabel>([&] { ShowFrmEditLabel(app, *frm); },
                             [&](FrmEditLabel& d) {
                                 QTest::mouseClick(d.Command1[0], Qt::LeftButton);
                                 EXPECT_FALSE(d.isVisible());
                             });
    // Box 0 is OK's question and box 1 the error. The empty log shows that the remaining five
    // names were not sent after the failure.
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].title, "Communication problem");
    EXPECT_TRUE(bus.FrameLog().empty());
    // The window's deletion is deferred, so the pointer is checked only after pending events have
    // run.
    Flush();
    EXPECT_TRUE(frm.isNull());
}

}  // namespace
}  // namespace orvix
