/*
 * Stores the device's input source and each output's source in DevRec and the image, and returns
 * the matching request bytes. The input source is one bit of a shared flags byte, whereas a
 * routing has a byte of its own.
 */
#include "core/params/source_values.h"

#include <cstddef>
#include <cstdint>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/params/dev_flags.h"
#include "core/params/param_indexes.h"

namespace orvix {

DataBytes StoreInputSource(DevRec& rec, DevImage& image, bool digital) {
    rec.InputSource = digital;
    std::uint8_t& flags = image.RegMirror(reg::RegFlags);
    // Only this bit changes; the other flags in the byte must survive.
    flags = WithBit(flags, flagbit::InputSource, rec.InputSource);
    return DataBytes{0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(rec.InputSource ? 1 : 0)};
}

DataBytes StoreRouting(DevRec& rec, DevImage& image, OutputIndex o, int src) {
    const auto i = At(o);
    rec.Routing.at(i) = src;
    std::uint8_t& stored = image.ParamImage(AddrRouting.at(i));
    stored = static_cast<std::uint8_t>(src);
    // The request counts channels, not outputs, so output 0 goes out as channel 2.
    return DataBytes{static_cast<std::uint8_t>(OutputChannel(o)), 0, 0, 0, 0, 0, 0, stored};
}

}  // namespace orvix
