/*
 * Turns Windows-1252 text into UTF-8 byte by byte: each byte is mapped to its code point, which is
 * then appended as one to three UTF-8 bytes.
 */
#include "common/code_page.h"

#include <array>
#include <cstdint>

namespace orvix {

namespace {

// Code points of bytes 0x80..0x9F; 0xA0..0xFF equal their code points.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHighControls[static_cast<std::size_t>(b - 0x80)];
    return b;
}

// Every Windows-1252 code point lies below U+10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Byte 0xE9 is U+00E9 and comes out as C3 A9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Byte 0x80 is U+20AC and comes out as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Exact for pure ASCII; other bytes grow to two or three, so the string may still reallocate.
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    return out;
}

} // namespace orvix
