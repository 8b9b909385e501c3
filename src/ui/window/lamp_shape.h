// One lamp of a level meter: a small filled rectangle whose fill colour the meter sets.
#pragma once

#include <QColor>
#include <QWidget>

namespace orvix {

class LampShape : public QWidget {
    Q_OBJECT
public:
    explicit LampShape(QWidget* parent = nullptr);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
};

}  // namespace orvix
