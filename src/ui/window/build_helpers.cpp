#include "ui/window/build_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "ui/common/qt_controls.h"

namespace orvix::build {

QGroupBox* Frame(std::string_view title) { return new QGroupBox(Q(title)); }

QGridLayout* Grid(QWidget* owner) {
    auto* g = new QGridLayout(owner);
    g->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    g->setSpacing(kSpacing);
    return g;
}

QLabel* Caption(std::string_view text) {
    auto* l = new QLabel(Q(text));
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* TextBox(std::string_view design, int widthPx) {
    // The font before the text: a box lays its text out again at every font change.
    auto* t = new QLineEdit;
    QFont f = t->font();
    f.setPixelSize(10);
    t->setFont(f);
    t->setText(Q(design));
    t->setFixedSize(widthPx, kTextHeight);
    t->setAlignment(Qt::AlignCenter);
    t->setTextMargins(0, 0, 0, 0);
    return t;
}

QSlider* VSlider(int max, int minHeightPx) {
    auto* s = new QSlider(Qt::Vertical);
    s->setRange(0, max);
    // Position 0 is at the top, and the arrow keys move the thumb the way they point.
    s->setInvertedAppearance(true);
    s->setInvertedControls(true);
    s->setMinimumHeight(minHeightPx);
    s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return s;
}

QComboBox* List(std::span<const std::string_view> items, int widthPx) {
    auto* c = new QComboBox;
    QStringList list;
    for (std::string_view s : items) list << Q(s);
    FillList(*c, list);
    c->setFixedSize(widthPx, kTextHeight + 2);
    return c;
}

}  // namespace orvix::build
