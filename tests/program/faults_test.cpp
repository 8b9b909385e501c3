// Faults under an open window of the shipped program, on the real clock: a device that falls
// silent, a line that goes away, and a COM link that goes before a block read. Each ends with the messages the user must see, the window
// closed and the device marked in the list, and none waits longer than the exchange's time-outs.
#include <filesystem>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QListWidget>
#include <QSlider>
#include <QTest>

#include "core/link/exchange.h"

#include "ui/presets/FrmRead.h"

#include "program_rig.h"

namespace orvix {
namespace {

using test::Box;
using test::Hex;

constexpr int kDev = 2;
constexpr int kGains = 8;

const Box kDropped{" The system will be close the communication with this device", "Communication problem",
                   MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok};

class FaultsTest : public test::ProgramRig {
protected:
    void SetUp() override {
        ProgramRig::SetUp();
        StartWithOneDevice(kDev, "Balcony");
        w = OpenFromList(0, kDev);
        ASSERT_NE(w, nullptr);
        ShowTab(*w, kGains);
        TakeFrames();
    }

    // The user moves a gain, which the device must answer; returns the seconds it took.
    double MoveGain() {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(w->Slider1[0], Qt::Key_Up);
        return static_cast<double>(timer.elapsed()) / 1000.0;
    }

    void ExpectDropped() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowOf(kDev) == nullptr; }, test::kStepMs));
        EXPECT_EQ(ListRows(), std::vector<std::string>{" Unconnected      ID:2"});
        EXPECT_TRUE(program->app.state.devices.DevOffline[kDev]);
        EXPECT_TRUE(program->mainWindow.isVisible());
    }

    FrmCtrl* w = nullptr;
};

TEST_F(FaultsTest, ADeviceThatFallsSilentIsDroppedAfterItsFiveTries) {
    ASSERT_TRUE(devsim.FallSilent());
    const double waited = MoveGain();

    // Five writes, each waited for to its time-out, and not much more.
    EXPECT_GE(waited, 5 * kSendCommandTimeout);
    EXPECT_LT(waited, 5 * kSendCommandTimeout + 5.0);
    const std::string gain = Hex(kDev, CmdGain, {0, 0, 0, 0, 0, 0, 0, 61});
    EXPECT_EQ(TakeFrames(), std::vector<std::string>(5, gain));
    ExpectBoxes({kDropped});
    ExpectDropped();

    // A reconnection finds it still silent, after one probe.
    prompter.answers = {MsgAnswer::Yes};
    EXPECT_EQ(OpenFromList(0, kDev), nullptr);
    ExpectBoxes({test::Question("Do you want connect this device, are you sure ? ", "Connect device", MsgAnswer::Yes),
                 {"Device unconnected", "Communication problem", MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok}});
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{Hex(kDev, CmdProbe)});
}

TEST_F(FaultsTest, ALineThatGoesAwayDropsTheDeviceAtOnce) {
    ASSERT_TRUE(devsim.Stop());  // the pty's other side closes, its link in the folder goes
    // A port error is no time-out: the request fails at once.
    EXPECT_LT(MoveGain(), kSendCommandTimeout);
    ExpectBoxes({kDropped});
    ExpectDropped();

    // The line cannot be opened again, and no other port stands in for it: the reconnection
    // ends without a message and without a window.
    prompter.answers = {MsgAnswer::Yes};
    EXPECT_EQ(OpenFromList(0, kDev), nullptr);
    ExpectBoxes({test::Question("Do you want connect this device, are you sure ? ", "Connect device", MsgAnswer::Yes)});
}

// The port stays open while its COM1 link goes; the read closes it around the block and cannot
// open it again. The device is dropped there and then, not at the window's next request.
TEST_F(FaultsTest, APresetReadWhosePortDoesNotOpenAgainDropsTheDeviceAtOnce) {
    constexpr int kSlot = 1;
    // A preset the device holds, as its setup read would have found it.
    program->app.state.params.DevRec[kDev].PresetUsed[kSlot] = reg::SlotMarker;
    const auto image = program->app.state.params.DevImage[kDev].Bytes;
    std::filesystem::remove(Dir() / "COM1");

    WhenModal<FrmRead>([](FrmRead& d) {
        d.List1->setCurrentRow(kSlot);
        test::Click(d.Command1[1]);
    });
    prompter.answers = {MsgAnswer::Yes};
    test::Click(w->Command2[3]);

    ExpectBoxes(
        {test::Question("Overwrite current editing, are you sure ? ", "Read Preset", MsgAnswer::Yes), kDropped});
    ExpectDropped();
    EXPECT_EQ(TakeFrames(), std::vector<std::string>{Hex(kDev, CmdReadRegister, ReadRegisterData(reg::RegMuteMask))});
    EXPECT_EQ(program->app.state.params.DevImage[kDev].Bytes, image);
    EXPECT_FALSE(platform->port.IsOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace orvix
