/*
 * Draws curves into a transparent image that is laid over a grid picture when the widget paints.
 * LineTo opens a painter on that image when needed and keeps it for the following segments.
 * Painting, reading and clearing each close it first through EndDrawing.
 */
#include "window/graph_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/tables.h"

namespace orvix {

namespace {

// 20 Hz gives 0 and 200 Hz, one of the three decades up to 20 kHz, a third of the width.
double XOfHz(double f) { return XScalePx() * Log10(f / 20.0); }
// y grows downwards: +30 dB gives 95.4 - 95.5 = -0.1, drawn at row 0, and -30 dB gives 190.9,
// drawn at row 191.
double YOfDb(double db) { return GraphPicture::kZeroDbY - GraphPicture::kPxPerDb * db; }

} // namespace

GraphPicture::GraphPicture(QWidget* parent)
    : QWidget(parent), surface_(kWidthPx, kHeightPx, QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(kWidthPx, kHeightPx);
    surface_.fill(Qt::transparent);
}

// Defined here because deleting the painter needs the full QPainter type. painter_ is declared
// after surface_, so it goes before the image it draws on.
GraphPicture::~GraphPicture() = default;

void GraphPicture::EndDrawing() const { painter_.reset(); }

const QImage& GraphPicture::Surface() const {
    EndDrawing();
    return surface_;
}

// The current point and the pen colour survive a clear.
void GraphPicture::Clear() {
    EndDrawing();
    surface_.fill(Qt::transparent);
    update();
}

void GraphPicture::LineTo(int x, int y) {
    if (!painter_) painter_ = std::make_unique<QPainter>(&surface_);
    if (painter_->pen().color() != fore_) painter_->setPen(fore_);
    painter_->drawLine(at_, QPoint(x, y));
    at_ = QPoint(x, y);
    update();
}

// The grid every graph shares, drawn once.
QImage GraphPicture::Background() {
    QImage img(kWidthPx, kHeightPx, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor minor(225, 225, 225), major(170, 170, 170);
    for (double decade : {10.0, 100.0, 1000.0, 10000.0}) {
        for (int m = 1; m <= 9; ++m) {
            const double f = decade * m;
            // Of the first decade this drops 10 Hz, and of the last everything above 20 kHz.
            if (f < 20 || f > 20000) continue;
            p.setPen(m == 1 ? major : minor);
            const int x = static_cast<int>(std::lround(XOfHz(f)));
            p.drawLine(x, 0, x, kHeightPx - 1);
        }
    }
    for (int db = -30; db <= 30; db += 10) {
        p.setPen(db == 0 ? QColor(120, 120, 120) : major);
        const int y = static_cast<int>(std::lround(YOfDb(db)));
        p.drawLine(0, y, kWidthPx - 1, y);
    }
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(110, 110, 110));
    const struct { double hz; const char* text; } marks[] = {
        {20, "20"}, {100, "100"}, {1000, "1k"}, {10000, "10k"}, {20000, "20k"}};
    for (const auto& m : marks) {
        const int x = static_cast<int>(std::lround(XOfHz(m.hz)));
        const int w = 24;
        // Keeps the end labels inside the picture: at 20 Hz the left edge would be -12 and becomes
        // 1, at 20 kHz 563 becomes 552.
        const int left = std::clamp(x - w / 2, 1, kWidthPx - w - 1);
        p.drawText(QRect(left, kHeightPx - 12, w, 11), Qt::AlignCenter, m.text);
    }
    p.setPen(QColor(90, 90, 90));
    p.drawRect(0, 0, kWidthPx - 1, kHeightPx - 1);
    return img;
}

void GraphPicture::paintEvent(QPaintEvent*) {
    // Made at the first paint and shared by all graphs, which have the same fixed size.
    static const QImage background = Background();
    EndDrawing();
    QPainter p(this);
    p.drawImage(0, 0, background);
    p.drawImage(0, 0, surface_);
}

} // namespace orvix
