/*
 * Emits clicked() when the left button comes up inside the label; a release after dragging off it
 * does not count.
 */
#include "ui/window/click_label.h"

#include <QMouseEvent>

namespace orvix {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace orvix
