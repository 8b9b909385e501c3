// Filling a control window from its device's parameter image: every block's controls are written
// from the image and the block's procedure then runs as after a user's change, storing DevRec and
// DevImage and sending the block. The kind of fill decides the traffic and the drawing:
//   window load   nothing sent, nothing drawn until the eight graphs are redrawn after it;
//                 mutes from the live register
//   device read   the same, mutes from the preset
//   file load     every block sent and drawn, framed by CmdLoadBracket 0 and 1 when the device's
//                 StatusBit2 is set
// The tab selected before is selected again at the end. A failed request closes the window; the
// fill then stops at once and touches the window no more.
#pragma once

#include "core/params/apply_values.h"

namespace orvix {

class App;
class FrmCtrl;

// `frm` is CtrlWin(CurrentWindow); the device is WinTab(CurrentWindow).DevSlot. The fill flags
// are raised for the apply only (FillScope). False when the window is closed afterwards or the
// apply stopped on an error; whatever it had applied (and sent) until then stays.
bool ApplyPreset(App& app, FrmCtrl& frm, apply::FillVariant kind);

}  // namespace orvix
