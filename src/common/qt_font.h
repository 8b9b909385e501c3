// The windows are laid out in twips for an 11-pixel system font; Qt's default font is larger and
// would clip captions in the documented sizes.
#pragma once

#include <QFont>
#include <QWidget>

namespace orvix {

inline constexpr int kWindowFontPixels = 11;

inline void UseWindowFont(QWidget& w) {
    QFont f = w.font();
    f.setPixelSize(kWindowFontPixels);
    w.setFont(f);
}

} // namespace orvix
