// CurrentWindow with several windows open: it follows the window last loaded, activated, resized
// or asked to close, so that each window's procedures act on its own device; freed slots are
// taken again, lowest first.
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ctrl_rig.h"

namespace orvix {
namespace {

class CtrlCurrentWindowTest : public test::CtrlRig {
protected:
    int Current() const { return app.state.windows.CurrentWindow; }
    DevSlot CurrentDevice() const { return app.state.windows.WinTab[static_cast<std::size_t>(Current())].DevSlot; }
};

TEST_F(CtrlCurrentWindowTest, ElevenWindowsEachActOnTheirOwnDevice) {
    const auto dev = [](int w) { return 20 + w; };  // window w shows device 20 + w
    for (int w = 0; w < kWindowCount; ++w) {
        ASSERT_NE(Open(dev(w)), nullptr);
        EXPECT_EQ(Current(), w) << "the load makes the new window current";
    }
    EXPECT_EQ(app.state.windows.OpenWindows, 10);

    for (int w : {3, 0, 10, 7}) {
        area.setActiveSubWindow(controls.CtrlWin(w)->SubWindow());
        EXPECT_EQ(Current(), w);
        EXPECT_EQ(CurrentDevice(), dev(w));
        EXPECT_EQ(controls.Current(), controls.CtrlWin(w));
    }

    controls.CtrlWin(5)->SubWindow()->resize(900, 600);
    EXPECT_EQ(Current(), 5);

    // Asked to close, window 2 names its own device and frees its own slot.
    area.setActiveSubWindow(controls.CtrlWin(8)->SubWindow());
    prompter.answers = {MsgAnswer::Yes};
    controls.CtrlWin(2)->SubWindow()->close();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "ID:22 - Close window");
    EXPECT_FALSE(app.state.windows.WinTab[2].InUse);
    EXPECT_TRUE(app.state.windows.WinTab[8].InUse);

    // The toolbar of window 9 disconnects device 29, whichever window was current before.
    area.setActiveSubWindow(controls.CtrlWin(4)->SubWindow());
    prompter.answers = {MsgAnswer::Yes};
    bus.ClearLog();
    QTest::mouseClick(controls.CtrlWin(9)->Command2[5], Qt::LeftButton);
    ASSERT_EQ(bus.FrameLog().size(), 1u);
    EXPECT_EQ(bus.FrameLog()[0][2], 29);
    EXPECT_EQ(bus.FrameLog()[0][3], CmdUnconnect);
    EXPECT_FALSE(app.state.windows.WinTab[9].InUse);
    EXPECT_TRUE(app.state.devices.DevOffline[29]);
    EXPECT_FALSE(app.state.devices.DevOffline[24]);
}

TEST_F(CtrlCurrentWindowTest, AFreedSlotIsTakenAgainByANewWindow) {
    Open(1);
    QPointer<FrmCtrl> second = Open(2);
    Open(3);
    ASSERT_TRUE(second);
    const std::uintptr_t oldHandle = second->Handle();
    app.state.devices.DevOffline[2] = true;  // closes without a question
    second->SubWindow()->close();
    Flush();
    EXPECT_TRUE(second.isNull());

    FrmCtrl* fourth = Open(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(controls.CtrlWin(1), fourth);
    EXPECT_EQ(SlotOf(fourth), 1);
    EXPECT_NE(fourth->Handle(), oldHandle);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(CurrentDevice(), 4);
    EXPECT_EQ(fourth->windowTitle().left(5), QStringLiteral("ID:4 "));
    EXPECT_EQ(app.state.windows.OpenWindows, 2);
    EXPECT_EQ(area.subWindowList().size(), 3);
}

}  // namespace
}  // namespace orvix
