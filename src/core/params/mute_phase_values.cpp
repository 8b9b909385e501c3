/*
 * Stores mutes in two steps and phases in one. StoreMute changes DevRec alone; StoreMuteMask then
 * packs the flags of all channels into the image, so it must run second or the mask carries the
 * old state.
 */
#include "core/params/mute_phase_values.h"

#include <cstddef>
#include <cstdint>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"

namespace orvix {

DataBytes StoreMute(DevRec& rec, ChannelIndex ch, bool muted) {
    rec.Mute.at(At(ch)) = muted;
    const auto byte = static_cast<std::uint8_t>(muted ? 1 : 0);
    return DataBytes{static_cast<std::uint8_t>(ch), 0, 0, 0, 0, 0, 0, byte};
}

// The mask is composed afresh from DevRec instead of changing one bit, so the register mirror and
// the parameter copy get the same byte whatever they held before.
DataBytes StoreMuteMask(DevImage& image, const DevRec& rec) {
    image.RegMirror(reg::RegMuteMask) = ComposeMuteMask(rec.Mute);
    image.ParamImage(layout::kMuteCopy) = ComposeMuteMask(rec.Mute);
    return WriteRegisterData(reg::RegMuteMask, image.RegMirror(reg::RegMuteMask));
}

DataBytes StorePhase(DevRec& rec, DevImage& image, ChannelIndex ch, bool inverted) {
    const auto c = At(ch);
    rec.Phase.at(c) = inverted;
    image.ParamImage(AddrPhase.at(c)) = PhaseByte(inverted);
    return DataBytes{static_cast<std::uint8_t>(ch), 0, 0, 0, 0, 0, 0, PhaseByte(rec.Phase.at(c))};
}

}  // namespace orvix
