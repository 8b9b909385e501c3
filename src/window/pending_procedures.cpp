#include "window/pending_procedures.h"

namespace orvix {

void ApplyPreset(App&, FrmCtrl&) {}
void RedrawChannel(App&, FrmCtrl&, ChannelIndex) {}
void ApplyLockState(App&, FrmCtrl&) {}
void PollMeters(App&, FrmCtrl&) {}
void LoadPresetFromPC(App&, FrmCtrl&) {}
void SavePresetToPC(App&, FrmCtrl&) {}
void ShowFrmStore(App&, FrmCtrl&) {}
void ShowFrmRead(App&, FrmCtrl&) {}
void ShowFrmPassword(App&, FrmCtrl&) {}
void ShowFrmCopyIn(App&, FrmCtrl&) {}
void ShowFrmCopyOut(App&, FrmCtrl&) {}
void RecalcPeqBand(App&, FrmCtrl&, int) {}
void RecalcShelving(App&, FrmCtrl&, int) {}
void RecalcCrossover(App&, FrmCtrl&, int) {}
void SelectViewMode(App&, FrmCtrl&, int) {}
void ShowOverlay(App&, FrmCtrl&, int, int) {}
int ViewMode(const App&, OutputIndex) { return 0; }
void MarkerMouseDown(App&, FrmCtrl&, int, int, int, double, double) {}
void MarkerMouseMove(App&, FrmCtrl&, int, int, int, double, double) {}
void MarkerMouseUp(App&, FrmCtrl&, int, int, int, double, double) {}

} // namespace orvix
