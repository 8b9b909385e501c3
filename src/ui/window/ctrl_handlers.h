// The event handlers of the control window's controls, named after the control and its event.
// Each receives the index of the control that raised the event and works on `frm`, the current
// window (CtrlWin(CurrentWindow)), through the block and graph procedures. A guarded handler does
// nothing while Loading is set. A handler stops once a procedure's failed exchange has closed the
// window. The KeyPress handlers return the character code the text box then takes (0: none), as
// the entry rules of window/entry_rules.h decide.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

void SSTab1_Click(App& app, FrmCtrl& frm);  // the tab has changed
void Check3_Click(App& app, FrmCtrl& frm, int Index);
void Combo4_Click(App& app, FrmCtrl& frm);  // guarded
void Command1_Click(App& app, FrmCtrl& frm, int Index);
void Combo3_Click(App& app, FrmCtrl& frm, int Index);
void Option2_Click(App& app, FrmCtrl& frm, int Index);
void Slider4_Scroll(App& app, FrmCtrl& frm, int Index);
void Slider5_Scroll(App& app, FrmCtrl& frm, int Index);
void Slider6_Scroll(App& app, FrmCtrl& frm, int Index);
void Check2_Click(App& app, FrmCtrl& frm, int Index);                 // guarded
void Option1_Click(App& app, FrmCtrl& frm, int Index);                // guarded
void UpDown2_UpClick(App& app, FrmCtrl& frm, int Index);              // guarded
void UpDown2_DownClick(App& app, FrmCtrl& frm, int Index);            // guarded
void UpDown1_Change(App& app, FrmCtrl& frm, int Index);               // guarded
int Text2_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii);  // guarded
void Slider1_Scroll(App& app, FrmCtrl& frm, int Index);               // guarded
void Check1_Click(App& app, FrmCtrl& frm, int Index);                 // guarded
void Slider100_Scroll(App& app, FrmCtrl& frm);
void Slider3_Scroll(App& app, FrmCtrl& frm, int Index);
int Text7_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii);
void Combo1_Click(App& app, FrmCtrl& frm, int Index);                 // guarded
void Slider2_Scroll(App& app, FrmCtrl& frm, int Index);               // guarded
int Text4_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii);  // guarded
void UpDown3_Change(App& app, FrmCtrl& frm, int Index);               // guarded
int Text5_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii);  // guarded
void Combo2_Click(App& app, FrmCtrl& frm, int Index);                 // guarded
int Text8_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii);
// The "View Out" checks w = 0..4 on the tab of output Index.
void Check4_Click(App& app, FrmCtrl& frm, int Index);
void Check5_Click(App& app, FrmCtrl& frm, int Index);
void Check6_Click(App& app, FrmCtrl& frm, int Index);
void Check7_Click(App& app, FrmCtrl& frm, int Index);
void Check8_Click(App& app, FrmCtrl& frm, int Index);
void Label100_Click(App& app, FrmCtrl& frm, int Index);
void Label200_Click(App& app, FrmCtrl& frm, int Index);
void Label300_Click(App& app, FrmCtrl& frm, int Index);
void Label400_Click(App& app, FrmCtrl& frm, int Index);
// Marker b = Index: button and shift as codes (1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt),
// x and y in twips from the marker's top left corner.
void Label5_MouseDown(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y);
void Label5_MouseMove(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y);
void Label5_MouseUp(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y);

}  // namespace orvix
