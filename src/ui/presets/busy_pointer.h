// The arrow-and-hourglass pointer on a window while a long operation runs; the default pointer
// comes back when the guard ends, whichever way the operation left.
#pragma once

#include <QPointer>
#include <QWidget>

namespace orvix {

class BusyPointer {
public:
    explicit BusyPointer(QWidget* w) : w_(w) {
        if (w_) w_->setCursor(Qt::BusyCursor);
    }
    ~BusyPointer() { Restore(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void Restore() {
        if (w_) w_->unsetCursor();
        w_ = nullptr;
    }

private:
    QPointer<QWidget> w_;  // a window that goes away meanwhile is not touched
};

}  // namespace orvix
