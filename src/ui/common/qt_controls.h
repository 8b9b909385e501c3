// Program writes to controls, and the wiring of their user events, under one set of event rules:
// a write raises the control's event only where the value changes (a combo's selected item, a
// check box's value, an option button that was not selected), never for a slider; the handler then
// runs nested inside the write. Qt's own signals are blocked during a write, so a handler runs
// exactly once per change whichever way it came.
#pragma once

#include <functional>

#include <QStringList>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QRadioButton;

namespace orvix {

using ControlEvent = std::function<void()>;

// Wiring. A control has one handler; wiring it again replaces the old one.
// The user's choice of a combo item other than the selected one (re-choosing it does nothing).
void OnListClick(QComboBox& combo, ControlEvent handler);
// Every user click of a check box (or a checkable button standing for one).
void OnCheckClick(QAbstractButton& box, ControlEvent handler);
// A user click of an option button that was not selected (clicking the selected one does nothing).
void OnOptionClick(QRadioButton& option, ControlEvent handler);
// A user move of a slider; program writes through SetSliderValue stay silent.
void OnScroll(QAbstractSlider& slider, ControlEvent handler);

// Program writes.
// Replaces the items and leaves the combo with no selection until the code selects one; raises
// nothing.
void FillList(QComboBox& combo, const QStringList& items);
// Selects item `index`; runs the handler when the selection changed. False, and nothing done, for
// an index the combo has no item for.
bool SetListIndex(QComboBox& combo, int index);
// Sets a check box's value; runs the handler when the value changed.
void SetCheckValue(QAbstractButton& box, bool checked);
// Selects an option button (its siblings drop theirs); runs the handler when it was not selected.
void SelectOption(QRadioButton& option);
// Sets a slider's position; never runs its handler.
void SetSliderValue(QAbstractSlider& slider, int value);

}  // namespace orvix
