/*
 * Push button of fixed size with a caption that can wrap over lines: the style draws the empty
 * button, then the text goes on top in the palette colour for its enabled state.
 */
#include "window/toolbar_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvix {

ToolbarButton::ToolbarButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFixedSize(kWidthPx, kHeightPx);
    setFocusPolicy(Qt::TabFocus);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Left in, the caption would be drawn twice, once by the style and once below.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace orvix
