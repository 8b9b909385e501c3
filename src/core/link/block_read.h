// A 432-byte block read as the port needs it: closed and opened again with 432-byte buffers for
// the one read, then back at 13-byte buffers, the size every other exchange expects.
#pragma once

#include <cstdint>

#include "core/startup/app.h"

namespace orvix {

// Reads block `area` of device `id` (a preset slot 0..7, or kRunningSettings) into RxBuffer
// 0..431. True when the 432 bytes arrived. False when they did not (a guard of the link, a port
// error of the read, the time-out that ended the program), or when the port did not open again
// before or after the read: the device is then out of reach, and that is reported at once as a
// request's final failure (Link::FinalFailure), with LinkState.PortFault set.
bool ReadBlock(App& app, DevSlot id, std::uint8_t area);

} // namespace orvix
