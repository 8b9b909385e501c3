// The "Delays" tab: the delay of every channel, the delay units, and a diagram of which input
// feeds which output.
#pragma once

#include "ui/window/ctrl_controls.h"

class QWidget;

namespace orvix {

QWidget* BuildDelaysTab(FrmCtrlControls& c, QWidget* parent);

}  // namespace orvix
