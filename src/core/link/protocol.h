// What travels on the bus: the 13-byte request frame, the answers, the command set and the map of
// the device memory that the program reads and writes.
#pragma once

#include <array>
#include <cstdint>

namespace orvix {

inline constexpr int kFrameSize = 13;   // a RequestFrame and a ReplyFrame
inline constexpr int kBlockSize = 432;  // a BlockReply: the device's parameter memory
inline constexpr std::uint8_t kFrameStart = 0xF0;
inline constexpr std::uint8_t kFrameSync = 0xC3;
inline constexpr std::uint8_t kFrameEnd = 0xF7;
inline constexpr std::uint8_t kProbePresent = 0xC3;  // byte 4 of a probe answer: the device is there

using RequestFrame = std::array<std::uint8_t, kFrameSize>;
using DataBytes = std::array<std::uint8_t, 8>;  // d1..d8

// Byte positions inside a frame.
namespace frame {
inline constexpr int kId = 2;
inline constexpr int kCmd = 3;
inline constexpr int kD1 = 4;             // d1..d8 at 4..11
inline constexpr int kProbeResult = 4;    // reply to CmdProbe
inline constexpr int kRegisterValue = 8;  // reply to CmdReadRegister
inline constexpr int kFirstMeter = 4;     // reply to CmdReadMeters: level of channel ch at 4 + ch
}  // namespace frame

enum Command : std::uint8_t {
    CmdProbe = 0x00,
    CmdGain = 0x01,
    CmdDelay = 0x02,
    CmdPhase = 0x03,
    CmdCrossover = 0x04,
    CmdPeq = 0x05,
    CmdShelf = 0x06,
    CmdDynamics = 0x07,
    CmdRouting = 0x08,
    CmdMute = 0x09,
    CmdLoadBracket = 0x0A,
    CmdReadBlock = 0x0B,
    CmdMasterGain = 0x0C,
    CmdInputSource = 0x0D,
    CmdChannelName = 0x0E,
    CmdUnconnect = 0x0F,
    CmdReadRegister = 0x10,
    CmdWriteRegister = 0x11,
    CmdReadMeters = 0x12,
    CmdExit = 0x8F,
};

// d1 of CmdReadBlock for the settings the device is running (0..7 read a stored preset).
inline constexpr std::uint8_t kRunningSettings = 0xFF;

// Commands that are written and await no answer.
inline constexpr bool AwaitsNoAnswer(std::uint8_t cmd) { return cmd == CmdExit || cmd == CmdUnconnect; }

// Device memory addresses (d1 high byte, d2 low byte of the register requests).
namespace reg {
inline constexpr int RegFlags = 0x10;
inline constexpr int RegMuteMask = 0x12;
inline constexpr int RegPassword = 0x1A;           // 6 characters, 0x1A..0x1F
inline constexpr int RegDevName = 0x20;            // 16 characters, 0x20..0x2F
inline constexpr int RegSlotMarker = 0x30;         // 0x30 + preset slot
inline constexpr int RegPresetName = 0x40;         // 0x40 + 16 * slot + c
inline constexpr int RegCurrentPresetName = 0xC0;  // 16 characters, 0xC0..0xCF
inline constexpr int kPasswordLength = 6;
inline constexpr int kNameLength = 16;
inline constexpr std::uint8_t SlotMarker = 0x55;  // the slot holds a preset
inline constexpr int kPresetAreaBase = 0x0280;
inline constexpr int kPresetAreaSize = 0x01B0;  // 432

// Address of byte i (0..431) of preset area p (0..7).
inline constexpr int PresetArea(int p, int i) { return kPresetAreaBase + kPresetAreaSize * p + i; }
}  // namespace reg

// TxFrame = F0 C3 id cmd d1..d8 F7; of an id only the low byte travels.
inline constexpr RequestFrame BuildFrame(int id, std::uint8_t cmd, const DataBytes& d) {
    // clang-format off
    return RequestFrame{kFrameStart, kFrameSync, static_cast<std::uint8_t>(id & 0xFF), cmd,
                        d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], kFrameEnd};
    // clang-format on
}

// Data bytes of the register requests.
inline constexpr DataBytes ReadRegisterData(int address) {
    return DataBytes{
        static_cast<std::uint8_t>((address >> 8) & 0xFF), static_cast<std::uint8_t>(address & 0xFF), 0, 0, 0, 0, 0, 0};
}
inline constexpr DataBytes WriteRegisterData(int address, std::uint8_t value) {
    // clang-format off
    return DataBytes{static_cast<std::uint8_t>((address >> 8) & 0xFF),
                     static_cast<std::uint8_t>(address & 0xFF), 0, 0, value, 0, 0, 0};
    // clang-format on
}

}  // namespace orvix
