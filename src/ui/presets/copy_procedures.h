// Copies of one channel's settings onto another channel of the current control window. A copy
// writes the destination's controls from the source's and then calls the destination block's
// procedure, which stores and sends it; filter blocks have their curve recomputed. Writes that
// change a list, check box or up-down raise its event as the user's change would. When a request
// fails and so closes the window, the copy stops there.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

void CopyInputAToB(App& app, FrmCtrl& frm);
void CopyInputBToA(App& app, FrmCtrl& frm);
// Output src onto output dst, 0..5 each; an output outside 0..5 copies nothing.
void CopyOutput(App& app, FrmCtrl& frm, int src, int dst);

// The copy dialogs' question before a copy, with `title` and the default answer No: true for Yes.
bool ConfirmCopy(App& app, const char* title);

}  // namespace orvix
