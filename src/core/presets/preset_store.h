// Storing a device's settings in one of its eight preset memories: the mute mask, the slot marker,
// the sixteen name characters and the 432 parameter bytes, one register write each.
#pragma once

#include <functional>
#include <string>

#include "core/common/types.h"

namespace orvix {

class App;

// Requests of a complete store: mask, marker, 16 name characters, 432 image bytes.
inline constexpr int kStoreRequests = 450;

// A name of 15 characters or fewer gets blanks up to 16; a longer one keeps its first 16.
// Windows-1252 bytes, one per character.
std::string PadPresetName(const std::string& name);

// Stores the settings of device `dev` in slot `pos` (0..7) under `name` (Windows-1252 bytes):
// the name goes into DevRec.PresetName and the register mirror, the mute mask into the mirror,
// then the 450 requests follow in order, `progress` called after each success, and a
// successful marker write sets DevRec.PresetUsed. Stops at the first request that reports a
// failure (the window has then closed). True when every request went through; false also, with
// nothing done, for a device or slot out of range.
bool StorePresetInDevice(App& app, DevSlot dev, PresetSlot pos, const std::string& name,
                         const std::function<void()>& progress);

}  // namespace orvix
