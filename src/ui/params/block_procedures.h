// The block procedures: each reads its controls of the current control window, stores the value in
// DevRec and DevImage of the window's device, writes its texts and summary, and sends its request.
// `frm` is CtrlWin(CurrentWindow); the device is WinTab(CurrentWindow).DevSlot. None reads Loading:
// each stores and sends on every call. SetMute, SetPhase and SetDelay raise it around their write of
// the other control set, so that the mirrored control's event sends nothing. After SendCommand has
// reported a failure (and so closed the window) a procedure writes nothing more to the closed window
// and sends nothing more.
#pragma once

#include "core/common/types.h"

namespace orvix {

class App;
class FrmCtrl;

// Input source and routing.
void SetInputSource(App& app, FrmCtrl& frm);
void SetRouting(App& app, FrmCtrl& frm, int Index);  // OutputIndex 0..5

// Noise gate (inputs) and limiter (outputs) of channel Index 0..7.
void SetDynThreshold(App& app, FrmCtrl& frm, int Index);
void SetDynRelease(App& app, FrmCtrl& frm, int Index);
void SetDynAttack(App& app, FrmCtrl& frm, int Index);

// Crossover filter Index 0..11.
void SetCrossover(App& app, FrmCtrl& frm, int Index);

// Equaliser band Index 0..43, shelving filter Index 0..9, flat equaliser and markers of channel 0..7.
void SetPeqBand(App& app, FrmCtrl& frm, int Index);
void SetShelving(App& app, FrmCtrl& frm, int Index);
void FlatPeq(App& app, FrmCtrl& frm, int Index);
void ShowBandCursors(App& app, FrmCtrl& frm, int Index);

// Gain of doubled control Index 0..15, and the master gain.
void SetGain(App& app, FrmCtrl& frm, int Index);
void SetMasterGain(App& app, FrmCtrl& frm);

// Mute and phase of doubled control Index 0..15.
void SetMute(App& app, FrmCtrl& frm, int Index);
void SetPhase(App& app, FrmCtrl& frm, int Index);

// Delay of doubled control Index 0..15, and the delay display unit (0 time, 1 metres).
void SetDelay(App& app, FrmCtrl& frm, int Index);
void SetDelayUnits(App& app, FrmCtrl& frm, int Index);

// The output names of the window's device, sent and shown.
void ApplyChannelNames(App& app, FrmCtrl& frm);

}  // namespace orvix
