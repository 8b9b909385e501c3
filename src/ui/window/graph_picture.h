// The response graph of one channel: a picture with the frequency and level grid as its
// background and a drawing surface on top. Curves are drawn as chains of straight segments
// (MoveToEx, LineTo) in the surface's pixels: x 0 at 20 Hz to 575 at 20 kHz, y 95.4 at 0 dB and
// 191/60 pixels per dB. Clear() wipes the surface and leaves the background.
// The drawing is kept as its segments and only a graph on screen holds the surface's pixels (445 KB
// each, eight graphs a window): a graph shown again replays its segments, the same drawing pixel for
// pixel.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QWidget>

namespace orvix {

class GraphPicture : public QWidget {
    Q_OBJECT
public:
    // 8655 x 2895 twips: the band markers' centres cover the whole picture.
    static constexpr int kWidthPx = 577;
    static constexpr int kHeightPx = 193;

    explicit GraphPicture(QWidget* parent = nullptr);
    ~GraphPicture() override;

    void Clear();
    void SetForeColor(const QColor& c) { fore_ = c.rgba(); }
    void MoveToEx(int x, int y) { at_ = QPoint(x, y); }
    void LineTo(int x, int y);
    // The drawing on a transparent surface, without the background.
    QImage Surface() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void AskForPaint();

    struct Segment {
        QPoint from;
        QPoint to;
        QRgb color;
    };

    static QImage Background();
    static QImage BlankSurface();
    // Draws segments [from, end) onto img.
    void DrawSegments(QImage& img, std::size_t from) const;
    // The shown surface with every segment drawn so far.
    const QImage& ShownSurface() const;

    std::vector<Segment> segments_;
    // Pixels of the drawing while the graph is on screen; dropped when it is hidden.
    mutable QImage shown_;
    mutable std::size_t drawn_ = 0;  // segments already on shown_
    bool paintAsked_ = false;        // an update() is pending; more lines wait for the same paint
    QRgb fore_ = qRgb(0, 0, 0);      // the pen of the next lines
    QPoint at_;
};

}  // namespace orvix
