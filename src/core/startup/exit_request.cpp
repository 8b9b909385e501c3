#include "core/startup/exit_request.h"

#include "core/startup/app.h"

namespace orvix {

ExitResult AskAndExit(App& app) {
    const MsgAnswer answer =
        app.io.prompter.Show(kAreYouSure, kExitTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No);
    if (answer != MsgAnswer::Yes) return ExitResult::Declined;
    // CmdExit awaits no answer; SendCommand's own guards keep it off the port in demo mode.
    if (app.link.SendCommand(0, CmdExit)) return ExitResult::SendFailed;
    app.io.programEnd.EndNow();
    return ExitResult::Ended;
}

}  // namespace orvix
