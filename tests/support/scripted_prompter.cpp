/*
 * Pops the next answer off the script, checks it against the box's buttons and records the box
 * with the answer that was really given.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace orvix::test {
namespace {

bool HasButton(MsgButtons buttons, MsgAnswer a) {
    if (buttons == MsgButtons::Ok) return a == MsgAnswer::Ok;
    return a == MsgAnswer::Yes || a == MsgAnswer::No;
}

}  // namespace

MsgAnswer ScriptedPrompter::Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                                 MsgAnswer defaultButton) {
    MsgAnswer answer = defaultButton;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
        if (!HasButton(buttons, answer)) {
            // ADD_FAILURE does not end the test, so the caller still needs an answer the box can
            // give.
            ADD_FAILURE() << "scripted answer has no button in the box \"" << text << "\"";
            answer = defaultButton;
        }
    }
    boxes.push_back({text, title, icon, buttons, defaultButton, answer});
    return answer;
}

}  // namespace orvix::test
