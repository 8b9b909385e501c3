// A straight line drawn on its parent between two points of the parent's coordinates, shown or
// hidden as a whole. It lets every mouse event through to what lies below.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace orvix {

class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent, QColor color = Qt::black, int width = 1);

    void SetLine(QPoint from, QPoint to);
    QPoint From() const { return from_; }
    QPoint To() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor color_;
    int width_;
};

}  // namespace orvix
