// Closing a control window: the question for a connected device, the freed slot, and the close
// that a failed exchange forces on a window.
#include <QPointer>

#include "ctrl_rig.h"

namespace orvix {
namespace {

using test::ShownBox;

class CtrlCloseTest : public test::CtrlRig {};

TEST_F(CtrlCloseTest, TheCloseButtonAsksOnlyForAConnectedDevice) {
    struct Case {
        bool offline;
        std::deque<MsgAnswer> answers;
        bool closes;
        int questions;
    };
    const Case cases[] = {
        {false, {MsgAnswer::Yes}, true, 1},
        {false, {MsgAnswer::No}, false, 1},
        {true, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offline " << c.offline << " closes " << c.closes);
        Open(2);
        QPointer<FrmCtrl> frm = Open(7);
        ASSERT_TRUE(frm);
        app.state.devices.DevOffline[7] = c.offline;
        prompter.boxes.clear();
        prompter.answers = c.answers;
        const int focus = list.focusReturns;

        frm->SubWindow()->close();  // the title bar's close button

        ASSERT_EQ(static_cast<int>(prompter.boxes.size()), c.questions);
        if (c.questions == 1) {
            const ShownBox& box = prompter.boxes[0];
            EXPECT_EQ(box.text, "               Are you sure ? ");
            EXPECT_EQ(box.title, "ID:7 - Close window");
            EXPECT_EQ(box.icon, MsgIcon::None);
            EXPECT_EQ(box.buttons, MsgButtons::YesNo);
        }
        const WindowTable& t = app.state.windows;
        EXPECT_EQ(t.WinTab[1].InUse, !c.closes);
        EXPECT_TRUE(t.WinTab[0].InUse);  // the other window keeps its slot
        EXPECT_EQ(t.OpenWindows, c.closes ? 0 : 1);
        EXPECT_EQ(controls.CtrlWin(1) == nullptr, c.closes);
        EXPECT_EQ(list.focusReturns, focus + (c.closes ? 1 : 0));
        Flush();
        EXPECT_EQ(frm.isNull(), c.closes);
        if (frm) {
            EXPECT_TRUE(frm->SubWindow()->isVisible());
        }
        EXPECT_TRUE(bus.FrameLog().empty());

        // Start the next case with no window open.
        app.state.devices.DevOffline.fill(true);
        for (int w = 0; w < kWindowCount; ++w)
            if (FrmCtrl* open = controls.CtrlWin(w)) open->Unload();
        Flush();
        app.state.devices.DevOffline.fill(false);
        ASSERT_EQ(app.state.windows.OpenWindows, -1);
    }
}

TEST_F(CtrlCloseTest, AFailedExchangeClosesTheWindowWithoutQuestionAndASecondOpeningMakesANewOne) {
    QPointer<FrmCtrl> frm = Open(4);
    ASSERT_TRUE(frm);
    const std::uintptr_t firstHandle = frm->Handle();
    bus.DropNextAnswers(5);

    EXPECT_TRUE(app.link.SendCommand(4, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60}));

    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    // The window is closed but not yet gone: code still running for it sees it closed.
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->IsClosed());
    EXPECT_EQ(controls.CtrlWin(0), nullptr);
    EXPECT_EQ(controls.Current(), nullptr);
    EXPECT_FALSE(app.state.windows.WinTab[0].InUse);
    EXPECT_EQ(app.state.windows.OpenWindows, -1);
    frm->Command2_Click(5);  // a late event for the closed window does nothing
    EXPECT_EQ(prompter.boxes.size(), 1u);
    Flush();
    EXPECT_TRUE(frm.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());

    // Reconnected, the device gets a new window in the same slot.
    app.state.devices.DevOffline[4] = false;
    FrmCtrl* again = Open(4);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Handle(), firstHandle);
    EXPECT_EQ(app.state.windows.SlotOfHandle(again->Handle()), 0);
    EXPECT_EQ(app.state.windows.CurrentWindow, 0);
    EXPECT_TRUE(again->IsLoaded());
}

TEST_F(CtrlCloseTest, AFailureOfAnotherDeviceLeavesTheWindowAlone) {
    FrmCtrl* frm = Open(4);
    ASSERT_NE(frm, nullptr);
    bus.DropNextAnswers(5);
    EXPECT_TRUE(app.link.SendCommand(9, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60}));
    EXPECT_FALSE(frm->IsClosed());
    EXPECT_EQ(controls.CtrlWin(0), frm);
    EXPECT_TRUE(app.state.windows.WinTab[0].InUse);
}

}  // namespace
}  // namespace orvix
