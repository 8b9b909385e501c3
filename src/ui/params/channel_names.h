// The names of a control window's channels: what the window shows, and applying new ones.
#pragma once

#include "core/params/channel_name_text.h"

namespace orvix {

class App;
class FrmCtrl;

// The names the window shows now: the captions of its overview channel labels (Label300).
ChannelNames ShownChannelNames(const FrmCtrl& frm);

// Puts `names` into the current window (overview labels, the "Gains" and "Delays" frames, the
// channel tabs, the view options and "View Out" boxes), keeps them in ChanName and sends each
// output's name, centred in six characters, to the device. A failed request stops it there.
// The two-argument ApplyChannelNames of block_procedures.h applies ShownChannelNames(frm).
void ApplyChannelNames(App& app, FrmCtrl& frm, const ChannelNames& names);

}  // namespace orvix
