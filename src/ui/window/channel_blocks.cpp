/*
 * Builds the control groups of a channel: dynamics, equaliser, shelving, crossover, routing,
 * delay, gain and graph. The makers create the widgets, store their pointers in the shared
 * FrmCtrlControls arrays and return a group box that has no parent until the caller lays it out.
 * LayOutChannelTab joins gain, delay and graph with a top row the caller has built. No signal is
 * connected and no device value is read here, so the arrays are the link to the code that fills
 * and wires the controls. A second call for the same index would replace the stored pointers.
 */
#include "ui/window/channel_blocks.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/common/index.h"
#include "core/params/conversions.h"
#include "core/window/graph_plot.h"

#include "ui/window/band_marker.h"
#include "ui/window/build_helpers.h"
#include "ui/window/graph_picture.h"
#include "ui/window/up_down.h"

namespace orvix::blocks {

namespace {

constexpr int kNumberWidth = 38;  // a box for "20000" or "-13.2"
constexpr int kSliderMinHeight = 40;
// Width of the gain and delay column beside a channel's graph.
constexpr int kSideColumnWidth = 82;

// Stores the unit label under its Label2 index and hands it back without a parent; the caller must
// put it in a layout.
QLabel* Unit(FrmCtrlControls& c, int i) {
    auto* l = new QLabel(Q(ctrl::Label2Text(i)));
    c.Label2.at(At(i)) = l;
    return l;
}

}  // namespace

// Inputs and outputs share this layout and differ in the threshold's range: the gate's for an
// input, the limiter's for an output. The text boxes start empty.
QGroupBox* Dynamics(FrmCtrlControls& c, ChannelIndex ch) {
    QGroupBox* f = build::Frame(ctrl::DynTitle(ch));
    c.Frame8.at(At(ch)) = f;
    QGridLayout* g = build::Grid(f);
    const int thrMax = IsInputChannel(ch) ? kGateThresholdMax : kLimiterThresholdMax;
    // Entry i of this table, of the two below and of DynCaption describes column i, so they must
    // keep one order. Release comes before attack: column 1 is Slider5 with Text10, column 2 is
    // Slider6 with Text11.
    const int max[3] = {thrMax, kReleaseIndexMax, kAttackIndexMax};
    std::array<QSlider*, kChannelCount>* sliders[3] = {&c.Slider4, &c.Slider5, &c.Slider6};
    std::array<QLineEdit*, kChannelCount>* texts[3] = {&c.Text9, &c.Text10, &c.Text11};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = build::Caption(ctrl::DynCaption[At(i)]);
        c.Label1.at(At(ctrl::DynLabel(ch, i))) = caption;
        QSlider* s = build::VSlider(max[i], kSliderMinHeight);
        sliders[i]->at(At(ch)) = s;
        QLineEdit* t = build::TextBox("", 44);
        texts[i]->at(At(ch)) = t;
        g->addWidget(caption, 0, i);
        g->addWidget(s, 1, i, Qt::AlignHCenter);
        g->addWidget(t, 2, i, Qt::AlignHCenter);
    }
    g->setRowStretch(1, 1);
    return f;
}

// The band arrays run on across the channels, so band i of this channel is stored at FirstBand(ch)
// + i, while its grid column is plain i. From the top, a column holds the gain slider, the gain,
// frequency and width boxes, and the width's up-down.
QGroupBox* Equaliser(FrmCtrlControls& c, ChannelIndex ch) {
    QGroupBox* f = build::Frame(ctrl::kPeqTitle);
    c.Frame5.at(At(ch)) = f;
    QGridLayout* g = build::Grid(f);
    const int first = FirstBand(ch);
    for (int i = 0; i < BandCount(ch); ++i) {
        const int b = first + i;
        QSlider* s = build::VSlider(kPeqGainByteMax, kSliderMinHeight);
        c.Slider2.at(At(b)) = s;
        c.Text3.at(At(b)) = build::TextBox(ctrl::kDesignBandGain, kNumberWidth);
        c.Text4.at(At(b)) = build::TextBox(ctrl::kDesignBandFreq, kNumberWidth);
        c.Text5.at(At(b)) = build::TextBox(ctrl::kDesignBandWidth, kNumberWidth);
        c.UpDown3.at(At(b)) = new UpDown(kBwCodeMax);
        g->addWidget(s, 0, i, Qt::AlignHCenter);
        g->addWidget(c.Text3[At(b)], 1, i);
        g->addWidget(c.Text4[At(b)], 2, i);
        g->addWidget(c.Text5[At(b)], 3, i);
        g->addWidget(c.UpDown3[At(b)], 4, i, Qt::AlignHCenter);
    }
    // The units fill the column after the last band. Row 0 belongs to the sliders, so unit u goes
    // to row u + 1: unit 0 stands beside the gain boxes, unit 3 beside the up-downs.
    for (int u = 0; u < 4; ++u) g->addWidget(Unit(c, ctrl::PeqUnitLabel(ch, u)), u + 1, BandCount(ch));
    g->setRowStretch(0, 1);
    return f;
}

QGroupBox* Shelving(FrmCtrlControls& c, int s) {
    QGroupBox* f = build::Frame(ctrl::ShelfTitle(s));
    c.Frame6.at(At(s)) = f;
    QGridLayout* g = build::Grid(f);
    QSlider* slider = build::VSlider(kShelfGainByteMax, kSliderMinHeight);
    c.Slider3.at(At(s)) = slider;
    c.Text6.at(At(s)) = build::TextBox(ctrl::kDesignShelfGain, kNumberWidth);
    c.Text7.at(At(s)) = build::TextBox(ctrl::kDesignShelfFreq, kNumberWidth);
    // Shelves 0 to 3 belong to inputs and those from 4 on to outputs, which have another list of
    // types and a wider box.
    const bool input = s < 4;
    c.Combo1.at(At(s)) = input ? build::List(ctrl::InputShelfTypeText, 64) : build::List(ctrl::OutputShelfTypeText, 72);
    // The slider spans rows 0 to 3. Row 3 holds nothing else and takes the spare height, so the
    // slider grows while the boxes stay together at the top.
    g->addWidget(slider, 0, 0, 4, 1, Qt::AlignHCenter);
    g->addWidget(c.Text6[At(s)], 0, 1);
    g->addWidget(Unit(c, ctrl::ShelfUnitLabel(s, 0)), 0, 2);
    g->addWidget(c.Text7[At(s)], 1, 1);
    g->addWidget(Unit(c, ctrl::ShelfUnitLabel(s, 1)), 1, 2);
    g->addWidget(c.Combo1[At(s)], 2, 1, 1, 2);
    g->setRowStretch(3, 1);
    return f;
}

QGroupBox* Crossover(FrmCtrlControls& c, int x) {
    QGroupBox* f = build::Frame(ctrl::CrossoverTitle(x));
    c.Frame7.at(At(x)) = f;
    QGridLayout* g = build::Grid(f);
    QLabel* slope = build::Caption(ctrl::CrossoverCaption[0]);
    QLabel* freq = build::Caption(ctrl::CrossoverCaption[1]);
    c.Label1.at(At(ctrl::CrossoverLabel(x, 0))) = slope;
    c.Label1.at(At(ctrl::CrossoverLabel(x, 1))) = freq;
    c.Combo2.at(At(x)) = build::List(ctrl::SlopeText, 100);
    c.Text8.at(At(x)) = build::TextBox(ctrl::kDesignCrossoverFreq, 44);
    // Caption() centres its text; these two stand to the left of their fields and are set back to
    // the left edge.
    slope->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    freq->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(slope, 0, 0);
    g->addWidget(c.Combo2[At(x)], 0, 1);
    g->addWidget(freq, 1, 0);
    g->addWidget(c.Text8[At(x)], 1, 1, Qt::AlignLeft);
    return f;
}

QGroupBox* Routing(FrmCtrlControls& c, OutputIndex o) {
    QGroupBox* f = build::Frame(ctrl::kRoutingTitle);
    c.Frame9.at(At(o)) = f;
    QGridLayout* g = build::Grid(f);
    c.Combo3.at(At(o)) = build::List(ctrl::RoutingText, 66);
    g->addWidget(c.Combo3[At(o)], 0, 0);
    // The empty row below takes the spare height and keeps the list at the top.
    g->setRowStretch(1, 1);
    return f;
}

QGroupBox* Delay(FrmCtrlControls& c, int k, std::string_view title) {
    QGroupBox* f = build::Frame(title);
    c.Frame3.at(At(k)) = f;
    QGridLayout* g = build::Grid(f);
    c.Text2.at(At(k)) = build::TextBox(ctrl::kDesignDelay, 72);
    // The numbering runs against the layout: UpDown2 is the coarse step on the left, UpDown1 the
    // fine one on the right beside its caption.
    c.UpDown2.at(At(k)) = new UpDown(kDelayCoarseMax);
    c.UpDown1.at(At(k)) = new UpDown(kDelayFineMax);
    c.Label3.at(At(k)) = new QLabel(Q(ctrl::kFineCaption));
    g->addWidget(c.Text2[At(k)], 0, 0, 1, 3);
    g->addWidget(c.UpDown2[At(k)], 1, 0, Qt::AlignLeft);
    g->addWidget(c.Label3[At(k)], 1, 1, Qt::AlignRight);
    g->addWidget(c.UpDown1[At(k)], 1, 2, Qt::AlignRight);
    return f;
}

// Makes and stores the gain controls but lays out just the phase box's inside, so that the caller
// can arrange the parts its own way. The caller must place all five returned widgets, which have
// no parent yet.
GainControls MakeGain(FrmCtrlControls& c, int k) {
    QSlider* s = build::VSlider(kGainByteMax, kSliderMinHeight);
    c.Slider1.at(At(k)) = s;
    c.Text1.at(At(k)) = build::TextBox("", kNumberWidth);
    auto* mute = new QPushButton(Q(ctrl::kMuteButton));
    mute->setCheckable(true);
    mute->setFixedSize(46, 20);
    c.Check1.at(At(k)) = mute;
    QGroupBox* phase = build::Frame(ctrl::kPhaseTitle);
    c.Frame2.at(At(k)) = phase;
    c.Check2.at(At(k)) = new QCheckBox(Q(ctrl::kPhaseCheck));
    QGridLayout* pg = build::Grid(phase);
    pg->addWidget(c.Check2[At(k)], 0, 0);
    return {s, c.Text1[At(k)], Unit(c, ctrl::GainUnitLabel(k)), mute, phase};
}

QGroupBox* Gain(FrmCtrlControls& c, int k) {
    QGroupBox* f = build::Frame(ctrl::kGainTitle);
    c.Frame1.at(At(k)) = f;
    const GainControls g = MakeGain(c, k);
    QGridLayout* grid = build::Grid(f);
    // The slider spans the rows of the text, the mute button and the stretching row 2; the phase
    // box lies below, across both columns.
    grid->addWidget(g.slider, 0, 0, 3, 1, Qt::AlignHCenter);
    auto* text = new QHBoxLayout;
    text->setSpacing(build::kSpacing);
    text->addWidget(g.text);
    text->addWidget(g.unit);
    grid->addLayout(text, 0, 1);
    grid->addWidget(g.mute, 1, 1, Qt::AlignLeft);
    grid->addWidget(g.phase, 3, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return f;
}

QGroupBox* Graph(FrmCtrlControls& c, ChannelIndex ch) {
    QGroupBox* f = build::Frame("");
    c.Frame10.at(At(ch)) = f;
    auto* picture = new GraphPicture;
    c.Picture1.at(At(ch)) = picture;
    const int first = FirstBand(ch);
    for (int i = 0; i < BandCount(ch); ++i) {
        // As a child of the picture, outside any layout, the marker is placed in the picture's own
        // coordinates. Its number restarts at 1 in every channel, though its Label5 index runs on.
        auto* marker = new BandMarker(QString::number(i + 1), picture);
        marker->hide();  // "Show cursor" shows them
        c.Label5.at(At(first + i)) = marker;
    }

    // The dB marks stand beside the picture at the heights of their levels.
    auto* scale = new QWidget;
    scale->setFixedSize(20, GraphPicture::kHeightPx);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(Q(ctrl::Label4Text(ctrl::DbScaleLabel(ch, i))), scale);
        QFont font = l->font();
        font.setPixelSize(10);
        l->setFont(font);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The marks go down from 30 dB in steps of 10: i = 3 is 0 dB, i = 6 is -30 dB. The eighth,
        // -40 dB, is hidden below but still stored in Label4.
        const double db = 30 - 10 * i;
        const int y = static_cast<int>(LevelY(db));
        // A mark is 12 pixels high and centred on its level. The clamp keeps the outer ones whole:
        // a level at y = 2 would start at -4 and is put at 0.
        l->setGeometry(0, std::clamp(y - 6, 0, GraphPicture::kHeightPx - 12), 19, 12);
        if (i == 7) l->hide();
        c.Label4.at(At(ctrl::DbScaleLabel(ch, i))) = l;
    }

    c.Check3.at(At(ch)) = new QCheckBox(Q(ctrl::kShowCursor));
    c.Command1.at(At(ch)) = new QPushButton(Q(ctrl::FlatButtonText(ch)));
    c.Command1[At(ch)]->setFixedHeight(20);

    QGridLayout* g = build::Grid(f);
    g->addWidget(scale, 0, 0);
    g->addWidget(picture, 0, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(c.Check3[At(ch)]);
    row->addWidget(c.Command1[At(ch)]);
    if (!IsInputChannel(ch)) {
        // Outputs follow the two inputs, and each has three view options in a row: channel 2 is
        // output 0 with options 0 to 2, channel 3 is output 1 with options 3 to 5. Sharing this
        // frame as parent makes the three exclude one another, apart from other channels' options.
        const OutputIndex o = ch - 2;
        for (int m = 0; m < 3; ++m) {
            auto* opt = new QRadioButton(Q(ctrl::ViewOptionText[At(m)]));
            c.Option2.at(At(3 * o + m)) = opt;
            row->addWidget(opt);
        }
    }
    row->addStretch(1);
    row->addWidget(Unit(c, ctrl::GraphUnitLabel(ch)));
    g->addLayout(row, 1, 1);
    if (!IsInputChannel(ch)) {
        const OutputIndex t = ch - 2;
        // Position w picks both the array and the caption from ViewOutCaption, so the order here
        // must match the captions.
        std::array<std::array<QCheckBox*, kOutputCount>*, ctrl::kOverlayChecks> checks = {
            &c.Check4, &c.Check5, &c.Check6, &c.Check7, &c.Check8};
        auto* overlays = new QHBoxLayout;
        overlays->setSpacing(8);
        for (int w = 0; w < ctrl::kOverlayChecks; ++w) {
            auto* box = new QCheckBox(QString::fromStdString(ctrl::ViewOutCaption(t, w)));
            checks[At(w)]->at(At(t)) = box;
            overlays->addWidget(box);
        }
        overlays->addStretch(1);
        g->addLayout(overlays, 2, 1);
    }
    return f;
}

void LayOutChannelTab(FrmCtrlControls& c, ChannelIndex ch, QGridLayout& g, QLayout* top) {
    auto* gainDelay = new QVBoxLayout;
    gainDelay->setSpacing(4);
    // Gain and delay on a channel's tab use the indexes from kChannelCount up, whereas the graph
    // uses ch itself. Dropping the offset would store these controls in the wrong entries.
    QGroupBox* gain = Gain(c, ch + kChannelCount);
    QGroupBox* delay = Delay(c, ch + kChannelCount, ctrl::kDelayTitle);
    gain->setFixedWidth(kSideColumnWidth);
    delay->setFixedWidth(kSideColumnWidth);
    gainDelay->addWidget(gain, 1);
    gainDelay->addWidget(delay);

    g.addLayout(top, 0, 0, 1, 2);
    g.addLayout(gainDelay, 1, 0);
    g.addWidget(Graph(c, ch), 1, 1);
    // Spare height goes to the top row, where the sliders can use it, rather than to the graph's
    // row.
    g.setRowStretch(0, 1);
}

}  // namespace orvix::blocks
