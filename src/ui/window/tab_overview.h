// The "Overview" tab: the block diagram of the device (Frame1[17]) from the two inputs through
// their blocks and the routing to the six outputs and their blocks.
#pragma once

#include "ui/window/ctrl_controls.h"

class QWidget;

namespace orvix {

QWidget* BuildOverviewTab(FrmCtrlControls& c, QWidget* parent);

}  // namespace orvix
