/*
 * Decides what a timer tick does, turns a meter reply into stored levels and limit flags, and maps
 * a level to lamp colours. TakeReply keeps its state in the caller's CtrlState: it stores the
 * fresh values, then compares them with those last reported, so an identical reply reports
 * nothing.
 */
#include "core/window/meter_math.h"

#include <cstddef>

#include "core/common/index.h"
#include "core/link/protocol.h"
#include "core/params/param_indexes.h"

namespace orvix::meter {

Tick DecideTick(const TickState& s) {
    // The busy test comes first, so an offline device met during an exchange gives Skip; Stop
    // needs an idle link.
    if (!s.LinkIdle || s.ExchangeInProgress) return Tick::Skip;
    if (s.DevOffline || !s.SlotInUse) return Tick::Stop;
    return s.GainsTabShown && s.TickedIsCurrent ? Tick::Poll : Tick::Skip;
}

std::optional<std::array<Colour, kLamps>> LampColours(double level) {
    static constexpr std::array<Colour, kLamps> kLit = {kGreen, kGreen, kGreen, kGreen, kYellow, kRed};
    // The range test also turns away NaN and runs before the cast, which then meets only values an
    // int can hold; 2.5 fails as not whole.
    if (!(level >= 0 && level <= kLamps) || level != static_cast<int>(level)) return std::nullopt;
    std::array<Colour, kLamps> c{};
    for (int k = 0; k < kLamps; ++k) c[At(k)] = k < level ? kLit[At(k)] : kButtonFace;
    return c;
}

Changes TakeReply(CtrlState& ctrl, DevSlot dev, std::span<const std::uint8_t> reply,
                  const std::array<bool, kChannelCount>& mute) {
    Changes out;
    if (!IsDevSlot(dev) || reply.size() < static_cast<std::size_t>(frame::kFirstMeter + kChannelCount)) return out;
    CtrlState::MeterRow& level = ctrl.MeterLevel[At(dev)];
    CtrlState::FlagRow& limit = ctrl.LimitFlag[At(dev)];
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const auto c = At(ch);
        level[c] = reply[At(frame::kFirstMeter + ch)];
        if (IsInputChannel(ch)) continue;
        // Muting precedes the limit test, so a muted output reading 6 stores level 0 and flag 0.
        if (mute[c]) level[c] = 0;
        limit[c] = level[c] >= kLimitLevel ? 1 : 0;
    }
    CtrlState::MeterRow& lastLevel = ctrl.LastMeter[At(dev)];
    CtrlState::FlagRow& lastLimit = ctrl.LastLimitFlag[At(dev)];
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const auto c = At(ch);
        out.Meter[c] = level[c] != lastLevel[c];
        if (out.Meter[c]) lastLevel[c] = level[c];
        if (IsInputChannel(ch)) continue;
        out.Limit[c] = limit[c] != lastLimit[c];
        if (out.Limit[c]) lastLimit[c] = limit[c];
    }
    return out;
}

}  // namespace orvix::meter
