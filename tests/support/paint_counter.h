// Counts the paints a widget receives. An exchange holds the interface until its reply, so a test
// that processes no events in between sees only the paints made at once.
#pragma once

#include <functional>

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace orvix::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
    int paints = 0;
    // Called at each paint, before the widget paints: what the widget shows at that moment.
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (onPaint) onPaint();
        }
        return false;
    }
};

}  // namespace orvix::test
