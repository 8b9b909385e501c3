// What the opening of a device needs of the control windows, which implement it: the window of
// the slot the opening reserved is built while the device's setup is read, then shown, or dropped
// when the reads fail; and a device that is dropped loses its window.
#pragma once

#include "core/common/types.h"
#include "core/link/exchange.h"

namespace orvix {

class ControlWindowHost {
public:
    virtual ~ControlWindowHost() = default;
    // Slot `w` is reserved and the device's setup is read next: the work that builds the slot's
    // window in the waits of those reads, or nullptr when the slot needs none built.
    virtual AwaitHook* BuildDuringReads(WindowIndex w) = 0;
    // Whatever was built and not shown is thrown away.
    virtual void DropBuild() = 0;
    // Shows the window of the reserved slot `w` (its load binds it to the slot's device); false
    // when it could not be shown.
    virtual bool ShowReserved(WindowIndex w) = 0;
    // The loaded window that shows device `id`, if any, closes through its own close path
    // without its question.
    virtual void CloseWindowOfDevice(DevSlot id) = 0;
};

}  // namespace orvix
