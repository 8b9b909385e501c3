// The level meters' decisions: when a tick of a meter timer polls, what a meter reply stores, which
// meters and limiter boxes then need painting, and the colours of the lamps and boxes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/common/types.h"
#include "core/window/ctrl_state.h"

namespace orvix::meter {

// Colours 0x00BBGGRR; kButtonFace stands for the system's button-face colour.
using Colour = std::uint32_t;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kWhite = 0x00FFFFFF;

// The meter timer's interval after its first tick.
inline constexpr int kPollIntervalMs = 30;
// An output at this level or above is in its limiter's range.
inline constexpr double kLimitLevel = 5;
inline constexpr int kLamps = 6;

// What one tick does: poll the device, send nothing this time (the timer goes to the poll
// interval all the same), or end with the timer's interval as it was. Every window's timer ticks,
// but only the current window's own tick polls, so the bus carries one poll per period however
// many windows are open.
enum class Tick { Poll, Skip, Stop };
struct TickState {
    bool LinkIdle = false;            // no exchange waits for an answer
    bool ExchangeInProgress = false;  // an exchange runs (a probe and a failure's box let timers run)
    bool DevOffline = false;          // the current window's device is marked unconnected
    bool SlotInUse = false;           // the current window's slot is taken
    bool GainsTabShown = false;       // the window that ticked shows the "Gains" tab
    bool TickedIsCurrent = false;     // the window that ticked is the current window
};
Tick DecideTick(const TickState& s);

// Lamp colours of a level, bottom lamp (k = 0) first: level L lights the lowest L lamps, 0..3
// green, 4 yellow, 5 red. A level outside 0..6 leaves the lamps as they are (nullopt).
std::optional<std::array<Colour, kLamps>> LampColours(double level);
// Background of an output's limiter threshold box for its limit flag.
constexpr Colour ThresholdColour(std::uint8_t limitFlag) { return limitFlag == 1 ? kYellow : kWhite; }

// What changed with a meter reply: channels whose meter to paint, outputs whose box to recolour.
struct Changes {
    std::array<bool, kChannelCount> Meter{};
    std::array<bool, kChannelCount> Limit{};
};
// Stores the levels of device dev's answered meter reply (bytes 4..11 are channels 0..7) in
// MeterLevel, 0 for a muted output, and the outputs' LimitFlag; then takes every level and flag
// that differs from the one last shown into LastMeter and LastLimitFlag and reports it. A device
// outside 0..32 or a reply shorter than 12 bytes changes nothing.
Changes TakeReply(CtrlState& ctrl, DevSlot dev, std::span<const std::uint8_t> reply,
                  const std::array<bool, kChannelCount>& mute);

}  // namespace orvix::meter
