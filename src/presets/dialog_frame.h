// What the copy and password dialogs share: a fixed tool-window border without minimize and
// maximize buttons and no task bar entry, a client area in twips, centred on the screen.
#pragma once

#include <QDialog>
#include <QScreen>
#include <QString>

#include "common/qt_font.h"
#include "common/twips.h"

namespace orvix::dialogs {

inline void SetUpFrame(QDialog& d, const QString& title, int widthTwips, int heightTwips) {
    UseWindowFont(d);
    d.setWindowTitle(title);
    d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
    d.setFixedSize(Px(widthTwips), Px(heightTwips));
}

inline void CentreOnScreen(QDialog& d) {
    if (const QScreen* s = d.screen()) d.move(s->availableGeometry().center() - d.rect().center());
}

// Position and size in twips.
inline void Place(QWidget& w, int left, int top, int width, int height) {
    w.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

} // namespace orvix::dialogs
