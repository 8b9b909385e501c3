// Two devices in two windows of the shipped program: each window acts on its own device only.
#include <string>
#include <vector>

#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "core/common/tables.h"
#include "core/params/param_image.h"

#include "program_rig.h"

namespace orvix {
namespace {

using test::Hex;

constexpr int kGains = 8;

class TwoDevicesTest : public test::ProgramRig {};

TEST_F(TwoDevicesTest, EachWindowActsOnItsOwnDevice) {
    StartDevsim("3,7", {{3, "Left Stack"}, {7, "Right Stack"}});
    StartProgram([](FrmSelect& d) {
        test::Click(d.Option2[1]);
        test::Click(d.Option1[2]);  // a list of up to 10
        for (int i = 0; i < 10; ++i) test::Choose(d.Combo3[static_cast<std::size_t>(i)], i + 1);
        test::Choose(d.Combo1, 1);
    });
    FrmCtrl* left = OpenFromList(0, 3);
    FrmCtrl* right = OpenFromList(1, 7);
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    EXPECT_EQ(left->windowTitle().left(5), "ID:3 ");
    EXPECT_EQ(right->windowTitle().left(5), "ID:7 ");
    // A second double click on an open device's row opens nothing.
    EXPECT_EQ(OpenFromList(0, 3), left);
    ExpectBoxes({{"The window is already open", "Speakers Edit", MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok}});
    TakeFrames();
    const auto before = State();

    // In A's gain one step up in the left window, Out 2 muted in the right one.
    ShowTab(*left, kGains);
    QTest::keyClick(left->Slider1[0], Qt::Key_Up);
    ShowTab(*right, kGains);
    test::Click(right->Check1[3]);
    ShowTab(*left, 10);
    ShowTab(*right, 10);
    ExpectBoxes({});
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{
                                Hex(3, CmdGain, {0, 0, 0, 0, 0, 0, 0, 61}),
                                Hex(7, CmdMute, {3, 0, 0, 0, 0, 0, 0, 1}),
                                Hex(7, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, 1 << 3)),
                            }));

    auto after = State();
    const int gainByte = AddrGain[0] + GainRec::Gain;
    EXPECT_EQ(after[3].running[gainByte], 61);
    after[3].running[gainByte] = before.at(3).running[gainByte];
    EXPECT_EQ(after[3].running, before.at(3).running);
    EXPECT_EQ(after[3].memory, before.at(3).memory);
    EXPECT_EQ(after[7].memory[reg::RegMuteMask], 1 << 3);
    EXPECT_EQ(after[7].running[layout::kMuteCopy], 1 << 3);
    EXPECT_EQ(after[7].running[gainByte], before.at(7).running[gainByte]);
    EXPECT_EQ(program->app.state.params.DevImage[3].ParamImage(gainByte), 61);
    EXPECT_EQ(program->app.state.params.DevImage[7].RegMirror(reg::RegMuteMask), 1 << 3);
    EXPECT_EQ(program->app.state.params.DevImage[3].RegMirror(reg::RegMuteMask), 0);
}

}  // namespace
}  // namespace orvix
