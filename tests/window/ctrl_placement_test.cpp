// Control windows opened one after another from the device list, with the main window at its own
// size: where each one goes, that its title bar, toolbar and tabs stay in sight and in reach, and
// that the windows opened later leave the caption of each one before free to click.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "ui/link/FrmSearchNet.h"
#include "ui/startup/program.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"
#include "ui/window/window_cascade_placer.h"

#include "support/fake_platform.h"
#include "support/grid_clicks.h"

namespace orvix {
namespace {

class CtrlPlacementTest : public ::testing::Test, protected test::FakePlatform {
protected:
    // The program started on a bus of devices 0..count-1 (found by a scan), its device list read.
    void Start(int count) {
        for (int id = 0; id < count; ++id) bus.AddDevice(static_cast<std::uint8_t>(id));
        app.state.select.MultiDevice = true;
        app.state.select.InitCfg.CommPort = 1;
        program.mainWindow.LoadAndShow(program.splash.Label2Progress());
        list = ShowFrmSearchNet(app, program.mainWindow);
        list->Timer1->stop();
        list->Timer1_Timer();
        ASSERT_EQ(list->MSFlexGrid1->rowCount(), count);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow));
    }

    // A double click on the row, as the user opens a device; the window of device `row`, or nullptr.
    FrmCtrl* OpenRow(int row) {
        test::DoubleClickRow(*list->MSFlexGrid1, row);
        const WindowTable& t = app.state.windows;
        for (int w = 0; w < kWindowCount; ++w) {
            const WinTabEntry& e = t.WinTab[static_cast<std::size_t>(w)];
            if (e.InUse && e.DevSlot == row) return Windows()->CtrlWin(w);
        }
        return nullptr;
    }

    ControlWindows* Windows() const { return program.mainWindow.findChild<ControlWindows*>(); }
    QMdiArea& Area() const { return *program.mainWindow.MdiArea; }
    QRect Viewport() const { return Area().viewport()->rect(); }
    QRect InViewport(const QWidget& w) const { return QRect(w.mapTo(Area().viewport(), QPoint()), w.size()); }

    // The title bar, toolbar and tab row of the window lie in the visible workspace.
    void ExpectHeadInSight(FrmCtrl& frm) const {
        const QMdiSubWindow& sub = *frm.SubWindow();
        const QRect titleBar(sub.pos(), QSize(sub.width(), TitleBarHeight(sub)));
        EXPECT_TRUE(Viewport().contains(titleBar)) << "title bar " << Text(titleBar);
        EXPECT_TRUE(Viewport().contains(InViewport(*frm.Toolbar1))) << "toolbar " << Text(InViewport(*frm.Toolbar1));
        EXPECT_TRUE(Viewport().contains(InViewport(*frm.SSTab1->tabBar())))
            << "tabs " << Text(InViewport(*frm.SSTab1->tabBar()));
    }

    // The caption area of the window's title bar, in workspace coordinates.
    static QRect CaptionArea(const QMdiSubWindow& sub) {
        QStyleOptionTitleBar option;
        option.initFrom(&sub);
        option.rect = QRect(0, 0, sub.width(), TitleBarHeight(sub));
        option.text = sub.windowTitle();
        option.titleBarFlags = sub.windowFlags();
        option.titleBarState = static_cast<int>(sub.windowState());
        const QRect label = sub.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &sub);
        return label.translated(sub.pos());
    }

    // What a mouse at `inWorkspace` would hit.
    QWidget* HitAt(QPoint inWorkspace) const {
        const QWidget& top = program.mainWindow;
        return top.childAt(top.mapFromGlobal(Area().viewport()->mapToGlobal(inWorkspace)));
    }

    // Each tab is clicked where it shows on screen, the Overview last; the click reaches whatever
    // is on top there.
    void ClickEveryTab(FrmCtrl& frm) {
        QTabBar* bar = frm.SSTab1->tabBar();
        QWidget& top = program.mainWindow;
        for (int tab = 0; tab < frm.SSTab1->count(); ++tab) {
            const QPoint onScreen = bar->mapToGlobal(bar->tabRect(tab).center());
            QWidget* hit = top.childAt(top.mapFromGlobal(onScreen));
            ASSERT_NE(hit, nullptr) << "tab " << tab;
            QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFromGlobal(onScreen));
            EXPECT_EQ(frm.SSTab1->currentIndex(), tab);
        }
    }

    static std::string Text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    Program program{Services()};
    App& app = program.app;
    FrmSearchNet* list = nullptr;
};

class CtrlPlacementCountTest : public CtrlPlacementTest, public ::testing::WithParamInterface<int> {};

TEST_P(CtrlPlacementCountTest, EachWindowOpensWithItsHeadInSightAndItsTabsInReach) {
    const int count = GetParam();
    Start(count);
    const QSize ownSize = program.mainWindow.size();
    std::vector<FrmCtrl*> windows;
    std::vector<QPoint> placed;
    for (int row = 0; row < count; ++row) {
        SCOPED_TRACE("window " + std::to_string(row + 1));
        FrmCtrl* frm = OpenRow(row);
        ASSERT_NE(frm, nullptr);
        QMdiSubWindow& sub = *frm->SubWindow();
        const QPoint at = sub.pos();
        if (row == 0) {
            // Beside the device list.
            EXPECT_GT(at.x(), list->parentWidget()->geometry().right());
        } else {
            // A title bar lower and a step right from the one before, in the first column again
            // once its width would leave the workspace, back at the first once its head would.
            const int step = TitleBarHeight(sub);
            QPoint cascaded = placed.back() + QPoint(step, step);
            if (cascaded.x() + sub.width() > Viewport().width()) cascaded.setX(placed.front().x());
            const int headBottom = InViewport(*frm->SSTab1->tabBar()).bottom() - at.y();
            const bool headFits = cascaded.y() + headBottom < Viewport().height();
            EXPECT_EQ(at, headFits ? cascaded : placed.front()) << Text(sub.geometry());
        }
        ExpectHeadInSight(*frm);
        ClickEveryTab(*frm);
        windows.push_back(frm);
        placed.push_back(at);
    }
    EXPECT_EQ(program.mainWindow.size(), ownSize);
    // The earlier windows stay where they opened, and what reaches beyond the workspace can be
    // scrolled into sight.
    int lowest = 0;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        EXPECT_EQ(windows[k]->SubWindow()->pos(), placed[k]) << "window " << k + 1;
        ExpectHeadInSight(*windows[k]);
        lowest = std::max(lowest, windows[k]->SubWindow()->geometry().bottom() + 1);
    }
    ASSERT_GT(lowest, Viewport().height());
    EXPECT_TRUE(Area().verticalScrollBar()->isVisible());
    EXPECT_GE(Area().verticalScrollBar()->maximum(), lowest - Viewport().height());
}

TEST_P(CtrlPlacementCountTest, EveryTitleBarKeepsItsCaptionInReach) {
    const int count = GetParam();
    Start(count);
    std::vector<QMdiSubWindow*> subs;
    std::set<std::pair<int, int>> places;
    for (int row = 0; row < count; ++row) {
        FrmCtrl* frm = OpenRow(row);
        ASSERT_NE(frm, nullptr) << "window " << row + 1;
        subs.push_back(frm->SubWindow());
        places.emplace(subs.back()->x(), subs.back()->y());
    }
    EXPECT_EQ(places.size(), subs.size()) << "windows on the same place";

    // No window above a control window covers its caption, and the mouse finds it there.
    const QList<QMdiSubWindow*> stacked = Area().subWindowList(QMdiArea::StackingOrder);
    for (qsizetype k = 0; k < stacked.size(); ++k) {
        const QMdiSubWindow& sub = *stacked[k];
        if (std::find(subs.begin(), subs.end(), &sub) == subs.end()) continue;
        const QRect caption = CaptionArea(sub);
        SCOPED_TRACE("window at " + Text(sub.geometry()) + ", caption " + Text(caption));
        EXPECT_TRUE(Viewport().contains(caption));
        for (qsizetype above = k + 1; above < stacked.size(); ++above)
            EXPECT_FALSE(stacked[above]->geometry().intersects(caption))
                << "covered by " << Text(stacked[above]->geometry());
        EXPECT_EQ(HitAt(caption.center()), &sub);
    }

    // A click on the first window's caption brings it to the front.
    QMdiSubWindow* first = subs.front();
    const QPoint onCaption = CaptionArea(*first).center();
    QWidget* hit = HitAt(onCaption);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(Area().viewport(), onCaption));
    EXPECT_EQ(Area().activeSubWindow(), first);
    EXPECT_EQ(Area().subWindowList(QMdiArea::StackingOrder).back(), first);
    EXPECT_EQ(Windows()->CtrlWin(app.state.windows.CurrentWindow)->SubWindow(), first);
}

INSTANTIATE_TEST_SUITE_P(OneAfterAnother, CtrlPlacementCountTest, ::testing::Values(3, kWindowCount));

TEST_F(CtrlPlacementTest, AWindowTheUserMovedKeepsItsPlace) {
    Start(3);
    FrmCtrl* first = OpenRow(0);
    ASSERT_NE(first, nullptr);
    QMdiSubWindow& sub = *first->SubWindow();
    const QPoint placedFirst = sub.pos();
    const int step = TitleBarHeight(sub);
    // Dragged by its title bar, the mouse held down on the way.
    const QPoint grip = sub.mapToGlobal(QPoint(sub.width() / 3, step / 2));
    const QPoint dropped = placedFirst + QPoint(40, 30);
    const auto moveTo = [&sub](QPoint onScreen, Qt::MouseButtons held) {
        QMouseEvent move(QEvent::MouseMove, sub.mapFromGlobal(onScreen), onScreen, Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&sub, &move);
    };
    moveTo(grip, Qt::NoButton);
    QTest::mousePress(&sub, Qt::LeftButton, Qt::NoModifier, sub.mapFromGlobal(grip));
    for (const QPoint by : {QPoint(20, 15), QPoint(40, 30)}) moveTo(grip + by, Qt::LeftButton);
    QTest::mouseRelease(&sub, Qt::LeftButton, Qt::NoModifier, sub.mapFromGlobal(grip + QPoint(40, 30)));
    ASSERT_EQ(sub.pos(), dropped);

    FrmCtrl* second = OpenRow(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sub.pos(), dropped);
    const QPoint placedSecond = placedFirst + QPoint(step, step);
    EXPECT_EQ(second->SubWindow()->pos(), placedSecond);

    // The slot the second window leaves gets a window of its own, placed on from there.
    second->SubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmCtrl* again = OpenRow(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SubWindow()->pos(), placedSecond + QPoint(step, step));
    EXPECT_EQ(sub.pos(), dropped);
    ExpectHeadInSight(*again);
    ClickEveryTab(*again);
}

}  // namespace
}  // namespace orvix
