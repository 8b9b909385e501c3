/*
 * Builds a page that has no layout of its own: lines and frames are placed from the pixel
 * constants below. One stroke leaves each input and fans out into a line per output, and an
 * output's two lines meet again before a last stroke into its frame. The controls are stored in c,
 * while Qt's parent tree owns them. The lines are created before the frames and so lie below them.
 */
#include "ui/window/tab_delays.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>

#include "core/common/index.h"

#include "ui/window/build_helpers.h"
#include "ui/window/channel_blocks.h"
#include "ui/window/line_shape.h"

namespace orvix {

namespace {

// Placement in pixels: the inputs on the left, the outputs in a column on the right, the lines
// between them.
constexpr int kFrameW = 112, kFrameH = 62;
constexpr int kInputX = 24, kOutputX = 580;
constexpr int kOutputPitch = 72, kTop = 6;
constexpr int kInputJoinX = 240;   // where the lines from an input fan out
constexpr int kOutputJoinX = 480;  // where the lines into an output meet

constexpr int OutputTop(OutputIndex o) { return kTop + kOutputPitch * o; }
constexpr int CentreY(int top) { return top + kFrameH / 2; }
// In numbers, 78 - 31 + 6 = 53 and 294 - 31 + 6 = 269, which puts the inputs' centre lines at 84
// and 300.
constexpr int kInputTop[2] = {OutputTop(1) - kFrameH / 2 + 6, OutputTop(4) - kFrameH / 2 + 6};

}  // namespace

QWidget* BuildDelaysTab(FrmCtrlControls& c, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setMinimumSize(kOutputX + kFrameW + 6, OutputTop(kOutputCount - 1) + kFrameH + 6);

    const QColor ink(60, 60, 60);
    const int inY[2] = {CentreY(kInputTop[0]), CentreY(kInputTop[1])};
    c.Line3 = new LineShape(page, ink);
    c.Line3->SetLine({kInputX + kFrameW, inY[0]}, {kInputJoinX, inY[0]});
    c.Line4 = new LineShape(page, ink);
    c.Line4->SetLine({kInputX + kFrameW, inY[1]}, {kInputJoinX, inY[1]});
    for (OutputIndex o = 0; o < kOutputCount; ++o) {
        const int y = CentreY(OutputTop(o));
        c.Line1.at(At(o)) = new LineShape(page, ink);
        c.Line1[At(o)]->SetLine({kInputJoinX, inY[0]}, {kOutputJoinX, y});
        c.Line2.at(At(o)) = new LineShape(page, ink);
        c.Line2[At(o)]->SetLine({kInputJoinX, inY[1]}, {kOutputJoinX, y});
        c.Line5.at(At(o)) = new LineShape(page, ink);
        c.Line5[At(o)]->SetLine({kOutputJoinX, y}, {kOutputX, y});
    }

    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        QGroupBox* f = blocks::Delay(c, ch, ctrl::ChannelCaption[At(ch)]);
        f->setParent(page);
        f->setFixedSize(kFrameW, kFrameH);
        // Channels 0 and 1 are the inputs, so channel 7 is output 5 with its top at 6 + 72 * 5 =
        // 366.
        if (IsInputChannel(ch))
            f->move(kInputX, kInputTop[ch]);
        else
            f->move(kOutputX, OutputTop(ch - 2));
    }

    c.Frame4 = build::Frame(ctrl::kUnitsTitle);
    c.Frame4->setParent(page);
    auto* units = new QHBoxLayout(c.Frame4);
    units->setContentsMargins(build::kMargin, build::kMargin, build::kMargin, build::kMargin);
    for (int i = 0; i < 2; ++i) {
        c.Option1.at(At(i)) = new QRadioButton(Q(ctrl::UnitsOptionText[At(i)]));
        // The layout makes both buttons children of Frame4, and radio buttons under one parent
        // exclude each other.
        units->addWidget(c.Option1[At(i)]);
    }
    // The bottom edge lines up with the last output's frame: the top is 366 + 62 - 44 = 384, the
    // bottom 428.
    c.Frame4->setGeometry(kInputX, OutputTop(kOutputCount - 1) + kFrameH - 44, kFrameW + 20, 44);
    return page;
}

}  // namespace orvix
