// What the control windows share beyond the window table: Loading, two of the fill flags (NoRedraw,
// FillFromFile; ApplyAllBusy is a link flag, FillFromRead a start-up one), the level meters' memory
// of each device and the response curves.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/types.h"
#include "core/window/curve_store.h"

namespace orvix {

// Meter arrays are indexed by (DevSlot 0..32, channel 0..8); channels 0..7 are used.
inline constexpr int kMeterChannels = kChannelCount + 1;
// A LastMeter value that no reply carries: the next reply repaints the channel.
inline constexpr double kMeterNotPainted = 255;

struct CtrlState {
    // Raised only by a FlagScope, so that a nested raise cannot lower it while an outer one holds it.
    bool Loading = false;       // program code is writing controls: guarded handlers do nothing
    bool NoRedraw = false;      // curves are computed but not drawn
    bool FillFromFile = false;  // apply-all fills from a preset file (and sends it)

    using MeterRow = std::array<double, kMeterChannels>;
    using FlagRow = std::array<std::uint8_t, kMeterChannels>;
    std::array<MeterRow, kDevCount> MeterLevel{};
    std::array<MeterRow, kDevCount> LastMeter{};
    std::array<FlagRow, kDevCount> LimitFlag{};
    std::array<FlagRow, kDevCount> LastLimitFlag{};

    GraphState Graph;  // the response curves of every slot, the overlays and view modes
};

}  // namespace orvix
