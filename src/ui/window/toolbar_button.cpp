/*
 * Draws a push button in two passes: the style paints an empty button, then the caption goes over
 * it with word wrap. The constructor fixes the size from the caption it is given.
 */
#include "ui/window/toolbar_button.h"

#include <algorithm>

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvix {

namespace {

constexpr int kPadding = 10;
constexpr int kMinWidth = 56;

// The narrowest width that shows the caption on at most two lines, breaking between words.
int TwoLineWidth(const QFontMetrics& fm, const QString& caption) {
    // With word widths 30, 20 and 40 and spaces of 3, the full line is 96; the splits give 63 and
    // 53, so 53 wins. A single word keeps its full width.
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int best = fm.horizontalAdvance(caption);
    for (int i = 1; i < words.size(); ++i) {
        const int first = fm.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' ')));
        const int second = fm.horizontalAdvance(words.mid(i).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    return best;
}

}  // namespace

ToolbarButton::ToolbarButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    // Measured after setFont, since fontMetrics() follows the current font.
    setFixedSize(std::max(kMinWidth, TwoLineWidth(fontMetrics(), caption) + kPadding), kHeightPx);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Otherwise the style would draw the caption too, on one line.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace orvix
