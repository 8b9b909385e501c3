/*
 * Stores one crossover filter in both the device record and the parameter image, then builds its
 * message from the image bytes.
 */
#include "core/params/crossover_values.h"

#include <cstddef>
#include <cstdint>

#include "core/common/index.h"
#include "core/common/tables.h"

namespace orvix {

DataBytes StoreCrossover(DevRec& rec, DevImage& image, CrossoverIndex x, double hz, int slope) {
    const auto i = At(x);
    rec.CrossoverFreq.at(i) = hz;
    rec.CrossoverSlope.at(i) = slope;
    const int at = AddrCrossover.at(i);
    // The record keeps the frequency itself but the image only a table index, so hz should already
    // be a table frequency for both to agree.
    image.ParamImage(at + CrossoverRec::FreqCode) = static_cast<std::uint8_t>(NearestFreqIndex(hz));
    image.ParamImage(at + CrossoverRec::SlopeCode) = static_cast<std::uint8_t>(slope);
    const ChannelPosition where = CrossoverChannel(x);
    return DataBytes{
        static_cast<std::uint8_t>(where.Channel),      static_cast<std::uint8_t>(where.Position),     0, 0, 0, 0,
        image.ParamImage(at + CrossoverRec::FreqCode), image.ParamImage(at + CrossoverRec::SlopeCode)};
}

}  // namespace orvix
