// Leaving the program from the main window: one question, then the exit request to ID 0.
#pragma once

namespace orvix {

class App;

inline constexpr const char* kAreYouSure = "               Are you sure ? ";
inline constexpr const char* kExitTitle = "Exit";

enum class ExitResult {
    Declined,    // No: nothing sent
    Ended,       // the program ended (in demo mode or with the link closed nothing was written)
    SendFailed,  // the write failed and SendCommand reported it: the program keeps running
};

ExitResult AskAndExit(App& app);

}  // namespace orvix
