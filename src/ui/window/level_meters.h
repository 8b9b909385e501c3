// The level meters of the "Gains" tab. PollMeters is one tick of a control window's meter timer.
// Every window's timer ticks, but only the tick of the current window CtrlWin(CurrentWindow) polls,
// so that the bus carries one meter poll per 30 ms however many windows are open. It polls only
// while that window shows the "Gains" tab, its slot is taken, its device is connected and no
// exchange is under way, stores the eight levels and paints what changed; then the timer that
// ticked runs every 30 ms. An unconnected device, a free slot or a reported failure of the
// current window leave that timer's interval as it was.
#pragma once

namespace orvix {

class App;
class FrmCtrl;

void PollMeters(App& app, FrmCtrl& frm);

}  // namespace orvix
