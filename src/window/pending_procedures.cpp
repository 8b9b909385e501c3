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
void ShowFrmEditLabel(App&, FrmCtrl&) {}
void ShowFrmCopyIn(App&, FrmCtrl&) {}
void ShowFrmCopyOut(App&, FrmCtrl&) {}

} // namespace orvix
