/*
 * Writes one dynamics setting into both the decoded record and the image, then builds the request
 * from the image. The three public functions differ only in the DevRec array and record position
 * they hand to StoreDynByte. DynamicsData reads the record after the write, so the two settings
 * that did not change go out with the values the image already holds.
 */
#include "core/params/dynamics_values.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/common/index.h"
#include "core/common/tables.h"

namespace orvix {

namespace {

DataBytes DynamicsData(const DevImage& image, ChannelIndex ch) {
    const int at = AddrDyn.at(At(ch));
    return DataBytes{static_cast<std::uint8_t>(ch),
                     0,
                     0,
                     0,
                     image.ParamImage(at + DynRec::Attack),
                     image.ParamImage(at + DynRec::Release),
                     0,
                     image.ParamImage(at + DynRec::Threshold)};
}

DataBytes StoreDynByte(std::array<double, kChannelCount>& field, DevImage& image, ChannelIndex ch, int position,
                       int value) {
    const auto c = At(ch);
    field.at(c) = value;
    // The cast keeps the low eight bits, while DevRec holds the number whole, so the value must
    // fit a byte for the two to agree.
    image.ParamImage(AddrDyn.at(c) + position) = static_cast<std::uint8_t>(value);
    return DynamicsData(image, ch);
}

}  // namespace

DataBytes StoreDynThreshold(DevRec& rec, DevImage& image, ChannelIndex ch, int thresholdByte) {
    return StoreDynByte(rec.DynThreshold, image, ch, DynRec::Threshold, thresholdByte);
}

DataBytes StoreDynRelease(DevRec& rec, DevImage& image, ChannelIndex ch, int releaseIndex) {
    return StoreDynByte(rec.DynRelease, image, ch, DynRec::Release, releaseIndex);
}

DataBytes StoreDynAttack(DevRec& rec, DevImage& image, ChannelIndex ch, int attackIndex) {
    return StoreDynByte(rec.DynAttack, image, ch, DynRec::Attack, attackIndex);
}

}  // namespace orvix
