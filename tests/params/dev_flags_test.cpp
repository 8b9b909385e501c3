// The flags byte and the mute mask: composing, splitting and single-bit changes.
#include <array>

#include <gtest/gtest.h>

#include "core/params/dev_flags.h"
#include "core/params/dev_rec.h"

namespace orvix {
namespace {

// The six flags sit in bits 2 to 7, with values 4, 8, 16, 32, 64 and 128, which add up to 252.
// Both directions use the same rows, so a swapped pair of bits fails even if composing and
// splitting agree with each other.
TEST(ParamsDevFlagsByte, ComposeAndSplitKnownBytes) {
    struct Case {
        const char* what;
        DevFlags flags;
        int byte;
    };
    // Designated initialisers must follow the order of declaration, so reordering the members of
    // DevFlags can stop these rows from compiling.
    const Case cases[] = {
        {"none", {}, 0},
        {"all six", {true, true, true, true, true, true}, 252},
        {"delay units only", {.DelayUnits = true}, 64},
        {"demo device", {.StatusBit5 = true}, kDemoFlags},
        {"bits 2, 6, 7", {.StatusBit2 = true, .DelayUnits = true, .SystemLock = true}, 0xC4},
        {"digital input", {.InputSource = true}, 16},
        {"bit 3", {.StatusBit3 = true}, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeDevFlags(c.flags), c.byte) << c.what;
        EXPECT_EQ(SplitDevFlags(static_cast<std::uint8_t>(c.byte)), c.flags) << c.what;
    }
}

// DevFlags has no place for bits 0 and 1, so a trip through it clears them: 0xFF comes back as
// 0xFC. To keep them, change the raw byte with WithBit.
TEST(ParamsDevFlagsByte, BitsZeroAndOneAreNeverComposed) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(ComposeDevFlags(SplitDevFlags(byte)), byte & 0xFC) << b;
    }
}

TEST(ParamsDevFlagsByte, DevRecFieldsRoundTrip) {
    DevRec rec;
    const DevFlags flags{.StatusBit2 = true, .InputSource = true, .SystemLock = true};
    StoreFlags(rec, flags);
    EXPECT_TRUE(rec.StatusBit2);
    EXPECT_TRUE(rec.InputSource);
    EXPECT_TRUE(rec.SystemLock);
    EXPECT_FALSE(rec.StatusBit3 || rec.StatusBit5 || rec.DelayUnits);
    EXPECT_EQ(FlagsOf(rec), flags);
    EXPECT_EQ(ComposeDevFlags(FlagsOf(rec)), 4 + 16 + 128);
}

// Bit 6 has the value 0x40, so setting it turns 0x20 into 0x60. A bit number outside 0..7 returns
// the byte unchanged.
TEST(ParamsDevFlagsByte, WithBitChangesOnlyItsBit) {
    struct Case {
        int byte;
        int bit;
        bool set;
        int want;
    };
    const Case cases[] = {
        {0x20, 6, true, 0x60}, {0x60, 6, false, 0x20},   // time <-> metres
        {0xA0, 6, true, 0xE0}, {0xE0, 6, false, 0xA0},   // the lock bit stays
        {0x60, 6, true, 0x60}, {0x20, 6, false, 0x20},   // already so: unchanged
        {0x03, 4, true, 0x13}, {0xFF, 4, false, 0xEF},   // bits 0 and 1 as read stay
        {0x55, 8, true, 0x55}, {0x55, -1, false, 0x55},  // no such bit
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithBit(static_cast<std::uint8_t>(c.byte), c.bit, c.set), c.want)
            << c.byte << " bit " << c.bit << " -> " << c.set;
}

// Bit n belongs to channel n, so 0x05 mutes channels 0 and 2.
TEST(ParamsMuteMaskByte, OneBitPerChannel) {
    const auto mute = SplitMuteMask(0x05);
    const std::array<bool, kChannelCount> want{true, false, true, false, false, false, false, false};
    EXPECT_EQ(mute, want);
    EXPECT_EQ(ComposeMuteMask(want), 0x05);

    // Channels 2 to 7 are the outputs; their bits add up to 0xFC, leaving the two inputs unmuted.
    std::array<bool, kChannelCount> outputs{};
    for (int ch = 2; ch < kChannelCount; ++ch) outputs.at(static_cast<std::size_t>(ch)) = true;
    EXPECT_EQ(ComposeMuteMask(outputs), 0xFC);
    // Unlike the flags byte, this mask has a meaning for all eight bits, so no value loses
    // anything on the way.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(ComposeMuteMask(SplitMuteMask(static_cast<MuteMask>(b))), b);
}

}  // namespace
}  // namespace orvix
