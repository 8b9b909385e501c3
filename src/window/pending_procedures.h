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

// Curves of one block, recomputed and redrawn after the block changed: equaliser band Index
// 0..43, shelving filter Index 0..9, crossover filter Index 0..11.
void RecalcPeqBand(App& app, FrmCtrl& frm, int Index);
void RecalcShelving(App& app, FrmCtrl& frm, int Index);
void RecalcCrossover(App& app, FrmCtrl& frm, int Index);

// Graph views: view option Index = 3o + m (output o 0..5, mode m 0..2), and the "View Out" check
// box w (0..4) on the tab of output t (0..5).
void SelectViewMode(App& app, FrmCtrl& frm, int Index);
void ShowOverlay(App& app, FrmCtrl& frm, int t, int w);
// The graph view mode of output o (0 "Out only", 1 "Out + InputA", 2 "Out + InputB"); shared by
// all windows. 0 for every output until the view options keep their own.
int ViewMode(const App& app, OutputIndex o);

// Drag of equaliser marker Index 0..43: button and shift as the mouse reports them, x and y the
// mouse position in twips relative to the marker's own top left corner.
void MarkerMouseDown(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);
void MarkerMouseMove(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);
void MarkerMouseUp(App& app, FrmCtrl& frm, int Index, int button, int shift, double x, double y);

} // namespace orvix
