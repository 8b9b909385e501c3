// A pair of up and down arrows without an edit box, holding a value 0..Max. A click on an arrow
// moves the value by one within the range, raises Change when the value moved, then UpClick or
// DownClick. A program write (SetValue) raises Change only when the value changes, never an arrow
// event.
#pragma once

#include <QWidget>

class QToolButton;

namespace orvix {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(int max, QWidget* parent = nullptr);

    int Value() const { return value_; }
    int Max() const { return max_; }
    // Limited to 0..Max; raises Change when the value changes.
    void SetValue(int v);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void Change();
    void UpClick();
    void DownClick();

private:
    void Step(int delta);

    int max_;
    int value_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace orvix
