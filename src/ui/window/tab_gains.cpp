/*
 * Builds the page as one row: a strip per channel, then a column with the master strip above the
 * input source. Each strip is a frame whose layout takes over the controls made for it, so Qt's
 * parent tree owns them. The pointers are also stored in c, with indexes worked out from the
 * channel, which is how the rest of the window finds them.
 */
#include "ui/window/tab_gains.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include "core/common/index.h"
#include "core/params/conversions.h"

#include "ui/window/build_helpers.h"
#include "ui/window/channel_blocks.h"
#include "ui/window/lamp_shape.h"

namespace orvix {

namespace {

// Frame11[ch]: six lamps, the top one (Clip) first.
QGroupBox* Meter(FrmCtrlControls& c, ChannelIndex ch) {
    QGroupBox* f = build::Frame("");
    c.Frame11.at(At(ch)) = f;
    QGridLayout* g = build::Grid(f);
    g->setContentsMargins(2, 2, 2, 2);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(3);
    // k counts the lamps from the bottom: with six lamps, k = 5 goes to row 0 and k = 0 to row 5.
    for (int k = ctrl::kLampsPerChannel - 1; k >= 0; --k) {
        const int row = ctrl::kLampsPerChannel - 1 - k;
        auto* lamp = new LampShape;
        c.Shape1.at(At(ctrl::Lamp(ch, k))) = lamp;
        auto* caption = new QLabel(Q(ctrl::LampCaption(ch, k)));
        QFont font = caption->font();
        font.setPixelSize(10);
        caption->setFont(font);
        c.Label4.at(At(ctrl::LampLabel(ch, k))) = caption;
        g->addWidget(lamp, row, 0);
        g->addWidget(caption, row, 1);
    }
    return f;
}

QGroupBox* Channel(FrmCtrlControls& c, ChannelIndex ch) {
    QGroupBox* f = build::Frame(ctrl::ChannelCaption[At(ch)]);
    // Eight strips of 73, the master's 66, eight gaps of 4 and two margins of 4 make the row at
    // least 690 pixels wide.
    f->setFixedWidth(73);
    c.Frame1.at(At(ch)) = f;
    const blocks::GainControls gain = blocks::MakeGain(c, ch);
    auto* v = new QVBoxLayout(f);
    v->setSpacing(4);
    v->setContentsMargins(2, build::kMargin, 2, build::kMargin);
    v->addWidget(Meter(c, ch));
    // The stretch of 1 gives the slider the height that the other rows leave.
    v->addWidget(gain.slider, 1, Qt::AlignHCenter);
    auto* text = new QHBoxLayout;
    text->setSpacing(build::kSpacing);
    text->addWidget(gain.text);
    text->addWidget(gain.unit);
    // Until this call the row has no parent widget; adding it to v makes the text box and unit
    // label children of the frame.
    v->addLayout(text);
    v->addWidget(gain.mute, 0, Qt::AlignHCenter);
    v->addWidget(gain.phase);
    return f;
}

QGroupBox* Master(FrmCtrlControls& c) {
    QGroupBox* f = build::Frame(ctrl::kMasterTitle);
    f->setFixedWidth(66);
    // Index 16 lies past the channels' 0..7; the overview diagram's frame uses 17.
    c.Frame1.at(16) = f;
    c.Slider100 = build::VSlider(kGainByteMax, 60);
    c.Text100 = build::TextBox("", 36);
    auto* unit = new QLabel(Q(ctrl::Label2Text(ctrl::kMasterUnitLabel)));
    c.Label2.at(ctrl::kMasterUnitLabel) = unit;
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(build::kMargin, build::kMargin, build::kMargin, build::kMargin);
    v->addWidget(c.Slider100, 1, Qt::AlignHCenter);
    auto* text = new QHBoxLayout;
    text->setSpacing(build::kSpacing);
    text->addWidget(c.Text100);
    text->addWidget(unit);
    v->addLayout(text);
    return f;
}

}  // namespace

QWidget* BuildGainsTab(FrmCtrlControls& c, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(4);
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) h->addWidget(Channel(c, ch));

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    // Only the master stretches, so the input source stays at the bottom of the column.
    right->addWidget(Master(c), 1);
    c.Label6 = new QLabel(Q(ctrl::kSelectInput));
    c.Combo4 = build::List(ctrl::InputSourceText, 66);
    right->addWidget(c.Label6);
    right->addWidget(c.Combo4);
    h->addLayout(right);
    return page;
}

}  // namespace orvix
