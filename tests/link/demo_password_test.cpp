// The demo password from the environment variable's raw bytes: six printable Windows-1252 bytes
// are taken as they are, anything else falls back to the default with a warning.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/link/demo_password.h"

namespace orvix {
namespace {

std::string Text(const PasswordChars& p) { return std::string(p.begin(), p.end()); }

TEST(DemoPassword, TakesSixPrintableBytesElseTheDefault) {
    struct Case {
        const char* value;  // nullptr: the variable is unset
        const char* expected;
        bool warns;
    };
    // clang-format off
    const Case cases[] = {
        {nullptr, "000000", false},
        {"abc123", "abc123", false},
        {" a b c", " a b c", false},          // blanks are printable
        {"~!@#$%", "~!@#$%", false},
        {"\xA0\xE9\xFF" "abc", "\xA0\xE9\xFF" "abc", false},  // upper half of the code page
        {"abcd\xC3\xA9", "abcd\xC3\xA9", false},  // a UTF-8 "é" counts as its two bytes
        {"", "000000", true},
        {"abc12", "000000", true},
        {"abc1234", "000000", true},
        {"abc\t12", "000000", true},          // control character
        {"abc\x7F" "12", "000000", true},     // DEL
        {"abc\x80" "12", "000000", true},     // 0x80..0x9F are not printable
        {"abc\x9F" "12", "000000", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::ostringstream warnings;
        const std::string label = c.value ? c.value : "(unset)";
        EXPECT_EQ(Text(DemoPassword(c.value, warnings)), c.expected) << label;
        EXPECT_EQ(!warnings.str().empty(), c.warns) << label;
        if (c.warns) {
            EXPECT_NE(warnings.str().find(kDemoPasswordVariable), std::string::npos) << label;
            if (*c.value != '\0') {
                EXPECT_EQ(warnings.str().find(c.value), std::string::npos) << label;
            }
        }
    }
}

}  // namespace
}  // namespace orvix
