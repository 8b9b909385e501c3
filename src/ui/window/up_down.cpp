/*
 * Both arrows go through Step, which shares SetValue with program writes, so the range check and
 * the Change signal sit in one place.
 */
#include "ui/window/up_down.h"

#include <algorithm>

#include <QToolButton>
#include <QVBoxLayout>

namespace orvix {

namespace {
QToolButton* MakeArrow(Qt::ArrowType type, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setAutoRepeat(true);  // holding an arrow keeps stepping
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}
}  // namespace

// A negative max becomes 0, because std::clamp needs an upper bound not below the lower.
UpDown::UpDown(int max, QWidget* parent)
    : QWidget(parent),
      max_(std::max(0, max)),
      up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setFixedSize(16, 22);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetValue(int v) {
    v = std::clamp(v, 0, max_);
    if (v == value_) return;
    // Stored before the signal, so a Change handler reads the new Value().
    value_ = v;
    emit Change();
}

void UpDown::Step(int delta) {
    // At value 5 of max 5, an up click clamps 6 back to 5: no Change, but UpClick still follows.
    SetValue(value_ + delta);
    if (delta > 0)
        emit UpClick();
    else
        emit DownClick();
}

}  // namespace orvix
