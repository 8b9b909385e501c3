// A toolbar button whose caption wraps onto two lines, so that the whole row of toolbar buttons
// fits the window's width; text() keeps the caption unchanged.
#pragma once

#include <QPushButton>

namespace orvix {

class ToolbarButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kHeightPx = 30;

    ToolbarButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
    // Where the caption is drawn, wrapped between words.
    QRect CaptionRect() const { return rect().adjusted(2, 1, -2, -1); }

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace orvix
