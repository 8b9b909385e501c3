// What the dialogs of a control window share: a fixed tool-window border without minimize and
// maximize buttons and no task bar entry, a client area in twips, centred on the screen, and the
// wiring of their numbered buttons.
#pragma once

#include <array>
#include <cstddef>

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QString>

#include "ui/common/qt_font.h"
#include "ui/common/twips.h"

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

// The button array Command1 of dialog d: no button is a default one, and a click of button k
// runs click(k).
template <std::size_t N, typename Click>
void WireButtons(QDialog& d, const std::array<QPushButton*, N>& buttons, Click click) {
    for (int k = 0; k < static_cast<int>(N); ++k) {
        QPushButton* b = buttons[static_cast<std::size_t>(k)];
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, &d, [click, k] { click(k); });
    }
}

}  // namespace orvix::dialogs
