// Message boxes of the program, shown modal over `parent` (or the active window).
#pragma once

#include "core/common/platform.h"

class QWidget;

namespace orvix {

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    // A box given no title carries the application's title.
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                   MsgAnswer defaultButton) override;

private:
    QWidget* parent_;
};

}  // namespace orvix
