#include "core/params/peq_values.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"

namespace orvix::peq {

namespace {

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

// A band's and a shelf's records share one layout: frequency code, bandwidth or type, gain; so do
// their requests. The record starts at `at`; its byte [2] is `shape`.
static_assert(PeqRec::FreqCode == ShelfRec::FreqCode && PeqRec::BwCode == ShelfRec::Type &&
              PeqRec::Gain == ShelfRec::Gain);
DataBytes StoreFilter(DevImage& image, int at, ChannelPosition cp, int gainByte, int freqCode, int shape) {
    image.ParamImage(at + PeqRec::Gain) = Byte(gainByte);
    image.ParamImage(at + PeqRec::FreqCode) = Byte(freqCode);
    image.ParamImage(at + PeqRec::BwCode) = Byte(shape);
    return DataBytes{Byte(cp.Channel),
                     Byte(cp.Position),
                     0,
                     0,
                     image.ParamImage(at + PeqRec::FreqCode),
                     image.ParamImage(at + PeqRec::BwCode),
                     0,
                     image.ParamImage(at + PeqRec::Gain)};
}

}  // namespace

Shown ShowNumber(double v) {
    Shown s{NumberText(v), v};
    // Formatting may drop digits, so the value is taken back from the text; if the text does not
    // parse, v itself stays.
    if (const auto back = ParseNumber(s.Text)) s.Value = *back;
    return s;
}

// PeqGainDb counts in whole tenths, so every step reads back as its one-decimal text.
Shown BandGain(int v) { return ShowNumber(PeqGainDb(DeviceValueFromSlider(kPeqGainByteMax, v))); }
Shown Bandwidth(int u) { return ShowNumber(BandwidthOctaves(u)); }
Shown ShelfGain(int v) { return ShowNumber(ShelfGainDb(DeviceValueFromSlider(kShelfGainByteMax, v))); }
Shown SnappedFreq(double typed) { return ShowNumber(NearestFreq(typed)); }

// Twips grow downwards, so a higher gain gives a smaller top: +15 dB gives 782.7 and -15 dB gives
// 2222.7.
float MarkerTop(double gainDb) { return static_cast<float>(1447.5 - (gainDb + 0.1) * 48 + 60); }
// The frequency must be above 0 for the logarithm; 20 Hz gives -60 and 200 Hz gives XScale - 60.
float MarkerLeft(double hz) { return static_cast<float>(XScale() * Log10(hz / 20) - 60); }
// At 15 twips to a pixel, 22.5 twips (1.5 pixels) and 37.5 twips (2.5 pixels) both become 2.
int MarkerPixels(float twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }

std::string_view PeqSummary(const DevRec& rec, ChannelIndex input) {
    const int first = FirstBand(input);
    // Stops at the first band off zero, so a boost and an equal cut do not cancel out to flat.
    // Input 1 covers bands 10..19.
    for (int b = first; b < first + BandCount(input); ++b)
        if (rec.PeqGain.at(static_cast<std::size_t>(b)) != 0) return kNotFlatTip;
    return kFlatTip;
}

// Band 25 is sent as channel 3, position 1: five bands past 20, at four to an output.
DataBytes StoreBand(DevImage& image, BandIndex b, int gainByte, int freqCode, int bwCode) {
    const int at = AddrPeq.at(static_cast<std::size_t>(b));
    return StoreFilter(image, at, BandChannel(b), gainByte, freqCode, bwCode);
}

DataBytes StoreShelf(DevImage& image, ShelfIndex s, int gainByte, int freqCode, int type) {
    const int at = AddrShelf.at(static_cast<std::size_t>(s));
    return StoreFilter(image, at, ShelfChannel(s), gainByte, freqCode, type);
}

}  // namespace orvix::peq
