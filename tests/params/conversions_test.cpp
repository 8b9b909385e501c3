// Control positions, device values and their meanings at the ends of each range, and the guards
// for stored bytes outside the ranges.
#include <cstdio>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

#include "core/params/conversions.h"

namespace orvix {
namespace {

// The rows are checked in a loop that goes there and back: position to device byte, byte to shown
// value, byte to position. Position 0 is the top of the travel and so the largest byte. For gain,
// position 59 gives 120 - 59 = 61, and 61 / 5 - 12 is 0.2 dB.
TEST(ParamsSliderConversions, DeviceValueIsMaximumMinusPosition) {
    struct Case {
        const char* what;
        int max;
        int position;
        double shown;
        double (*meaning)(int);
    };
    // The shelf scale is not symmetric. It moves 0.5 dB per position, so 0 dB lies 12 positions
    // below the top (+6) and 24 above the bottom (-12). The limiter also moves in halves: position
    // 39 is 20 - 39 * 0.5 = 0.5 dBu.
    const Case cases[] = {
        {"gain top", kGainByteMax, 0, 12, GainDb},
        {"gain middle", kGainByteMax, 60, 0, GainDb},
        {"gain bottom", kGainByteMax, 120, -12, GainDb},
        {"gain step", kGainByteMax, 59, 0.2, GainDb},
        {"gain step below", kGainByteMax, 61, -0.2, GainDb},
        {"peq top", kPeqGainByteMax, 0, 15, PeqGainDb},
        {"peq middle", kPeqGainByteMax, 75, 0, PeqGainDb},
        {"peq bottom", kPeqGainByteMax, 150, -15, PeqGainDb},
        {"peq step", kPeqGainByteMax, 74, 0.2, PeqGainDb},
        {"shelf top", kShelfGainByteMax, 0, 6, ShelfGainDb},
        {"shelf middle", kShelfGainByteMax, 12, 0, ShelfGainDb},
        {"shelf bottom", kShelfGainByteMax, 36, -12, ShelfGainDb},
        {"limiter top", kLimiterThresholdMax, 0, 20, LimiterThresholdDbu},
        {"limiter bottom", kLimiterThresholdMax, 60, -10, LimiterThresholdDbu},
        {"limiter half step", kLimiterThresholdMax, 39, 0.5, LimiterThresholdDbu},
    };
    for (const auto& c : cases) {
        const int b = DeviceValueFromSlider(c.max, c.position);
        EXPECT_DOUBLE_EQ(c.meaning(b), c.shown) << c.what;
        EXPECT_EQ(SliderFromDeviceValue(c.max, b), c.position) << c.what;
    }
}

// Every gain step is the double nearest its tenth of a dB, so its shortest text has one decimal
// at most (12.2 - 12 would leave 0.199999999999999).
TEST(ParamsSliderConversions, GainStepsAreExactTenths) {
    // Fifteen significant digits are enough to expose a rounding error left by a subtraction,
    // while a double nearest its tenth still prints short. A text without a point, such as "-12",
    // counts as 0 decimals.
    auto decimals = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", v);
        const char* point = std::strchr(text, '.');
        return point ? std::strlen(point + 1) : 0;
    };
    // The loop runs past the controls' maxima of 120 and 150 on purpose: the conversions must
    // carry on linearly and not clamp, so byte 255 has to read as 39 dB gain and 36 dB PEQ gain.
    for (int b = 0; b <= 255; ++b) {
        EXPECT_LE(decimals(GainDb(b)), 1u) << b;
        EXPECT_LE(decimals(PeqGainDb(b)), 1u) << b;
        // The expected value carries the very rounding error the functions must avoid, so it is
        // compared with a tolerance and not for equality.
        EXPECT_NEAR(GainDb(b), b / 5.0 - 12, 1e-12) << b;
        EXPECT_NEAR(PeqGainDb(b), b / 5.0 - 15, 1e-12) << b;
    }
}

// The position is the maximum minus the byte, limited to 0..maximum. Byte 255 on the gain slider
// gives 120 - 255 = -135 and lands at 0; byte -1 gives 121 and lands at 120.
TEST(ParamsSliderConversions, OutOfRangeBytesPlaceTheSliderAtAnEnd) {
    EXPECT_EQ(SliderFromDeviceValue(kPeqGainByteMax, 75), 75);
    EXPECT_EQ(SliderFromDeviceValue(kPeqGainByteMax, 0), 150);
    EXPECT_EQ(SliderFromDeviceValue(kGateThresholdMax, 0), 10);
    EXPECT_EQ(SliderFromDeviceValue(kGateThresholdMax, 32), 0);
    EXPECT_EQ(SliderFromDeviceValue(kGainByteMax, 255), 0);
    EXPECT_EQ(SliderFromDeviceValue(kGainByteMax, -1), 120);
}

// An index below a table reads its first entry and one above reads its last, so a stored byte of
// any value still yields a text. The blanks in the attack texts belong to the result and are
// compared too.
TEST(ParamsTableTexts, EndsAndGuardedLookups) {
    // clang-format off
    struct Case { std::string_view got; std::string_view want; };
    // The rows hold views that are read after the array is built, so the lookups must return text
    // that lives on. A function returning a temporary std::string would leave its view dangling by
    // the time of the loop.
    const Case cases[] = {
        {GateThresholdText(0), "OFF"},   {GateThresholdText(1), "-99.0"},
        {GateThresholdText(10), "-90.0"}, {GateThresholdText(11), "-90.0"},
        {GateThresholdText(-3), "OFF"},  {GateThresholdText(255), "-90.0"},
        {ReleaseTextFor(0), "0.2s"},     {ReleaseTextFor(18), "2.0s"},
        {ReleaseTextFor(73), "2.0s"},    {ReleaseTextFor(-1), "0.2s"},
        {AttackTextFor(0), "  5ms"},     {AttackTextFor(16), " 25ms"},
        {AttackTextFor(29), "200ms"},    {AttackTextFor(30), "200ms"},
        {AttackTextFor(-1), "  5ms"},
        {DelayUnitSuffix(false), " ms"}, {DelayUnitSuffix(true), " m"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_DOUBLE_EQ(ReleaseSeconds(0), 0.2);
    EXPECT_DOUBLE_EQ(ReleaseSeconds(18), 2.0);
}

TEST(ParamsFrequencyAndBandwidth, CodesToHzAndOctaves) {
    EXPECT_EQ(FreqHz(0), 20);
    EXPECT_EQ(FreqHz(68), 1000);
    EXPECT_EQ(FreqHz(120), 20000);
    EXPECT_EQ(FreqHz(121), 20000) << "a code past the table reads as its last step";
    EXPECT_EQ(FreqHz(-5), 20);
    EXPECT_EQ(FreqText(68), "1000");
    EXPECT_EQ(FreqText(0), "20");

    // Codes 0, 8 and 19 lie on a grid of 0.05 octaves starting at 0.05: (8 + 1) * 0.05 = 0.45.
    EXPECT_DOUBLE_EQ(BandwidthOctaves(0), 0.05);
    EXPECT_DOUBLE_EQ(BandwidthOctaves(8), 0.45);
    EXPECT_DOUBLE_EQ(BandwidthOctaves(19), 1.0);
    EXPECT_DOUBLE_EQ(BandwidthOctaves(kBwCodeMax), 3.0);
}

// A coarse step is 1 ms, a fine step 0.021 ms, and distance is time * 0.34 m. The largest setting
// is 2500 + 47 * 0.021 = 2500.987 ms, or 850.33558 m.
TEST(ParamsDelayConversions, TimeDistanceAndBytes) {
    struct Case {
        int coarse;
        int fine;
        double ms;
        double metres;
        int high;
        int low;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {0, 1, 0.021, 0.00714, 0, 0},
        {1, 1, 1.021, 0.34714, 0, 1},
        {2500, 47, 2500.987, 850.33558, 0x09, 0xC4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coarse);
        EXPECT_DOUBLE_EQ(DelayShown(c.coarse, c.fine, false), c.ms);
        EXPECT_DOUBLE_EQ(DelayShown(c.coarse, c.fine, true), c.metres);
        // Just the coarse part is split over two bytes: 2500 is 0x09C4, high byte 0x09 and low
        // byte 0xC4.
        const auto bytes = DelayCoarseBytes(c.coarse);
        EXPECT_EQ(bytes.High, c.high);
        EXPECT_EQ(bytes.Low, c.low);
        EXPECT_EQ(DelayCoarseFromBytes(bytes.High, bytes.Low), c.coarse);
    }
    // Joining the bytes does no range check, so a caller that needs a settable delay has to clamp
    // the result itself, as the next check does.
    EXPECT_EQ(DelayCoarseFromBytes(0xFF, 0xFF), 65535) << "stored bytes beyond 2500 are not cut here";
    EXPECT_EQ(ClampToRange(65535, 0, kDelayCoarseMax), kDelayCoarseMax);
}

// Reading accepts nonzero bytes such as 2 as inverted, but writing yields 0 or 1. A stored 2
// therefore comes back as 1 once it has passed through the bool.
TEST(ParamsPhaseByte, BoolAtTheByteEdge) {
    EXPECT_FALSE(PhaseInverted(0));
    EXPECT_TRUE(PhaseInverted(1));
    EXPECT_TRUE(PhaseInverted(2));
    EXPECT_EQ(PhaseByte(true), 1);
    EXPECT_EQ(PhaseByte(false), 0);
}

}  // namespace
}  // namespace orvix
