// Names and passwords travel and are stored as single-byte Windows-1252 text; the windows show
// UTF-8. Bytes 0x00..0x7F are ASCII either way.
#pragma once

#include <string>
#include <string_view>

namespace orvix {

// The UTF-8 text of Windows-1252 bytes. The five codes that page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows maps them.
std::string Cp1252ToUtf8(std::string_view bytes);

// The UTF-8 text a window shows for Windows-1252 bytes: the text ends at its first code 0, as a
// window caption or a cell ends there; the bytes themselves keep every code.
std::string Cp1252DisplayText(std::string_view bytes);

}  // namespace orvix

namespace orvix {

// The Windows-1252 bytes of UTF-8 text, one byte a character. A character the page has no byte
// for, and each byte of a malformed sequence, becomes "?", as Windows' own conversion writes it.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace orvix
