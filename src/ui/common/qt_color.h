// Colours are kept as Windows colour values 0x00BBGGRR; Qt takes them as red, green and blue.
#pragma once

#include <cstdint>

#include <QColor>

namespace orvix {

inline QColor ColorOf(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace orvix
