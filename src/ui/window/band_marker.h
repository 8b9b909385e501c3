// The marker of one equaliser band inside its channel's graph: a small label with the band's
// number that reports the mouse going down, moving and coming up on it, with the mouse position
// relative to the marker's own top left corner.
#pragma once

#include <QLabel>

namespace orvix {

class BandMarker : public QLabel {
    Q_OBJECT
public:
    // 120 x 120 twips.
    static constexpr int kSizePx = 8;

    BandMarker(const QString& caption, QWidget* graph);

    // The edges in twips inside the graph. The widget stands at the nearest whole pixels, but a
    // drag goes on from the twips, so that no rounding adds up along the way.
    float LeftTwips() const { return leftTwips_; }
    float TopTwips() const { return topTwips_; }
    void SetTwips(float left, float top);

    // Held down by the mouse, and moved since it was pressed.
    bool Dragging = false;
    bool Moved = false;

signals:
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, QPoint pos);
    void MouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    float leftTwips_ = 0;
    float topTwips_ = 0;
};

}  // namespace orvix
