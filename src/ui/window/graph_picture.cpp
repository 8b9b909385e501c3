#include "ui/window/graph_picture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "core/common/tables.h"
#include "core/window/graph_plot.h"

namespace orvix {

namespace {

double XOfHz(double f) { return XScalePx() * Log10(f / 20.0); }

}  // namespace

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) { setFixedSize(kWidthPx, kHeightPx); }

GraphPicture::~GraphPicture() = default;

QImage GraphPicture::BlankSurface() {
    QImage img(kWidthPx, kHeightPx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Every replay draws the same lines with the same pens, so the pixels come out as they did first.
void GraphPicture::DrawSegments(QImage& img, std::size_t from) const {
    if (from >= segments_.size()) return;
    QPainter p(&img);
    QRgb pen = segments_[from].color;
    p.setPen(QColor::fromRgba(pen));
    for (std::size_t i = from; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        if (s.color != pen) {
            pen = s.color;
            p.setPen(QColor::fromRgba(pen));
        }
        p.drawLine(s.from, s.to);
    }
}

const QImage& GraphPicture::ShownSurface() const {
    if (shown_.isNull()) {
        shown_ = BlankSurface();
        drawn_ = 0;
    }
    DrawSegments(shown_, drawn_);
    drawn_ = segments_.size();
    return shown_;
}

QImage GraphPicture::Surface() const {
    if (isVisible()) return ShownSurface();
    // Off screen the drawing is made for the caller only and not kept.
    QImage img = BlankSurface();
    DrawSegments(img, 0);
    return img;
}

void GraphPicture::Clear() {
    segments_.clear();
    drawn_ = 0;
    if (!shown_.isNull()) shown_.fill(Qt::transparent);
    AskForPaint();
}

void GraphPicture::LineTo(int x, int y) {
    const QPoint to(x, y);
    segments_.push_back({at_, to, fore_});
    at_ = to;
    AskForPaint();
}

// One paint shows every line drawn before it, so a redraw's 1705 lines ask for it once. A hidden
// widget is painted whole when it shows, and one whose updates are held ignores the request.
void GraphPicture::AskForPaint() {
    if (paintAsked_ || !isVisible()) return;
    update();
    paintAsked_ = updatesEnabled();
}

void GraphPicture::hideEvent(QHideEvent*) {
    paintAsked_ = false;
    shown_ = QImage();
    drawn_ = 0;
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
            if (f < 20 || f > 20000) continue;
            p.setPen(m == 1 ? major : minor);
            const int x = static_cast<int>(std::lround(XOfHz(f)));
            p.drawLine(x, 0, x, kHeightPx - 1);
        }
    }
    for (int db = -30; db <= 30; db += 10) {
        p.setPen(db == 0 ? QColor(120, 120, 120) : major);
        const int y = static_cast<int>(std::lround(LevelY(db)));
        p.drawLine(0, y, kWidthPx - 1, y);
    }
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(110, 110, 110));
    const struct {
        double hz;
        const char* text;
    } marks[] = {{20, "20"}, {100, "100"}, {1000, "1k"}, {10000, "10k"}, {20000, "20k"}};
    for (const auto& m : marks) {
        const int x = static_cast<int>(std::lround(XOfHz(m.hz)));
        const int w = 24;
        const int left = std::clamp(x - w / 2, 1, kWidthPx - w - 1);
        p.drawText(QRect(left, kHeightPx - 12, w, 11), Qt::AlignCenter, m.text);
    }
    p.setPen(QColor(90, 90, 90));
    p.drawRect(0, 0, kWidthPx - 1, kHeightPx - 1);
    return img;
}

void GraphPicture::paintEvent(QPaintEvent*) {
    paintAsked_ = false;
    static const QImage background = Background();
    const QImage& surface = ShownSurface();
    QPainter p(this);
    p.drawImage(0, 0, background);
    p.drawImage(0, 0, surface);
}

}  // namespace orvix
