// Connects every control of a control window to its handler (window/ctrl_handlers.h) with the
// control's index. User events only where the window's event rules say so: sliders on the user's
// moves, combos on a chosen item, check boxes and option buttons on clicks, the coarse delay's
// up-down on its arrows, the fine delay's and the bandwidth's on every change of their value. Keys
// typed into the numeric boxes pass through an event filter that applies the box's entry rule.
// Every handler works on ControlWindows::Current(), which activation keeps equal to the window
// the user acts in.
#pragma once

class QKeyEvent;

namespace orvix {

class App;
class ControlWindows;
class FrmCtrl;

void WireEvents(App& app, ControlWindows& windows, FrmCtrl& frm);

// The character code a key gives a text box (13 Enter, 8 backspace, 27 escape, 1..26 a control
// letter), or -1 for a key that types no character (arrows, delete, function keys, modifiers).
int KeyAsciiOf(const QKeyEvent& event);

}  // namespace orvix
