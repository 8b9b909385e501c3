// The level meters of the "Gains" tab. PollMeters is one tick of a control window's meter timer.
// It works on the current window CtrlWin(CurrentWindow), whichever window ticked: it polls only
// while that window shows the "Gains" tab, its slot is taken, its device is connected and no
// exchange is under way, stores the eight levels and paints what changed; then the timer that
// ticked runs every 30 ms. An unconnected device, a free slot or a reported failure leave that
// timer's interval as it was.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

void PollMeters(App& app, FrmCtrl& frm);

} // namespace orvix
