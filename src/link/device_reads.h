// Reading a device's state into the parameter model: its live parameter memory and its registers.
#pragma once

#include "startup/app.h"

namespace orvix {

// Fetches the device's running 432 bytes into DevImage.ParamImage; false (image unchanged) when
// the block was not read.
bool ReadDeviceImage(App& app, DevSlot id);

// Reads flags, mutes, password, preset markers and names, current preset name into DevRec and the
// register mirror (demo defaults in demo mode). False when a request went unanswered: the read
// stopped there and the rest stayed as it was.
bool ReadDeviceSetup(App& app, DevSlot id);

} // namespace orvix
