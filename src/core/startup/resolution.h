// The splash's check of the display: the windows are laid out for at least 800 x 600 pixels.
#pragma once

namespace orvix {

inline constexpr int kMinScreenWidth = 800;
inline constexpr int kMinScreenHeight = 600;
inline constexpr const char* kResolutionText = "Minimum display resolution is 800x600";
inline constexpr const char* kResolutionTitle = "Warning";

// Only a screen smaller in both directions gets the warning; the program goes on either way.
constexpr bool NeedsResolutionWarning(int widthPx, int heightPx) {
    return widthPx < kMinScreenWidth && heightPx < kMinScreenHeight;
}

}  // namespace orvix
