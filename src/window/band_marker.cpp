/*
 * Turns the label's mouse events into signals and leaves its own position alone; whoever receives
 * the signals moves it.
 */
#include "window/band_marker.h"

#include <QMouseEvent>

namespace orvix {

BandMarker::BandMarker(const QString& caption, QWidget* graph) : QLabel(caption, graph) {
    setFixedSize(kSizePx, kSizePx);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setPixelSize(7);
    setFont(f);
    // Without this the label would not paint the yellow Window colour set below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 160));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setCursor(Qt::SizeAllCursor);
}

void BandMarker::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button(), e->position().toPoint()); }
// A move event has no single button, so the set of held buttons is sent.
void BandMarker::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(e->buttons(), e->position().toPoint()); }
void BandMarker::mouseReleaseEvent(QMouseEvent* e) { emit MouseUp(e->button(), e->position().toPoint()); }

} // namespace orvix
