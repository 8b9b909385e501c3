// The System Lock as the windows show it: while the device of the current control window is
// locked, its editing controls and the Edit Names dialog's boxes are disabled.
#pragma once

namespace orvix {

class App;
class FrmCtrl;
class FrmEditLabel;

// Enables or disables the editing frames, the Flat buttons, the input source list and the toolbar
// buttons 0..3 and 7..9 of `frm` (CtrlWin(CurrentWindow)) after the lock state of its device.
// "Password" and "Unconnect device", the tabs and the delay units stay as they are; nothing is
// sent and no parameter is read or written.
void ApplyLockState(App& app, FrmCtrl& frm);

// The same for the Edit Names dialog, which is built afresh at each opening: its eight name boxes
// and its "OK".
void ApplyLockStateToNames(App& app, FrmEditLabel& dialog);

}  // namespace orvix
