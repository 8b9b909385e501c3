// The toolbar's "Unconnect device": one question, the disconnect request on the wire, the
// device's row in the list, and the window closed without the closing question.
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ctrl_rig.h"

namespace orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

class CtrlUnconnectTest : public test::CtrlRig {};

TEST_F(CtrlUnconnectTest, YesSendsTheRequestMarksTheRowAndClosesTheWindow) {
    Open(2);
    QPointer<FrmCtrl> frm = Open(12);
    ASSERT_TRUE(frm);
    area.setActiveSubWindow(controls.CtrlWin(0)->SubWindow());  // the click itself picks the window
    const int writesBefore = port.WriteCount();
    prompter.answers = {MsgAnswer::Yes};

    QTest::mouseClick(frm->Command2[5], Qt::LeftButton);

    ASSERT_EQ(prompter.boxes.size(), 1u);  // no closing question follows
    EXPECT_EQ(prompter.boxes[0].text, "Do you want unconnect this device, are you sure ? ");
    EXPECT_EQ(prompter.boxes[0].title, "Unconnect device");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::YesNo);
    const std::vector<Bytes> wire(port.Writes().begin() + writesBefore, port.Writes().end());
    EXPECT_EQ(wire, (std::vector<Bytes>{{0xF0, 0xC3, 12, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}}));
    using Row = std::pair<int, std::string>;
    EXPECT_EQ(list.rows, (std::vector<Row>{{13, " Unconnected      ID:12"}}));
    EXPECT_TRUE(app.state.devices.DevOffline[12]);
    EXPECT_FALSE(app.state.devices.DevOffline[2]);
    EXPECT_FALSE(app.state.windows.WinTab[1].InUse);
    EXPECT_TRUE(app.state.windows.WinTab[0].InUse);
    EXPECT_EQ(app.state.windows.OpenWindows, 0);
    Flush();
    EXPECT_TRUE(frm.isNull());
}

TEST_F(CtrlUnconnectTest, NoKeepsEverything) {
    FrmCtrl* frm = Open(12);
    ASSERT_NE(frm, nullptr);
    prompter.answers = {MsgAnswer::No};
    QTest::mouseClick(frm->Command2[5], Qt::LeftButton);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(list.rows.empty());
    EXPECT_FALSE(app.state.devices.DevOffline[12]);
    EXPECT_EQ(controls.CtrlWin(0), frm);
    EXPECT_TRUE(app.state.windows.WinTab[0].InUse);
}

TEST_F(CtrlUnconnectTest, AFailedRequestLeavesTheRestToTheFailurePath) {
    QPointer<FrmCtrl> frm = Open(12);
    ASSERT_TRUE(frm);
    prompter.answers = {MsgAnswer::Yes};
    port.failNextWrite = true;

    QTest::mouseClick(frm->Command2[5], Qt::LeftButton);

    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].title, "Communication problem");
    // Only the failure path wrote the row; the button's own row text did not follow.
    using Row = std::pair<int, std::string>;
    EXPECT_EQ(list.rows, (std::vector<Row>{{112, "dropped"}}));
    EXPECT_FALSE(app.state.windows.WinTab[0].InUse);
    EXPECT_EQ(app.state.windows.OpenWindows, -1);
    Flush();
    EXPECT_TRUE(frm.isNull());
}

}  // namespace
}  // namespace orvix
