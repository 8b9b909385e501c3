/*
 * Walks the records of an image family by family and stops at the first byte above its limit. It
 * only reads, so a rejected image is left as it was. Where inputs and outputs have different
 * limits, the record's index is first resolved to its channel to pick the right one.
 */
#include "core/params/image_ranges.h"

#include <cstddef>

#include "core/common/index.h"
#include "core/params/conversions.h"
#include "core/params/param_indexes.h"

namespace orvix {

namespace {

constexpr int kPhaseMax = 1;  // 0 or 180 degrees

}  // namespace

bool SentValuesInRange(const DevImage& image) {
    // Bytes are unsigned, so only the top of each range can be passed.
    const auto within = [&](int offset, int max) { return image.ParamImage(offset) <= max; };

    for (OutputIndex o = 0; o < kOutputCount; ++o)
        if (!within(AddrRouting[At(o)], kRoutingMax)) return false;
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const int rec = AddrDyn[At(ch)];
        // The same byte is a gate threshold on inputs and a limiter threshold on outputs: 40
        // passes on an output (0..60) but fails on an input (0..10).
        const int thrMax = IsInputChannel(ch) ? kGateThresholdMax : kLimiterThresholdMax;
        if (!within(rec + DynRec::Threshold, thrMax) || !within(rec + DynRec::Release, kReleaseIndexMax) ||
            !within(rec + DynRec::Attack, kAttackIndexMax))
            return false;
    }
    for (CrossoverIndex x = 0; x < kCrossoverCount; ++x) {
        const int rec = AddrCrossover[At(x)];
        if (!within(rec + CrossoverRec::FreqCode, kFreqCodeMax) ||
            !within(rec + CrossoverRec::SlopeCode, kSlopeCodeMax))
            return false;
    }
    for (BandIndex b = 0; b < kBandCount; ++b) {
        const int rec = AddrPeq[At(b)];
        if (!within(rec + PeqRec::Gain, kPeqGainByteMax) || !within(rec + PeqRec::FreqCode, kFreqCodeMax) ||
            !within(rec + PeqRec::BwCode, kBwCodeMax))
            return false;
    }
    for (ShelfIndex s = 0; s < kShelfCount; ++s) {
        const int rec = AddrShelf[At(s)];
        // Shelves are numbered across channels, so the channel decides the type limit: shelf 3 is
        // In B's high shelf and gets the input limit, shelf 4 belongs to the first output.
        const int typeMax = IsInputChannel(ShelfChannel(s).Channel) ? kInputShelfTypeMax : kOutputShelfTypeMax;
        if (!within(rec + ShelfRec::Gain, kShelfGainByteMax) || !within(rec + ShelfRec::FreqCode, kFreqCodeMax) ||
            !within(rec + ShelfRec::Type, typeMax))
            return false;
    }
    // The delay records of the second control set (8..15) are the channels' own once more.
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const int delay = AddrDelay[At(ch)];
        // The two coarse bytes have no limits of their own; only the number they form together is
        // checked.
        const int coarse = DelayCoarseFromBytes(image.ParamImage(delay + DelayRec::CoarseHigh),
                                                image.ParamImage(delay + DelayRec::CoarseLow));
        if (coarse > kDelayCoarseMax || !within(delay + DelayRec::Fine, kDelayFineMax)) return false;
        if (!within(AddrPhase[At(ch)], kPhaseMax) || !within(AddrGain[At(ch)] + GainRec::Gain, kGainByteMax))
            return false;
    }
    // The master gain is a single byte for the whole device, so it stands outside the loops, with
    // the same limit as a channel gain.
    return within(layout::kMasterRec, kGainByteMax);
}

}  // namespace orvix
