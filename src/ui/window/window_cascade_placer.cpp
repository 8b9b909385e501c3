/*
 * Gathers pixel measurements from the workspace and the window, and hands them to
 * NextCascadePosition along with the first and the latest position.
 */
#include "ui/window/window_cascade_placer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace orvix {

int TitleBarHeight(const QMdiSubWindow& sub) {
    QStyleOptionTitleBar option;
    option.initFrom(&sub);
    return sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &sub);
}

void WindowCascadePlacer::Place(QMdiSubWindow& sub, const QWidget& tabRow) {
    // The part of the workspace that stays in sight whichever scroll bars the windows bring up.
    const QSize visible = area_.maximumViewportSize() - QSize(area_.verticalScrollBar()->sizeHint().width(),
                                                              area_.horizontalScrollBar()->sizeHint().height());
    // The last metric is the tab row's bottom edge in the window's own coordinates; mapTo needs
    // tabRow to be inside sub.
    const CascadeMetrics metrics{visible.width(), visible.height(), TitleBarHeight(sub), sub.width(),
                                 tabRow.mapTo(&sub, QPoint(0, tabRow.height())).y()};
    // Read before the move, and only for the first window.
    if (!first_) first_ = WindowPoint{sub.x(), sub.y()};
    const WindowPoint at = NextCascadePosition(metrics, *first_, last_);
    sub.move(at.x, at.y);
    // Keeps the computed position, so dragging this window later does not shift the next one's
    // place.
    last_ = at;
}

}  // namespace orvix
