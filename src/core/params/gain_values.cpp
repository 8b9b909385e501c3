/*
 * Keeps a gain in two forms, the dB number in DevRec and the device byte in the image, and builds
 * the request from the stored byte. No conversion happens here, so the caller must derive both
 * forms from the same setting.
 */
#include "core/params/gain_values.h"

#include <cstddef>
#include <cstdint>

#include "core/common/index.h"
#include "core/common/tables.h"

namespace orvix {

DataBytes StoreGain(DevRec& rec, DevImage& image, ChannelIndex ch, double db, int gainByte) {
    const auto c = At(ch);
    rec.Gain.at(c) = db;
    std::uint8_t& stored = image.ParamImage(AddrGain.at(c) + GainRec::Gain);
    stored = static_cast<std::uint8_t>(gainByte);
    return DataBytes{static_cast<std::uint8_t>(ch), 0, 0, 0, 0, 0, 0, stored};
}

DataBytes StoreMasterGain(DevRec& rec, DevImage& image, double db, int gainByte) {
    rec.MasterGain = db;
    std::uint8_t& stored = image.ParamImage(layout::kMasterRec);
    stored = static_cast<std::uint8_t>(gainByte);
    return DataBytes{0, 0, 0, 0, 0, 0, 0, stored};
}

}  // namespace orvix
