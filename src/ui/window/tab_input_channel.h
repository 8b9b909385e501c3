// The tab of input ch (0 In A, 1 In B).
#pragma once

#include "ui/window/ctrl_controls.h"

class QWidget;

namespace orvix {

QWidget* BuildInputChannelTab(FrmCtrlControls& c, ChannelIndex ch, QWidget* parent);

}  // namespace orvix
