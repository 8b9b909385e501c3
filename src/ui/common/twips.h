// Window and control geometry is given in twips; the screen has 15 twips to a pixel.
#pragma once

namespace orvix {

inline constexpr int kTwipsPerPixel = 15;

// Pixels of a size or position in twips, to the nearest whole pixel.
constexpr int Px(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

}  // namespace orvix
