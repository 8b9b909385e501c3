// Message boxes that stay open the way a real one does. A real box runs an event loop while the
// user reads it, so timers tick and queued events run behind it; the scripted prompter returns at
// once and would hide whatever they do. Before a box is answered, the queued events run and every
// active timer of the application fires once (a meter timer whose first tick is 2 s away too),
// without waiting on the clock. It then answers and records the box like the scripted prompter.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_prompter.h"

namespace orvix::test {

class EventLoopPrompter : public ScriptedPrompter {
public:
    // What happened while one box was open; `whileOpen` holds one per box, in the order of `boxes`.
    struct WhileOpen {
        std::size_t counted = 0;          // what `count` went up by
        std::vector<std::string> timers;  // the class of each fired timer's owner, e.g. "orvix::FrmCtrl"
        int boxesAlreadyOpen = 0;         // 0 unless it opened over another box
    };

    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                   MsgAnswer defaultButton) override;

    // Looked at when a box opens and when it is answered, e.g. the frames written to the line.
    std::function<std::size_t()> count;
    // Which boxes let events run (a question the user answers at once need not); unset: every box.
    // A box opened over another runs none, so that a fault that opens box after box ends.
    std::function<bool(const ShownBox&)> letsEventsRun;
    std::vector<WhileOpen> whileOpen;

private:
    int open_ = 0;
};

}  // namespace orvix::test
