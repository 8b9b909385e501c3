/*
 * Paints a band's marker as a small black-on-yellow label and passes the mouse events Qt delivers
 * to it on as signals, while SetTwips keeps the unrounded position beside the widget's pixel
 * position.
 */
#include "ui/window/band_marker.h"

#include <QMouseEvent>

#include "core/params/peq_values.h"

namespace orvix {

BandMarker::BandMarker(const QString& caption, QWidget* graph) : QLabel(caption, graph) {
    setFixedSize(kSizePx, kSizePx);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setPixelSize(7);
    setFont(f);
    // A plain label leaves its background to the parent, so without this the yellow Window colour
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 160));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setCursor(Qt::SizeAllCursor);
}

void BandMarker::SetTwips(float left, float top) {
    leftTwips_ = left;
    topTwips_ = top;
    move(peq::MarkerPixels(left), peq::MarkerPixels(top));
}

void BandMarker::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button(), e->position().toPoint()); }
// A move has no single button that changed, so this passes the set held down, while press and
// release pass the one button concerned.
void BandMarker::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(e->buttons(), e->position().toPoint()); }
void BandMarker::mouseReleaseEvent(QMouseEvent* e) { emit MouseUp(e->button(), e->position().toPoint()); }

}  // namespace orvix
