// One simulated device and what it does with a request addressed to it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/link/protocol.h"

namespace orvix::sim {

inline constexpr int kMemorySize = 0x1000;  // registers 0x00..0xFF, preset areas 0x0280..0x0FFF

// One device: its running parameter memory, its registers and its eight preset areas, all in one
// byte-addressed memory of the program's map (registers 0x00..0xFF, presets 0x0280..0x0FFF).
struct SimDevice {
    std::array<std::uint8_t, kBlockSize> running{};  // the settings the device runs
    std::array<std::uint8_t, kMemorySize> memory{};  // registers and preset areas
    std::array<std::uint8_t, 8> meters{};            // level of channel 0..7, set by a test
    std::vector<RequestFrame> received;              // every frame addressed to this device
};

// The device's own answer to a request, before any fault of the line: a 13-byte reply, the
// 432-byte memory block, or nothing (CmdUnconnect, CmdExit, a command or block it does not know).
// Block writes change the running memory or registers where their bytes plainly land; data that
// addresses no channel, filter or memory byte of the device is answered and ignored.
std::optional<std::vector<std::uint8_t>> HandleRequest(SimDevice& dev, const RequestFrame& f);

}  // namespace orvix::sim
