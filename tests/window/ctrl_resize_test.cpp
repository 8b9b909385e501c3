// The window's smallest size, 10920 x 8220 twips (728 x 548 pixels), in the normal state, and a
// minimized or maximized window left as it is.
#include <QScrollArea>
#include <QScrollBar>

#include "ctrl_rig.h"

namespace orvix {
namespace {

constexpr QSize kMinimum(728, 548);

class CtrlResizeTest : public test::CtrlRig {};

TEST_F(CtrlResizeTest, ANormalWindowIsBroughtBackToItsSmallestSize) {
    struct Case {
        QSize asked;
        QSize result;
    };
    const Case cases[] = {
        {{300, 200}, kMinimum},
        {{800, 300}, {800, 548}},
        {{500, 700}, {728, 700}},
        {{900, 650}, {900, 650}},
    };
    FrmCtrl* frm = Open(6);
    ASSERT_NE(frm, nullptr);
    for (const Case& c : cases) {
        frm->SubWindow()->resize(c.asked);
        EXPECT_EQ(frm->SubWindow()->size(), c.result) << c.asked.width() << "x" << c.asked.height();
    }
}

TEST_F(CtrlResizeTest, MinimizedAndMaximizedWindowsKeepTheirSize) {
    area.resize(500, 400);  // smaller than a window
    FrmCtrl* frm = Open(6);
    ASSERT_NE(frm, nullptr);
    QMdiSubWindow* sub = frm->SubWindow();

    sub->showMinimized();
    EXPECT_LT(sub->height(), kMinimum.height());

    sub->showMaximized();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), area.viewport()->size());
    // The controls scroll rather than squeeze.
    const QScrollArea* scroll = frm->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);

    sub->showNormal();
    EXPECT_GE(sub->width(), kMinimum.width());
    EXPECT_GE(sub->height(), kMinimum.height());
}

}  // namespace
}  // namespace orvix
