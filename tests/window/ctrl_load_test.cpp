// Opening a control window: what its load leaves on the window, in the window table and on the
// wire.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "core/window/ctrl_state.h"

#include "ui/window/click_label.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

class CtrlLoadTest : public test::CtrlRig {};

TEST_F(CtrlLoadTest, OpensOnTheOverviewBoundToItsSlotAndSendsNothing) {
    app.state.params.DevRec[5].CurrentPresetName = "Club Night      ";
    Open(3);  // another window first, so that the new one takes slot 1
    FrmCtrl* frm = Open(5);
    ASSERT_NE(frm, nullptr);

    EXPECT_EQ(frm->SSTab1->currentIndex(), 10);
    EXPECT_EQ(frm->windowTitle().toStdString(), "ID:5 Orvix-A - Name Preset loaded from device: Club Night      ");
    EXPECT_EQ(frm->SubWindow()->windowTitle(), frm->windowTitle());
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(prompter.boxes.empty());

    const AppState& s = app.state;
    EXPECT_EQ(s.windows.CurrentWindow, 1);
    EXPECT_EQ(s.windows.WinHwnd[1], frm->Handle());
    EXPECT_NE(s.windows.WinHwnd[0], frm->Handle());
    EXPECT_EQ(controls.CtrlWin(1), frm);
    EXPECT_TRUE(s.link.LinkIdle);
    EXPECT_TRUE(s.link.ShowCommErrors);
    EXPECT_FALSE(s.link.ApplyAllBusy);
    EXPECT_EQ(s.ctrl.NoRedraw, 0);
    EXPECT_FALSE(s.startup.FirstLoad);
    for (int ch = 0; ch < kChannelCount; ++ch)
        EXPECT_EQ(s.ctrl.LastMeter[5][static_cast<std::size_t>(ch)], kMeterNotPainted);
    EXPECT_EQ(s.ctrl.LastMeter[5][8], 0);  // only the eight channels
    EXPECT_TRUE(frm->Timer1->isActive());
    EXPECT_EQ(frm->Timer1->interval(), 2000);
    EXPECT_EQ(list.loadingHidden, 2);

    // 8220 x 10920 twips, and the controls fit into it without scrolling.
    EXPECT_EQ(frm->SubWindow()->size(), QSize(728, 548));
    const QScrollArea* scroll = frm->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(CtrlLoadTest, InputLabelsShowTheDevicesSource) {
    struct Case {
        bool digital;
        const char* inA;
        const char* inB;
    };
    const Case cases[] = {{false, "Input 1", "Input 2"}, {true, " SPDIF ", " SPDIF "}};
    DevSlot dev = 1;
    for (const Case& c : cases) {
        app.state.params.DevRec[static_cast<std::size_t>(dev)].InputSource = c.digital;
        // The load takes the source from the flags byte as read from the device (bit 4).
        app.state.params.DevImage[static_cast<std::size_t>(dev)].RegMirror(reg::RegFlags) = c.digital ? 16 : 0;
        FrmCtrl* frm = Open(dev);
        ASSERT_NE(frm, nullptr);
        EXPECT_EQ(frm->Label400[0]->text().toStdString(), c.inA) << "digital " << c.digital;
        EXPECT_EQ(frm->Label400[1]->text().toStdString(), c.inB) << "digital " << c.digital;
        ++dev;
    }
    EXPECT_TRUE(bus.FrameLog().empty());
}

}  // namespace
}  // namespace orvix
