// The "Gains" tab: per channel its gain, mute, phase and level meter, then the master gain and
// the input source.
#pragma once

#include "ui/window/ctrl_controls.h"

class QWidget;

namespace orvix {

QWidget* BuildGainsTab(FrmCtrlControls& c, QWidget* parent);

}  // namespace orvix
