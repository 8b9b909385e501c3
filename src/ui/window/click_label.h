// A label that reports a click of the left mouse button.
#pragma once

#include <QLabel>

namespace orvix {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace orvix
