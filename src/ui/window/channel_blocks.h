// The blocks the two kinds of channel tab share: dynamics, equaliser, shelving, crossover,
// routing, gain, delay and graph. Each maker creates its block's controls, stores them in their
// arrays and returns the block's frame (or the bare controls, where two tabs lay them out apart).
#pragma once

#include "ui/window/ctrl_controls.h"

class QGridLayout;
class QGroupBox;
class QLayout;
class QWidget;

namespace orvix::blocks {

QGroupBox* Dynamics(FrmCtrlControls& c, ChannelIndex ch);
QGroupBox* Equaliser(FrmCtrlControls& c, ChannelIndex ch);
QGroupBox* Shelving(FrmCtrlControls& c, int s);
QGroupBox* Crossover(FrmCtrlControls& c, int x);
QGroupBox* Routing(FrmCtrlControls& c, OutputIndex o);
// Frame3[k] with the delay text, the coarse and fine up-downs and "Fine".
QGroupBox* Delay(FrmCtrlControls& c, int k, std::string_view title);
// Frame10[ch]: the dB scale, Picture1[ch] with the band markers, "Show cursor", the flat button,
// and on an output the view options and overlay checks.
QGroupBox* Graph(FrmCtrlControls& c, ChannelIndex ch);

// The gain controls of set k: Slider1, Text1 with its "dB", the mute button Check1 and the phase
// frame Frame2 with Check2; the caller lays them out.
struct GainControls {
    QWidget* slider;
    QWidget* text;
    QWidget* unit;
    QWidget* mute;
    QWidget* phase;
};
GainControls MakeGain(FrmCtrlControls& c, int k);
// Frame1[k] "Gain" of a channel tab (k = ch + 8).
QGroupBox* Gain(FrmCtrlControls& c, int k);

// Completes the grid g of channel ch's tab: `top`, the channel's blocks in signal order, across the
// first row, and below it the gain and delay column (set ch + 8) beside the channel's graph.
void LayOutChannelTab(FrmCtrlControls& c, ChannelIndex ch, QGridLayout& g, QLayout* top);

}  // namespace orvix::blocks
