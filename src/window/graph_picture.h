// The response graph of one channel: a picture with the frequency and level grid as its
// background and a drawing surface on top. Curves are drawn as chains of straight segments
// (MoveToEx, LineTo) in the surface's pixels: x 0 at 20 Hz to 575 at 20 kHz, y 95.4 at 0 dB and
// 191/60 pixels per dB. Clear() wipes the surface and leaves the background.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>

class QPainter;

namespace orvix {

class GraphPicture : public QWidget {
    Q_OBJECT
public:
    // 8655 x 2895 twips: the band markers' centres cover the whole picture.
    static constexpr int kWidthPx = 577;
    static constexpr int kHeightPx = 193;
    static constexpr double kZeroDbY = 95.4;
    static constexpr double kPxPerDb = 191.0 / 60.0;

    explicit GraphPicture(QWidget* parent = nullptr);
    ~GraphPicture() override;

    void Clear();
    void SetForeColor(const QColor& c) { fore_ = c; }
    void MoveToEx(int x, int y) { at_ = QPoint(x, y); }
    void LineTo(int x, int y);
    const QImage& Surface() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static QImage Background();

    // Segments of one curve are drawn through one painter, kept open until the surface is shown,
    // read or cleared.
    void EndDrawing() const;

    QImage surface_;
    mutable std::unique_ptr<QPainter> painter_;
    QColor fore_ = Qt::black;
    QPoint at_;
};

} // namespace orvix
