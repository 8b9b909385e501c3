#include "ui/window/tab_overview.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

#include "core/common/index.h"

#include "ui/window/build_helpers.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"

namespace orvix {

namespace {

// Placement in pixels inside the diagram. A row is a chain of boxes joined by short strokes.
constexpr int kBoxW = 37, kBoxH = 20, kPitch = 41;
constexpr int kSourceX = 6, kSourceW = 46;                 // Label400
constexpr int kInNameX = 58;                               // Label300 of an input
constexpr int kInBlocksX = 104;                            // first block of an input row
constexpr int kFanX = 356;                                 // where an input's routing lines start
constexpr int kSumX = 424, kSumW = 16;                     // Label200
constexpr int kOutBlocksX = 446;                           // first block of an output row
constexpr int OutY(OutputIndex o) { return 36 + 66 * o; }  // centre of output row o
constexpr int kInY[2] = {101, 301};                        // centres of the In A and In B rows

// Blocks of an input row after its name, and of an output row after its "+", in signal order.
constexpr int kInputBlocks[2][6] = {{40, 2, 1, 3, 4, 0}, {41, 7, 6, 8, 9, 5}};
constexpr int kOutputBlocks[5] = {2, 0, 3, 1, 4};  // Limiter, X-over, Gain, Delay, Phase

ClickLabel* Box(QWidget* parent, std::string_view text, QRect r, bool name = false) {
    auto* l = new ClickLabel(Q(text), parent);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, name ? QColor(255, 250, 225) : QColor(232, 240, 255));
    l->setPalette(pal);
    QFont f = l->font();
    f.setPixelSize(10);
    f.setBold(name);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QRect BoxAt(int x, int cy, int w = kBoxW) { return {x, cy - kBoxH / 2, w, kBoxH}; }

LineShape* Stroke(QWidget* parent, QPoint a, QPoint b, QColor ink = QColor(60, 60, 60), int width = 1) {
    auto* line = new LineShape(parent, ink, width);
    line->SetLine(a, b);
    return line;
}

// The two strokes of the mute cross over a channel name.
void MuteCross(FrmCtrlControls& c, QWidget* parent, ChannelIndex ch, QRect r) {
    const QColor red(220, 0, 0);
    c.Line6.at(At(ch)) = Stroke(parent, r.topLeft(), r.bottomRight(), red, 2);
    c.Line7.at(At(ch)) = Stroke(parent, r.bottomLeft(), r.topRight(), red, 2);
    c.Line6[At(ch)]->hide();
    c.Line7[At(ch)]->hide();
}

void InputRow(FrmCtrlControls& c, QWidget* d, ChannelIndex ch) {
    const int y = kInY[ch];
    std::array<QRect, 8> boxes{};
    boxes[0] = BoxAt(kSourceX, y, kSourceW);
    c.Label400.at(At(ch)) = Box(d, ctrl::DesignInputLabel[At(ch)], boxes[0]);
    boxes[1] = BoxAt(kInNameX, y);
    c.Label300.at(At(ch)) = Box(d, ctrl::OverviewChannelName[At(ch)], boxes[1], true);
    for (int j = 0; j < 6; ++j) {
        const int i = kInputBlocks[ch][j];
        boxes[At(j + 2)] = BoxAt(kInBlocksX + kPitch * j, y);
        c.Label100.at(At(i)) = Box(d, ctrl::Label100Text(i), boxes[At(j + 2)]);
    }
    for (int j = 0; j < 7; ++j)
        c.Line100.at(At(7 * ch + j)) = Stroke(d, {boxes[At(j)].right() + 1, y}, {boxes[At(j + 1)].left() - 1, y});
    c.Line100.at(At(16 + ch)) = Stroke(d, {boxes[7].right() + 1, y}, {kFanX, y});
    MuteCross(c, d, ch, boxes[1]);
}

void OutputRow(FrmCtrlControls& c, QWidget* d, OutputIndex o) {
    const int y = OutY(o);
    const int k = o + 1;
    const ChannelIndex ch = o + 2;
    std::array<QRect, 7> boxes{};
    boxes[0] = QRect(kSumX, y - kSumW / 2, kSumW, kSumW);
    c.Label200.at(At(o)) = Box(d, ctrl::kSumPoint, boxes[0]);
    for (int j = 0; j < 5; ++j) {
        const int i = ctrl::OutputBlockLabel(k, kOutputBlocks[j]);
        boxes[At(j + 1)] = BoxAt(kOutBlocksX + kPitch * j, y);
        c.Label100.at(At(i)) = Box(d, ctrl::Label100Text(i), boxes[At(j + 1)]);
    }
    boxes[6] = BoxAt(kOutBlocksX + kPitch * 5, y);
    c.Label300.at(At(ch)) = Box(d, ctrl::OverviewChannelName[At(ch)], boxes[6], true);
    for (int j = 0; j < 6; ++j)
        c.Line300.at(At(6 * o + j)) = Stroke(d, {boxes[At(j)].right() + 1, y}, {boxes[At(j + 1)].left() - 1, y});
    const QColor inA(200, 40, 40), inB(40, 40, 200);
    c.Line1000.at(At(o)) = Stroke(d, {kFanX, kInY[0]}, {kSumX - 1, y}, inA);
    c.Line1100.at(At(o)) = Stroke(d, {kFanX, kInY[1]}, {kSumX - 1, y}, inB);
    MuteCross(c, d, ch, boxes[6]);
}

}  // namespace

QWidget* BuildOverviewTab(FrmCtrlControls& c, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    QGroupBox* d = build::Frame("");
    c.Frame1.at(17) = d;
    d->setMinimumSize(kOutBlocksX + kPitch * 5 + kBoxW + 6, OutY(kOutputCount - 1) + 30);
    v->addWidget(d);
    // Routing lines first, so that the boxes lie over their ends.
    for (OutputIndex o = 0; o < kOutputCount; ++o) OutputRow(c, d, o);
    for (ChannelIndex ch = 0; ch < 2; ++ch) InputRow(c, d, ch);
    for (auto* l : c.Label300) l->raise();
    for (auto* l : c.Line6) l->raise();
    for (auto* l : c.Line7) l->raise();
    return page;
}

}  // namespace orvix
