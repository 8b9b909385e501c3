#include "core/link/demo_password.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace orvix {

namespace {

bool IsPrintable1252(unsigned char b) { return (b >= 0x20 && b <= 0x7E) || b >= 0xA0; }

PasswordChars CharsOf(std::string_view text) {
    PasswordChars chars{};
    for (std::size_t i = 0; i < chars.size() && i < text.size(); ++i) chars[i] = static_cast<std::uint8_t>(text[i]);
    return chars;
}

}  // namespace

PasswordChars DemoPassword(const char* envValue) { return DemoPassword(envValue, std::cerr); }

PasswordChars DemoPassword(const char* envValue, std::ostream& warnings) {
    // Unset gives the default silently, while a variable set to an empty string has length 0 and
    // draws the warning.
    if (envValue == nullptr) return CharsOf(kDefaultDemoPassword);
    const std::string_view value(envValue, std::strlen(envValue));
    bool usable = value.size() == reg::kPasswordLength;
    for (const char c : value) usable = usable && IsPrintable1252(static_cast<unsigned char>(c));
    if (usable) return CharsOf(value);
    // The value itself is not echoed: it was meant as a password.
    warnings << "warning: " << kDemoPasswordVariable
             << " ignored, it must be six printable Windows-1252 characters; the demo devices use "
                "the default password\n";
    return CharsOf(kDefaultDemoPassword);
}

// The result is a copy, so it outlives the pointer from getenv, which a later environment change
// may invalidate.
PasswordChars DemoPasswordFromEnvironment() { return DemoPassword(std::getenv(kDemoPasswordVariable)); }

}  // namespace orvix
