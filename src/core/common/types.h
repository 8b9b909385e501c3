// Numbering shared by every subsystem.
#pragma once

#include <cstdint>
#include <string>

namespace orvix {

using DevSlot = int;       // a device's bus ID 0..32
using ChannelIndex = int;  // 0 In A, 1 In B, 2..7 Out 1..Out 6
using OutputIndex = int;   // 0..5 for Out 1..Out 6
using WindowIndex = int;   // control-window slot 0..10
using PresetSlot = int;    // preset memory 0..7

inline constexpr int kMaxDevId = 32;
inline constexpr int kDevCount = kMaxDevId + 1;  // arrays indexed by DevSlot
inline constexpr int kChannelCount = 8;
inline constexpr int kOutputCount = 6;
inline constexpr int kWindowCount = 11;
inline constexpr int kPresetCount = 8;
inline constexpr int kMaxCommPort = 32;  // COM ports 1..32; 0 is no port

inline constexpr bool IsDevSlot(int id) { return id >= 0 && id <= kMaxDevId; }

// The title of the main window; message boxes given no title of their own show it.
inline const std::string kAppTitle = "Orvix-A Multi Device Remote Control";

}  // namespace orvix
