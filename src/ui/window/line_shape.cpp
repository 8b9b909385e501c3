#include "ui/window/line_shape.h"

#include <algorithm>

#include <QPainter>

namespace orvix {

LineShape::LineShape(QWidget* parent, QColor color, int width)
    : QWidget(parent), color_(color), width_(std::max(1, width)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineShape::SetLine(QPoint from, QPoint to) {
    from_ = from;
    to_ = to;
    // The widget covers the line's bounding box and a pen's width around it.
    const QRect box = QRect(from, to).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box);
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only a slanted line is smoothed; a horizontal or vertical one keeps sharp pixel edges.
    p.setRenderHint(QPainter::Antialiasing, from_.x() != to_.x() && from_.y() != to_.y());
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = pos();
    p.drawLine(from_ - origin, to_ - origin);
}

}  // namespace orvix
