// Message boxes for tests: answers come from a script, every box shown is recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/common/platform.h"

namespace orvix::test {

struct ShownBox {
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;
    MsgAnswer answer = MsgAnswer::Ok;  // what the script answered
};

class ScriptedPrompter : public Prompter {
public:
    // Takes the next scripted answer, or the box's default button when the script is used up. An
    // answer the box has no button for is a fault of the test script and fails the test.
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                   MsgAnswer defaultButton) override;

    std::deque<MsgAnswer> answers;  // the script, first answer first
    std::vector<ShownBox> boxes;    // every box shown, in order
};

}  // namespace orvix::test
