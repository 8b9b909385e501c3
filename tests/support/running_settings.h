// Settings a device may run that are not the factory's, for tests that must tell the device's
// own settings from the factory image or from an image never read.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/param_image.h"

namespace orvix::test {

// The factory settings with the inputs' gates in range and every dynamics record, band, delay,
// gain, output name and the master gain of its own; nothing muted, as the mute register. A
// window takes them as they are.
inline std::array<std::uint8_t, kBlockSize> RunningSettings() {
    std::array<std::uint8_t, kBlockSize> m{};
    std::copy(FactoryImage.begin(), FactoryImage.end(), m.begin());
    const auto put = [&](int at, int value) { m.at(static_cast<std::size_t>(at)) = static_cast<std::uint8_t>(value); };
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const auto c = static_cast<std::size_t>(ch);
        put(AddrDyn[c] + DynRec::Attack, (3 + 2 * ch) % (kAttackIndexMax + 1));
        put(AddrDyn[c] + DynRec::Release, (5 + ch) % (kReleaseIndexMax + 1));
        put(AddrDyn[c] + DynRec::Threshold, ch < 2 ? 2 + 3 * ch : 10 + 5 * ch);
        put(AddrGain[c] + GainRec::Gain, 30 + 9 * ch);
        const int coarse = 120 + 37 * ch;
        put(AddrDelay[c] + DelayRec::CoarseHigh, coarse >> 8);
        put(AddrDelay[c] + DelayRec::CoarseLow, coarse & 0xFF);
        put(AddrDelay[c] + DelayRec::Fine, (11 + 4 * ch) % (kDelayFineMax + 1));
    }
    for (int b = 0; b < kBandCount; ++b) {
        const int peq = AddrPeq[static_cast<std::size_t>(b)];
        put(peq + PeqRec::Gain, (17 + 13 * b) % (kPeqGainByteMax + 1));
        put(peq + PeqRec::FreqCode, (7 + 11 * b) % (kFreqCodeMax + 1));
        put(peq + PeqRec::BwCode, (3 + 5 * b) % (kBwCodeMax + 1));
    }
    for (int o = 2; o < kChannelCount; ++o) {
        const std::string name = "Zone " + std::to_string(o);
        for (int k = 0; k < NameRec::Size; ++k)
            put(AddrName[static_cast<std::size_t>(o)] + k, name.at(static_cast<std::size_t>(k)));
    }
    put(layout::kMasterRec, 77);
    put(layout::kMuteCopy, 0);
    return m;
}

}  // namespace orvix::test
