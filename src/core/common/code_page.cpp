/*
 * Converts text between Windows-1252 and UTF-8, one character at a time. Towards UTF-8 a byte
 * becomes a code point and then one to three bytes; on the way back a sequence is decoded and its
 * code point matched to a byte. Both directions use the same table for 0x80..0x9F, so every byte
 * survives a round trip.
 */
#include "core/common/code_page.h"

#include <array>
#include <cstdint>

namespace orvix {

namespace {

// Code points of bytes 0x80..0x9F; 0xA0..0xFF equal their code points.
constexpr std::array<char32_t, 32> kHighControls = {
    // clang-format off
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    // clang-format on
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
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Byte 0x80 is U+20AC, which is split into 4, 6 and 6 bits and gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace orvix

namespace orvix {

namespace {

constexpr char kNoByte = '?';

// The code point of the UTF-8 sequence at text[i], and its length; length 0 when malformed.
struct Decoded {
    char32_t cp = 0;
    std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    char32_t cp = 0;
    if (lead < 0x80) return {lead, 1};
    // 0xC0 and 0xC1 could only begin overlong two-byte forms; refusing them here is why the later
    // check has no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        cp = lead & 0x07;
    } else
        return {};
    // Must come before the loop, which would otherwise read past the end when a sequence is cut
    // short.
    if (i + n > text.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are malformed.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    return {cp, n};
}

char Cp1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // U+0081 is in the table and gives 0x81; U+0080 is not, because byte 0x80 stands for U+20AC,
    // so it gives the question mark.
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] == cp) return static_cast<char>(0x80 + k);
    return kNoByte;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeUtf8(utf8, i);
        if (d.length == 0) {
            out.push_back(kNoByte);
            // Only one byte is skipped, so a good character after a broken lead byte is kept: E2
            // 41 gives "?A".
            ++i;
            continue;
        }
        out.push_back(Cp1252Byte(d.cp));
        i += d.length;
    }
    return out;
}

// Without a code 0, find returns npos and substr keeps the whole text.
std::string Cp1252DisplayText(std::string_view bytes) { return Cp1252ToUtf8(bytes.substr(0, bytes.find('\0'))); }

}  // namespace orvix
