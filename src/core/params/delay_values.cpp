/*
 * Converts typed delays to coarse and fine steps, formats them for display, and stores them in the
 * device record and the parameter image together. The store functions build their message from the
 * updated image byte or bytes, so device, image and record receive the same setting.
 */
#include "core/params/delay_values.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"

namespace orvix {

namespace {
// These two factors must match the ones in DelayMs and DelayMetres, or a typed delay would be
// shown back as a different one.
constexpr double kFineStepMs = 0.021;
constexpr double kMetresPerMs = 0.34;
constexpr double kShortMin = -32768;
constexpr double kShortMax = 32767;

double TypedMs(double v, bool metres) { return metres ? v / kMetresPerMs : v; }
}  // namespace

DelaySteps DelayEntryToSteps(double v, bool metres) {
    const double ms = TypedMs(v, metres);
    if (!std::isfinite(ms)) return {};
    const double whole = std::floor(ms);
    // The default rounding mode takes a half to the even neighbour.
    double fine = std::nearbyint((ms - whole) / kFineStepMs);
    double coarse = whole;
    // A rest of 0.9895 ms or more rounds to 48 steps, one more than a fine value holds: it is the
    // next whole millisecond, where there is one.
    if (fine > kDelayFineMax && coarse < kDelayCoarseMax) {
        // For 4.998 ms the rest is 0.998 / 0.021, about 47.5, which rounds to 48 and so becomes 5
        // ms with 0 steps.
        coarse += 1;
        fine = 0;
    }
    // The limits are applied while the values are still doubles, since converting one too large
    // for an int is undefined. At 2500 ms no carry happens, so 48 steps are cut to 47 here.
    coarse = std::fmin(std::fmax(coarse, 0.0), kDelayCoarseMax);
    fine = std::fmin(std::fmax(fine, 0.0), kDelayFineMax);
    return {static_cast<int>(coarse), static_cast<int>(fine)};
}

bool DelayEntryOverflows(double v, bool metres) {
    const double ms = TypedMs(v, metres);
    if (!std::isfinite(ms)) return true;
    const double whole = std::floor(ms);
    // The whole part is what counts: 32767.9 ms still fits, 32768 ms does not.
    return whole < kShortMin || whole > kShortMax;
}

std::string DelayNumberText(int coarse, int fine, bool metres) { return NumberText(DelayShown(coarse, fine, metres)); }

std::string DelayText(int coarse, int fine, bool metres) {
    return DelayNumberText(coarse, fine, metres) + std::string(DelayUnitSuffix(metres));
}

DataBytes StoreDelay(DevRec& rec, DevImage& image, ChannelIndex ch, int coarse, int fine) {
    const auto c = static_cast<std::size_t>(ch);
    rec.DelayCoarse.at(c) = coarse;
    rec.DelayFine.at(c) = fine;
    const int at = AddrDelay.at(c);
    // 2500 ms splits into 9 and 196, as 9 x 256 + 196 = 2500.
    const CoarseBytes bytes = DelayCoarseBytes(coarse);
    image.ParamImage(at + DelayRec::CoarseHigh) = bytes.High;
    image.ParamImage(at + DelayRec::CoarseLow) = bytes.Low;
    image.ParamImage(at + DelayRec::Fine) = static_cast<std::uint8_t>(fine);
    return DataBytes{static_cast<std::uint8_t>(ch),
                     0,
                     0,
                     0,
                     0,
                     image.ParamImage(at + DelayRec::CoarseHigh),
                     image.ParamImage(at + DelayRec::CoarseLow),
                     image.ParamImage(at + DelayRec::Fine)};
}

DataBytes StoreDelayUnits(DevRec& rec, DevImage& image, bool metres) {
    rec.DelayUnits = metres;
    // This is a reference, so the assignment below changes the image itself. The register is
    // written as a whole byte, and WithBit keeps the other flags in it.
    std::uint8_t& flags = image.RegMirror(reg::RegFlags);
    flags = WithBit(flags, flagbit::DelayUnits, metres);
    return WriteRegisterData(reg::RegFlags, flags);
}

}  // namespace orvix
