// The windows are laid out in twips for an 11-pixel sans face of the design's metrics; Liberation
// Sans has those metrics. Where it is not installed the toolkit's default face stands in, and
// captions may then run wider than their controls.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QWidget>

namespace orvix {

inline constexpr int kWindowFontPixels = 11;
inline constexpr const char* kWindowFontFamily = "Liberation Sans";

// `f` in the windows' face, when installed; the size is left to the caller.
inline QFont InWindowFace(QFont f) {
    const QString family = QString::fromLatin1(kWindowFontFamily);
    if (QFontDatabase::hasFamily(family)) f.setFamily(family);
    return f;
}

inline void UseWindowFont(QWidget& w) {
    QFont f = InWindowFace(w.font());
    f.setPixelSize(kWindowFontPixels);
    w.setFont(f);
}

}  // namespace orvix
