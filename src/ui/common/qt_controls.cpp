#include "ui/common/qt_controls.h"

#include <utility>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QObject>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orvix {
namespace controls_detail {

// A control's handler and the little state its event rule needs, kept as the control's child so
// that it lives and dies with the control.
class EventSlot : public QObject {
    Q_OBJECT
public:
    explicit EventSlot(QObject* control) : QObject(control) {}

    ControlEvent handler;
    int lastIndex = -1;        // a combo's selection as last chosen by the user or written
    bool wasSelected = false;  // an option button's state when the press began
};

}  // namespace controls_detail

namespace {

using controls_detail::EventSlot;

EventSlot* SlotOf(QObject& control) { return control.findChild<EventSlot*>(QString(), Qt::FindDirectChildrenOnly); }

// The control's slot with the new handler; `fresh` tells the caller to connect the signals, which
// happens once per control however often it is wired.
EventSlot& Wire(QObject& control, ControlEvent handler, bool& fresh) {
    EventSlot* slot = SlotOf(control);
    fresh = slot == nullptr;
    if (fresh) slot = new EventSlot(&control);
    slot->handler = std::move(handler);
    return *slot;
}

// Runs a copy of the handler: the handler may rewire or even delete its own control.
void Raise(EventSlot& slot) {
    if (!slot.handler) return;
    const ControlEvent handler = slot.handler;
    handler();
}

}  // namespace

void OnListClick(QComboBox& combo, ControlEvent handler) {
    bool fresh = false;
    EventSlot& slot = Wire(combo, std::move(handler), fresh);
    slot.lastIndex = combo.currentIndex();
    if (!fresh) return;
    // activated also comes when the user re-chooses the selected item; that is no change.
    QObject::connect(&combo, &QComboBox::activated, &slot, [&slot](int index) {
        if (index == slot.lastIndex) return;
        slot.lastIndex = index;
        Raise(slot);
    });
}

void OnCheckClick(QAbstractButton& box, ControlEvent handler) {
    bool fresh = false;
    EventSlot& slot = Wire(box, std::move(handler), fresh);
    if (fresh) QObject::connect(&box, &QAbstractButton::clicked, &slot, [&slot] { Raise(slot); });
}

void OnOptionClick(QRadioButton& option, ControlEvent handler) {
    bool fresh = false;
    EventSlot& slot = Wire(option, std::move(handler), fresh);
    if (!fresh) return;
    // By the time clicked arrives the button is selected either way; pressed comes before the
    // state changes, for the mouse, the keyboard and click() alike.
    QObject::connect(&option, &QAbstractButton::pressed, &slot,
                     [&slot, &option] { slot.wasSelected = option.isChecked(); });
    QObject::connect(&option, &QAbstractButton::clicked, &slot, [&slot] {
        if (!slot.wasSelected) Raise(slot);
    });
}

void OnScroll(QAbstractSlider& slider, ControlEvent handler) {
    bool fresh = false;
    EventSlot& slot = Wire(slider, std::move(handler), fresh);
    if (fresh) QObject::connect(&slider, &QAbstractSlider::valueChanged, &slot, [&slot] { Raise(slot); });
}

void FillList(QComboBox& combo, const QStringList& items) {
    const QSignalBlocker block(combo);
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(-1);  // adding the first item selected it
    if (EventSlot* slot = SlotOf(combo)) slot->lastIndex = -1;
}

bool SetListIndex(QComboBox& combo, int index) {
    if (index < 0 || index >= combo.count()) return false;
    EventSlot* slot = SlotOf(combo);
    const bool changed = combo.currentIndex() != index;
    if (changed) {
        const QSignalBlocker block(combo);
        combo.setCurrentIndex(index);
    }
    if (slot == nullptr) return true;
    slot->lastIndex = index;
    if (changed) Raise(*slot);
    return true;
}

void SetCheckValue(QAbstractButton& box, bool checked) {
    if (box.isChecked() == checked) return;
    {
        const QSignalBlocker block(box);
        box.setChecked(checked);
    }
    if (EventSlot* slot = SlotOf(box)) Raise(*slot);
}

void SelectOption(QRadioButton& option) {
    if (option.isChecked()) return;
    {
        const QSignalBlocker block(option);
        option.setChecked(true);
    }
    if (EventSlot* slot = SlotOf(option)) Raise(*slot);
}

void SetSliderValue(QAbstractSlider& slider, int value) {
    const QSignalBlocker block(slider);
    slider.setValue(value);
}

}  // namespace orvix

#include "qt_controls.moc"
