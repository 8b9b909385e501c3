// The pure parts of delay, names and code page: a typed delay as up-down values, delay texts, the
// centring of names and their bytes in the image, and the Windows-1252 conversion both ways.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/common/code_page.h"
#include "core/params/channel_name_text.h"
#include "core/params/delay_values.h"

namespace orvix {
namespace {

struct EntryCase {
    double v;
    bool metres;
    DelaySteps steps;
};

TEST(DelayEntryToSteps, SplitsRoundsCarriesAndClamps) {
    const EntryCase cases[] = {
        {1.5, false, {1, 24}},  // "1,5": 0.5 / 0.021 = 23.8
        {3000, false, {2500, 0}},
        {0.68, true, {2, 0}},  // 0.68 m / 0.34
        {0, false, {0, 0}},
        {4.987, false, {4, 47}},
        {0.0105, false, {0, 0}},  // exactly half a step: to the even 0
        {0.0315, false, {0, 2}},  // one and a half steps: to the even 2
        // A rest that rounds to 48 steps is the next millisecond, not 47 steps.
        {4.998, false, {5, 0}},
        {1.7, true, {5, 0}},  // 4.999999999999999 ms
        {2499.999, false, {2500, 0}},
        // No millisecond above 2500: the fine part stays 47.
        {2500.999, false, {2500, 47}},
        {3000.5, false, {2500, 24}},  // the coarse part is limited, the fine part kept
        {850.33558, true, {2500, 47}},
        {-0.5, false, {0, 24}},  // a minus sign cannot be typed; nothing goes below 0
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(DelayEntryToSteps(c.v, c.metres), c.steps) << c.v << (c.metres ? " m" : " ms");
    }
}

TEST(DelayEntryToSteps, RefusesWholeMillisecondsBeyondSixteenBits) {
    EXPECT_FALSE(DelayEntryOverflows(32767.9, false));
    EXPECT_TRUE(DelayEntryOverflows(32768, false));
    EXPECT_FALSE(DelayEntryOverflows(11140.9, true));  // 32767.4 ms
    EXPECT_TRUE(DelayEntryOverflows(11141.2, true));   // 32768.2 ms
    EXPECT_TRUE(DelayEntryOverflows(std::numeric_limits<double>::infinity(), false));
    EXPECT_TRUE(DelayEntryOverflows(std::nan(""), false));
    EXPECT_EQ(DelayEntryToSteps(std::nan(""), false), (DelaySteps{0, 0}));
}

TEST(DelayText, ShowsAllDecimalsInTimeAndDistance) {
    struct Case {
        int coarse, fine;
        const char* ms;
        const char* m;
    };
    const Case cases[] = {
        {0, 0, "0 ms", "0 m"},
        {2500, 47, "2500.987 ms", "850.33558 m"},
        {1, 1, "1.021 ms", "0.34714 m"},
        {0, 1, "0.021 ms", "0.00714 m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DelayText(c.coarse, c.fine, false), c.ms);
        EXPECT_EQ(DelayText(c.coarse, c.fine, true), c.m);
    }
    EXPECT_EQ(DelayNumberText(2500, 47, true), "850.33558");
}

TEST(ChannelNameText, CentresInSixWithTheOddBlankLeft) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"", "      "},          {"X", "   X  "},   {"AB", "  AB  "},     {"ABC", "  ABC "},
        {"ABCD", " ABCD "},      {"ABCDE", " ABCDE"}, {"ABCDEF", "ABCDEF"}, {"ABCDEFG", "ABCDEFG"},
        {" A", "   A  "},  // blanks count as characters
    };
    // clang-format on
    for (const auto& [name, centred] : cases) EXPECT_EQ(CentreChannelName(name), centred) << name;
}

TEST(ChannelNameText, PadStoresTheFirstSixBytesOfAnOutputOnly) {
    DevImage image;
    for (std::size_t i = 0; i < image.Bytes.size(); ++i) image.Bytes[i] = static_cast<std::uint8_t>(i * 7);
    const DevImage before = image;

    std::string name = "ABC";
    PadChannelName(name, 3, image);  // Out 2
    EXPECT_EQ(name, "  ABC ");
    DevImage expected = before;
    const std::uint8_t out2[] = {0x20, 0x20, 0x41, 0x42, 0x43, 0x20};
    for (int j = 0; j < 6; ++j) expected.ParamImage(234 + j) = out2[j];
    EXPECT_EQ(image.Bytes, expected.Bytes);

    std::string longName = "SEVENCH";
    PadChannelName(longName, 7, image);  // Out 6: the last six device bytes
    EXPECT_EQ(longName, "SEVENCH");
    for (int j = 0; j < 6; ++j) expected.ParamImage(426 + j) = static_cast<std::uint8_t>("SEVENC"[j]);
    EXPECT_EQ(image.Bytes, expected.Bytes);

    for (ChannelIndex ch : {0, 1}) {
        std::string input = "In";
        PadChannelName(input, ch, image);
        EXPECT_EQ(input, "  In  ");
    }
    EXPECT_EQ(image.Bytes, expected.Bytes);  // the inputs' gate records keep their bytes
}

TEST(ChannelNameText, ViewOutNameAddsTheViewSuffix) {
    EXPECT_EQ(ViewOutName("Out2", 0), "Out2");
    EXPECT_EQ(ViewOutName("Out2", 1), "Out2+InA");
    EXPECT_EQ(ViewOutName("  ABC ", 2), "  ABC +InB");
    EXPECT_EQ(ViewOutName("Out2", 3), "Out2");
}

TEST(CodePage, Utf8ToCp1252MapsThePageAndMarksTheRest) {
    EXPECT_EQ(Utf8ToCp1252("Ab 1"), "Ab 1");
    // clang-format off
    EXPECT_EQ(Utf8ToCp1252("S\xC3\xBC" "d"), "S\xFC" "d");              // ü
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC\xC5\xA0"), "\x80\x8A");         // € Š
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD" "a"), "?a");                   // a character off the page
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");                    // one character, one byte
    EXPECT_EQ(Utf8ToCp1252("\xC2\x80"), "?");                            // U+0080 has no byte
    EXPECT_EQ(Utf8ToCp1252("a\xFF" "b\xC3"), "a?b?");                    // malformed bytes
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");                           // overlong form
    // clang-format on
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace orvix
