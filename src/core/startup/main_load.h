// The main window's load, which needs no window: the tables, the port, the devices found by a bus
// scan or by probing the one selected device, and demo mode when none answers and the user agrees.
#pragma once

#include "core/link/bus_scan.h"

namespace orvix {

class App;

inline constexpr const char* kDemoQuestion = "COM not found or Devices unconnected, do you want continue in demo mode?";
inline constexpr const char* kDemoTitle = "Warning";

enum class LoadResult {
    Done,          // devices found, or demo mode (a demo loader may have ended the program)
    DemoDeclined,  // QuitNoAsk is set: the window is to close, which ends the program
};

LoadResult MainWindowLoad(App& app, ScanProgress& progress);

}  // namespace orvix
