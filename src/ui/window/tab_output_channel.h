// The tab of output channel ch (2..7 for Out 1..Out 6).
#pragma once

#include "ui/window/ctrl_controls.h"

class QWidget;

namespace orvix {

QWidget* BuildOutputChannelTab(FrmCtrlControls& c, ChannelIndex ch, QWidget* parent);

}  // namespace orvix
