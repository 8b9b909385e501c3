// Numbers as the program shows and reads them: the shortest decimal text with at most 15
// significant digits, always with a point, whatever the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvix {

// -0.5 -> "-0.5", 2 -> "2", 0.1 + 0.2 -> "0.3" (15 digits), -0.0 -> "0"; no plus sign, no trailing
// zeros, no exponent for the values the program shows.
std::string NumberText(double value);

// Parses a whole text as a number with a point; nullopt when it is not one.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace orvix
