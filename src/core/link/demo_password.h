// The password a demo device starts with. It is not built into the program: the environment
// variable ORVIX_DEMO_PASSWORD may set it, and "000000" stands in when it is unset or unusable.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "core/link/protocol.h"

namespace orvix {

inline constexpr const char* kDemoPasswordVariable = "ORVIX_DEMO_PASSWORD";
inline constexpr std::string_view kDefaultDemoPassword = "000000";

// Six single-byte (Windows-1252) character codes, as DevRec.Pwd holds them.
using PasswordChars = std::array<std::uint8_t, reg::kPasswordLength>;

// The demo password from the raw value of the variable (nullptr when unset). A value that is not
// exactly six printable Windows-1252 bytes (0x20..0x7E, 0xA0..0xFF) is refused with a warning on
// `warnings` (standard error by default) and the default is used.
PasswordChars DemoPassword(const char* envValue);
PasswordChars DemoPassword(const char* envValue, std::ostream& warnings);

// Reads ORVIX_DEMO_PASSWORD now; called at each use, so a change shows at the next demo default.
PasswordChars DemoPasswordFromEnvironment();

}  // namespace orvix
