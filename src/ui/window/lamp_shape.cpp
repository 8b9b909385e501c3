#include "ui/window/lamp_shape.h"

#include <QPainter>

namespace orvix {

LampShape::LampShape(QWidget* parent) : QWidget(parent), fill_(palette().color(QPalette::Button)) {
    setFixedSize(14, 9);
}

void LampShape::SetFillColor(const QColor& c) {
    if (c == fill_) return;
    fill_ = c;
    update();
}

void LampShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(fill_);
    // The outline adds a pixel right and below, so 13 x 8 covers 14 x 9.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace orvix
