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

signals:
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, QPoint pos);
    void MouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace orvix
