// The entry rules of the numeric text boxes and the overview's label-to-tab table, as tables.
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/window/entry_rules.h"

namespace orvix::entry {
namespace {

// Checks the entry rules by running tables of inputs through free functions and comparing each
// result with the expected one. Single keys are judged per box, whole texts are turned into a
// clamped frequency, delay steps or a bandwidth code, and label numbers are turned into tabs. An
// empty optional stands for text that yields no value, which is distinct from a number pulled back
// into range. The cases share no state, so their order does not matter.
constexpr KeyOutcome kPass{KeyRule::Pass};
constexpr KeyOutcome kEnter{KeyRule::Enter};
constexpr KeyOutcome Replace(char c) { return {KeyRule::Replace, c}; }
// A refusal carries a character as well: the frequency box answers with '?', the bandwidth box
// with a space.
constexpr KeyOutcome Refuse(char c) { return {KeyRule::Refuse, c}; }

struct KeyCase {
    int key;
    KeyOutcome frequency, delay, bandwidth;
};

// The same key can end differently in each box. A comma is refused for frequency but becomes a
// point in the other two, while a space passes only in the delay box, where it also stands in for
// unusable keys.
TEST(EntryRulesTest, EachBoxPassesReplacesOrRefusesKeysByItsRule) {
    const KeyCase cases[] = {
        {'0', kPass, kPass, kPass},
        {'9', kPass, kPass, kPass},
        {kKeyBackspace, kPass, kPass, kPass},
        {kKeyEnter, kEnter, kEnter, kEnter},
        {'.', Refuse('?'), kPass, kPass},
        {',', Refuse('?'), Replace('.'), Replace('.')},
        {' ', Refuse('?'), kPass, Refuse(' ')},
        {'a', Refuse('?'), Replace(' '), Refuse(' ')},
        {'-', Refuse('?'), Replace(' '), Refuse(' ')},
        {'?', Refuse('?'), Replace(' '), Refuse(' ')},
        {27, Refuse('?'), Replace(' '), Refuse(' ')},   // escape
        {22, Refuse('?'), Replace(' '), Refuse(' ')},   // ctrl+V
        {233, Refuse('?'), Replace(' '), Refuse(' ')},  // a letter beyond ASCII
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FrequencyKey(c.key), c.frequency);
        EXPECT_EQ(DelayKey(c.key), c.delay);
        EXPECT_EQ(BandwidthKey(c.key), c.bandwidth);
    }
}

// Numbers outside the range move to the nearer limit, and "0019" counts as 19, so it gives "20".
// Text with anything but digits gives no value instead of a limit.
TEST(EntryRulesTest, FrequencyClampKeepsTypedNumbersWithin20To20000) {
    // clang-format off
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"25000", "20000"}, {"20001", "20000"}, {"20000", "20000"}, {"1000", "1000"},
        {"20", "20"},       {"19", "20"},       {"0", "20"},         {"0019", "20"},
        {"", std::nullopt}, {"?", std::nullopt}, {"1?5", std::nullopt}, {"12a", std::nullopt},
        {" 1000", std::nullopt}, {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(ClampedFrequencyText(text), expected) << text;
}

struct DelayCase {
    // True reads the number as metres, at 0.34 m per millisecond.
    const char* text;
    bool metres;
    std::optional<DelaySteps> steps;
};

// The 16-bit check comes before the 2500 ms cap: 32767 is capped, 32768 is rejected. Metres are
// converted first, so 11200 m fails although 11200 ms would be capped. For 4.998, 0.998 / 0.021 =
// 47.5 rounds to 48, which carries into Coarse.
TEST(EntryRulesTest, DelayEntryTakesTheFirstWordInTimeOrMetres) {
    const DelayCase cases[] = {
        {"1.5", false, DelaySteps{1, 24}},        // 0.5 / 0.021 = 23.8
        {"  2.5 ms ", false, DelaySteps{2, 24}},  // the unit written after the number is ignored
        {"3000", false, DelaySteps{2500, 0}},
        {"32767", false, DelaySteps{2500, 0}},
        {"4.998", false, DelaySteps{5, 0}},  // 48 fine steps are the next millisecond
        {"0.68", true, DelaySteps{2, 0}},    // 0.68 m / 0.34
        {"0", true, DelaySteps{0, 0}},
        {"", false, std::nullopt},
        {"   ", false, std::nullopt},
        {"12ab", false, std::nullopt},
        {"1.2.3", false, std::nullopt},
        {". 5", false, std::nullopt},
        {"32768", false, std::nullopt},  // beyond a 16-bit whole part
        {"11200", true, std::nullopt},   // 32941 ms
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto steps = DelayEntry(c.text, c.metres);
        // Must stop the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(steps.has_value(), c.steps.has_value());
        if (!steps) continue;
        EXPECT_EQ(steps->Coarse, c.steps->Coarse);
        EXPECT_EQ(steps->Fine, c.steps->Fine);
    }
}

// Codes count steps of 0.05 starting at 0.05, so 1 gives 1 / 0.05 - 1 = 19, and the ends 0.05 and
// 3 give 0 and 59. Values beyond them stay at those ends.
TEST(EntryRulesTest, BandwidthCodesRoundHalfToEvenWithinRange) {
    // clang-format off
    const std::pair<double, int> cases[] = {
        {0.05, 0}, {0.01, 0}, {-2, 0}, {1, 19}, {1.23, 24}, {3, 59}, {3.5, 59}, {9999, 59},
        {0.275, 4}, {0.325, 6},  // 4.5 and 5.5 steps
    };
    // clang-format on
    for (const auto& [bw, code] : cases) EXPECT_EQ(BandwidthToIndex(bw), code) << bw;
}

// Trimming comes before the cut to four characters. "12345" is read as 1234 and limited to 59,
// while the x in "1.2x" is still within the four and spoils the number.
TEST(EntryRulesTest, BandwidthEntryReadsTheFirstFourCharactersOfTheTrimmedText) {
    // clang-format off
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1.234", 24}, {" 1.5 ", 29}, {"3.5", 59}, {"0.01", 0}, {"12345", 59}, {"1.2x", std::nullopt},
        {"", std::nullopt}, {" ", std::nullopt}, {".", std::nullopt}, {"1..2", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, code] : cases) EXPECT_EQ(BandwidthEntry(text), code) << text;
}

TEST(EntryRulesTest, OverviewLabelsLeadToTheTabOfTheirBlock) {
    constexpr int G = 8, D = 9;  // "Gains", "Delays"
    // Per output k: X-over (tab k + 1), Delay, Limiter (tab k + 1), Gain, Phase.
    const std::array<int, 42> tab = {
        G, G, 0, D, G, G, G, 1, D, G,  //  0..9: master and the inputs
        2, D, 2, G, G,                 // 10..14 Out 1
        3, D, 3, G, G,                 // Out 2
        4, D, 4, G, G,                 // Out 3
        5, D, 5, G, G,                 // Out 4
        6, D, 6, G, G,                 // Out 5
        7, D, 7, G, G,                 // Out 6
        0, 1,                          // the inputs' NGate
    };
    for (int i = 0; i < 42; ++i) EXPECT_EQ(OverviewLabelTab(i), tab[static_cast<std::size_t>(i)]) << i;
    // Out 3 starts at 10 + 2 x 5 = 20, and its X-over label leads to tab 3 + 1.
    EXPECT_EQ(OverviewLabelTab(20), 4);
    // Tab 0 is a real answer, so labels outside 0..41 need the separate kNoTab.
    for (int i : {-1, 42, 43, 1000}) EXPECT_EQ(OverviewLabelTab(i), kNoTab) << i;
}

}  // namespace
}  // namespace orvix::entry
