// The level meters' decisions without a window: which tick polls, the lamps of each level, and
// what a meter reply stores and marks for painting.
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/window/meter_math.h"

namespace orvix::meter {
namespace {

constexpr Colour G = kGreen, Y = kYellow, R = kRed, U = kButtonFace;

TEST(MeterMath, LevelLightsTheLowestLamps) {
    const std::array<std::array<Colour, kLamps>, 7> table = {{
        {U, U, U, U, U, U},
        {G, U, U, U, U, U},
        {G, G, U, U, U, U},
        {G, G, G, U, U, U},
        {G, G, G, G, U, U},
        {G, G, G, G, Y, U},
        {G, G, G, G, Y, R},
    }};
    for (int level = 0; level <= 6; ++level) {
        const auto lamps = LampColours(level);
        ASSERT_TRUE(lamps) << level;
        EXPECT_EQ(*lamps, table[static_cast<std::size_t>(level)]) << level;
    }
    for (double other : {7.0, 200.0, 255.0, -1.0}) EXPECT_FALSE(LampColours(other)) << other;
    EXPECT_EQ(ThresholdColour(1), kYellow);
    EXPECT_EQ(ThresholdColour(0), kWhite);
}

TEST(MeterMath, TickPollsOnlyOnAnIdleLinkForAConnectedDeviceOnTheGainsTabOfTheCurrentWindow) {
    struct Case {
        bool idle, exchange, offline, inUse, gains, current;
        Tick want;
    };
    const std::vector<Case> cases = {
        {true, false, false, true, true, true, Tick::Poll},
        {true, false, false, true, false, true, Tick::Skip},  // another tab
        {true, false, false, true, true, false, Tick::Skip},  // another window's timer
        {false, false, false, true, true, true, Tick::Skip},  // an exchange waits for its answer
        {true, true, false, true, true, true, Tick::Skip},    // an exchange routine runs
        {false, false, true, true, true, true, Tick::Skip},   // the busy link is looked at first
        {true, false, true, true, true, true, Tick::Stop},    // device unconnected
        {true, false, false, false, true, true, Tick::Stop},  // slot free
        {true, false, true, false, false, true, Tick::Stop},
        {true, false, true, true, true, false, Tick::Stop},  // for every window's timer
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideTick({c.idle, c.exchange, c.offline, c.inUse, c.gains, c.current}), c.want)
            << c.idle << c.exchange << c.offline << c.inUse << c.gains << c.current;
}

class TakeReplyTest : public ::testing::Test {
protected:
    static constexpr DevSlot kDev = 7;
    // As a window's load leaves them: channels 0..7 not painted yet.
    void SetUp() override {
        for (int ch = 0; ch < kChannelCount; ++ch)
            ctrl.LastMeter[kDev][static_cast<std::size_t>(ch)] = kMeterNotPainted;
    }

    // A 13-byte reply whose bytes 4..11 are the levels.
    static std::vector<std::uint8_t> Reply(const std::array<std::uint8_t, 8>& levels) {
        std::vector<std::uint8_t> r(13, 0);
        for (std::size_t i = 0; i < 8; ++i) r[4 + i] = levels[i];
        return r;
    }

    CtrlState ctrl;
    std::array<bool, kChannelCount> mute{};
};

TEST_F(TakeReplyTest, StoresLevelsMutedOutputsAtZeroAndLimitFlagsOfOutputs) {
    mute[0] = true;  // a muted input still shows its level
    mute[3] = true;
    const Changes c = TakeReply(ctrl, kDev, Reply({6, 5, 5, 6, 4, 7, 0, 1}), mute);
    const CtrlState::MeterRow level = {6, 5, 5, 0, 4, 7, 0, 1, 0};
    EXPECT_EQ(ctrl.MeterLevel[kDev], level);
    const CtrlState::FlagRow limit = {0, 0, 1, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(ctrl.LimitFlag[kDev], limit);
    // Never painted: every meter; the boxes of the outputs whose flag rose.
    for (int ch = 0; ch < kChannelCount; ++ch) EXPECT_TRUE(c.Meter[static_cast<std::size_t>(ch)]) << ch;
    const std::array<bool, kChannelCount> limitChanged = {false, false, true, false, false, true, false, false};
    EXPECT_EQ(c.Limit, limitChanged);
    EXPECT_EQ(ctrl.LastMeter[kDev], level);
    EXPECT_EQ(ctrl.LastLimitFlag[kDev], limit);
    // The other devices keep theirs.
    EXPECT_EQ(ctrl.MeterLevel[kDev + 1], CtrlState::MeterRow{});
}

TEST_F(TakeReplyTest, OnlyWhatDiffersFromTheLastShownIsMarked) {
    TakeReply(ctrl, kDev, Reply({1, 2, 3, 4, 4, 0, 0, 0}), mute);
    Changes c = TakeReply(ctrl, kDev, Reply({1, 2, 3, 4, 4, 0, 0, 0}), mute);
    EXPECT_EQ(c.Meter, (std::array<bool, kChannelCount>{}));
    EXPECT_EQ(c.Limit, (std::array<bool, kChannelCount>{}));

    // Out 2 and Out 3 rise from 4 to 5; then Out 2 goes on to 6 and Out 3 back to 4.
    c = TakeReply(ctrl, kDev, Reply({1, 2, 3, 5, 5, 0, 0, 0}), mute);
    EXPECT_EQ(c.Meter, (std::array<bool, kChannelCount>{false, false, false, true, true, false, false, false}));
    EXPECT_EQ(c.Limit, (std::array<bool, kChannelCount>{false, false, false, true, true, false, false, false}));
    c = TakeReply(ctrl, kDev, Reply({1, 2, 3, 6, 4, 0, 0, 0}), mute);
    EXPECT_EQ(c.Meter, (std::array<bool, kChannelCount>{false, false, false, true, true, false, false, false}));
    EXPECT_EQ(c.Limit, (std::array<bool, kChannelCount>{false, false, false, false, true, false, false, false}));
    EXPECT_EQ(ctrl.LastLimitFlag[kDev][3], 1);
    EXPECT_EQ(ctrl.LastLimitFlag[kDev][4], 0);
}

TEST_F(TakeReplyTest, ABadDeviceOrAShortReplyChangesNothing) {
    const auto levelBefore = ctrl.MeterLevel;
    const auto lastBefore = ctrl.LastMeter;
    EXPECT_EQ(TakeReply(ctrl, kDevCount, Reply({1, 1, 1, 1, 1, 1, 1, 1}), mute).Meter,
              (std::array<bool, kChannelCount>{}));
    EXPECT_EQ(TakeReply(ctrl, -1, Reply({1, 1, 1, 1, 1, 1, 1, 1}), mute).Meter, (std::array<bool, kChannelCount>{}));
    std::vector<std::uint8_t> shortReply = Reply({1, 1, 1, 1, 1, 1, 1, 1});
    shortReply.resize(11);
    EXPECT_EQ(TakeReply(ctrl, kDev, shortReply, mute).Meter, (std::array<bool, kChannelCount>{}));
    EXPECT_EQ(ctrl.MeterLevel, levelBefore);
    EXPECT_EQ(ctrl.LastMeter, lastBefore);
}

}  // namespace
}  // namespace orvix::meter
