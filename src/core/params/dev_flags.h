// The device's flags byte (register RegFlags) and mute mask (register RegMuteMask) as bit fields.
// Bits 0 and 1 of the flags byte have no meaning to the program and are 0 in a byte it composes.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/types.h"
#include "core/params/dev_rec.h"

namespace orvix {

namespace flagbit {
inline constexpr int StatusBit2 = 2;   // where apply-all takes the mutes from; load bracket
inline constexpr int StatusBit3 = 3;   // only carried along
inline constexpr int InputSource = 4;  // 1 = digital input
inline constexpr int StatusBit5 = 5;   // only carried along; set on a demo device
inline constexpr int DelayUnits = 6;   // 1 = delays shown in metres
inline constexpr int SystemLock = 7;   // 1 = settings locked
}  // namespace flagbit

struct DevFlags {
    bool StatusBit2 = false;
    bool StatusBit3 = false;
    bool InputSource = false;
    bool StatusBit5 = false;
    bool DelayUnits = false;
    bool SystemLock = false;
    bool operator==(const DevFlags&) const = default;
};

// The flags byte of a demo device: only StatusBit5 set.
inline constexpr std::uint8_t kDemoFlags = 32;

std::uint8_t ComposeDevFlags(const DevFlags& flags);
// Bits 2..7; bits 0 and 1 are dropped.
DevFlags SplitDevFlags(std::uint8_t byte);

// The six flag fields of a DevRec.
DevFlags FlagsOf(const DevRec& rec);
void StoreFlags(DevRec& rec, const DevFlags& flags);

// Sets or clears one bit (0..7) and leaves the others; another bit number returns the byte unchanged.
std::uint8_t WithBit(std::uint8_t byte, int bit, bool set);

// One bit per channel: bit ch set = channel ch muted.
using MuteMask = std::uint8_t;

MuteMask ComposeMuteMask(const std::array<bool, kChannelCount>& mute);
std::array<bool, kChannelCount> SplitMuteMask(MuteMask mask);

}  // namespace orvix
