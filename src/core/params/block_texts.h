// What the signal blocks of input source, routing, dynamics, crossover and gain show: the texts of
// their boxes, the summaries in the tool tips of the overview labels, and which label carries them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/common/types.h"
#include "core/params/param_indexes.h"

namespace orvix {

// Overview labels (Label100 index) whose tool tip summarises a block.
inline constexpr auto GainTipLabel = std::to_array<int>({1, 6, 13, 18, 23, 28, 33, 38});   // by ch
inline constexpr auto DynTipLabel = std::to_array<int>({40, 41, 12, 17, 22, 27, 32, 37});  // by ch
inline constexpr auto MasterTipLabels = std::to_array<int>({0, 5});                        // "Master" of In A, In B
constexpr int CrossoverTipLabel(CrossoverIndex x) { return 10 + 5 * (x / 2); }

// Gain byte 0..120 (channel and master) as its box shows it: "12", "0.2", "0", "-12".
std::string GainText(int b);
// "0.2 dB".
std::string GainTip(std::string_view gainText);

// Limiter threshold byte 0..60 as dBu: "-10", "-9.5" .. "20".
std::string LimiterThresholdText(int b);
// The gate's tip shows "OFF" without a unit; every other threshold carries " dBu".
std::string DynThresholdTip(bool gate, int b, std::string_view thresholdText);

// "HP: 250 Hz,     Bypass -- LP: 1000 Hz, -24dB/oct Lz": both filters of one output.
std::string CrossoverTip(std::string_view hpFreq, std::string_view hpSlope, std::string_view lpFreq,
                         std::string_view lpSlope);

// The diagram lines of an output that a routing source 0..2 shows (In A, In B, In A+B).
struct RoutingLines {
    bool FromA = false;
    bool FromB = false;
    bool operator==(const RoutingLines&) const = default;
};
constexpr RoutingLines LinesOfRouting(int src) { return {src != 1, src != 0}; }

}  // namespace orvix
