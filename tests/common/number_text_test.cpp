// Number texts are shown in boxes, captions and tool tips, and parsed back from them.
#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "core/common/number_text.h"

namespace orvix {
namespace {

TEST(NumberText, ShortestTextWithAtMostFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, "0"},          {-0.0, "0"},       {2, "2"},           {-12, "-12"},
        {0.5, "0.5"},      {-0.5, "-0.5"},    {1.05, "1.05"},     {20000, "20000"},
        {0.1 + 0.2, "0.3"},                   // 0.30000000000000004 at 15 digits
        {4.987, "4.987"},  {0.021, "0.021"},  {2500.999, "2500.999"},
        {-14.8, "-14.8"},
        // One step below 0.2 has 16 significant digits: 15 of them are shown.
        {0.19999999999999929, "0.199999999999999"},
        {28.8567888732164, "28.8567888732164"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// A user's locale with a decimal comma, for the C++ streams and, where the machine has one, for
// the C library.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberText, IgnoresTheUsersLocale) {
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const char* oldC = std::setlocale(LC_NUMERIC, nullptr);
    const std::string savedC = oldC ? oldC : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // stays "C" where the machine has no such locale
    EXPECT_EQ(NumberText(1.5), "1.5");
    EXPECT_EQ(NumberText(-0.021), "-0.021");
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, savedC.c_str());
    std::locale::global(saved);
}

TEST(ParseNumber, TakesWholeTextsWithAPointOnly) {
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ParseNumber("-0.25"), -0.25);
    EXPECT_EQ(ParseNumber("+3"), 3.0);
    EXPECT_EQ(ParseNumber(".5"), 0.5);
    for (const char* bad : {"", "1,5", "1.5x", "abc", "1e3", " 2", "+"})
        EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace orvix
