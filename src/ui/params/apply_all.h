// Filling a control window from its device's parameter image: every block's controls are written
// from the image and the block's procedure then runs as after a user's change, storing DevRec and
// DevImage and sending the block. The callers choose the variant and the traffic through flags:
//   window load   ApplyAllBusy, NoRedraw 1            nothing sent, mutes from the live register
//   device read   FillFromRead, FillFromFile, ApplyAllBusy, NoRedraw 1   nothing sent
//   file load     FillFromFile                        every block sent, framed by CmdLoadBracket
//                                                     0 and 1 when the device's StatusBit2 is set
// The tab selected before is selected again at the end. A failed request closes the window; the
// fill then stops at once and touches the window no more.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

// `frm` is CtrlWin(CurrentWindow); the device is WinTab(CurrentWindow).DevSlot.
void ApplyPreset(App& app, FrmCtrl& frm);

} // namespace orvix
