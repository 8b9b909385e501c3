// The toolbar's "Load Preset from PC" and "Save Preset to PC": the current control window's
// device image to and from a preset file chosen in the file dialog (App::fileChooser, or the Qt
// dialog when none is set). A load then applies the preset to the window and sends it.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

void LoadPresetFromPC(App& app, FrmCtrl& frm);
void SavePresetToPC(App& app, FrmCtrl& frm);

}  // namespace orvix
