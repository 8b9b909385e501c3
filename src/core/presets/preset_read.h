// Reading one of a device's eight preset memories into its parameter image: the mute mask
// register, then the slot's 432 bytes as one block with the port's buffers at 432 bytes.
#pragma once

#include "core/common/types.h"

namespace orvix {

class App;

// The slot holds a preset: its marker reads reg::SlotMarker. False for a slot outside 0..7.
bool PresetSlotUsed(const App& app, DevSlot dev, PresetSlot slot);

// Reads slot `slot` of device `dev` into DevImage.ParamImage 0..431, the mute mask into its mirror
// byte and DevRec.Mute. True when the image is ready for the window: both read, or demo mode (no
// traffic, the image as it is). False, with nothing changed, when a read went unanswered or the
// port failed (the port's buffers are back at 13 bytes; a port that did not open again around the
// block has dropped the device as a request's final failure does), when the block read's time-out
// ended the program, or for a device or slot out of range.
bool ReadPresetFromDevice(App& app, DevSlot dev, PresetSlot slot);

}  // namespace orvix
