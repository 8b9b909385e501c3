/*
 * Turns numbers into short decimal text and back. The writer tries one more digit at a time and
 * has the parser confirm that the text gives the same double; both rely on charconv, which ignores
 * the locale.
 */
#include "core/common/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orvix {

namespace {

constexpr int kMaxDigits = 15;

std::string Fixed(double value, int significant) {
    std::array<char, 64> buf{};
    // Fixed notation needs the number of decimals that gives `significant` digits.
    const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 0.05 has exponent -2, so one digit needs 1 - 1 + 2 = 2 decimals; 1234 needs none and keeps
    // all its whole digits.
    const int decimals = std::max(0, significant - 1 - exponent);
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    std::string text(buf.data(), end);
    // Zeros are cut only after a point, or 100 would become 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string NumberText(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    // The shortest text that reads back as the same number, or the 15-digit one.
    for (int digits = 1; digits < kMaxDigits; ++digits) {
        const std::string text = Fixed(value, digits);
        const auto back = ParseNumber(text);
        if (back && *back == value) return text;
    }
    // 0.1 + 0.2 matches at no shorter length; 15 digits give 0.300000000000000, trimmed to 0.3.
    return Fixed(value, kMaxDigits);
}

std::optional<double> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace orvix
