// Procedures of the parameter, graph, meter, preset and lock modules that the control window
// calls. Until those modules provide them, each one here does nothing.
#pragma once

#include "common/types.h"

namespace orvix {

class App;
class FrmCtrl;

// Called by the window's load, in this order: fill every control from the device's image,
// redraw each channel's graph, and enable or disable what the device's lock allows.
void ApplyPreset(App& app, FrmCtrl& frm);
void RedrawChannel(App& app, FrmCtrl& frm, ChannelIndex ch);
void ApplyLockState(App& app, FrmCtrl& frm);

// One tick of the window's meter timer.
void PollMeters(App& app, FrmCtrl& frm);

// The toolbar buttons other than "Unconnect device".
void LoadPresetFromPC(App& app, FrmCtrl& frm);
void SavePresetToPC(App& app, FrmCtrl& frm);
void ShowFrmStore(App& app, FrmCtrl& frm);
void ShowFrmRead(App& app, FrmCtrl& frm);
void ShowFrmPassword(App& app, FrmCtrl& frm);
void ShowFrmEditLabel(App& app, FrmCtrl& frm);
void ShowFrmCopyIn(App& app, FrmCtrl& frm);
void ShowFrmCopyOut(App& app, FrmCtrl& frm);

} // namespace orvix
