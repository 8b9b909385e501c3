// The program's whole state: one plain object per subsystem, owned together so that a test can
// build a fresh program in one line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/common/types.h"
#include "core/link/device_list_state.h"
#include "core/link/link_state.h"
#include "core/params/dev_rec.h"
#include "core/startup/config_files.h"
#include "core/window/ctrl_state.h"
#include "core/window/window_table.h"

namespace orvix {

struct StartupState {
    std::filesystem::path AppPath;  // the current directory at start
    bool QuitNoAsk = false;         // demo mode declined: the main window's close ends at once
    bool FirstLoad = false;         // from the main window's load until the first control window
    bool FillFromRead = false;      // a preset read is filling a window
};

// The connection dialog's choices.
struct SelectState {
    int SelectedId = 0;        // the one device of "with one device"
    bool MultiDevice = false;  // scan the bus instead of probing SelectedId
    bool UseIdList10 = false;
    bool UseIdList20 = false;
    DevIdListArray DevIdList{};
    bool AskOnSelectExit = false;
    InitCfgRecord InitCfg{};
};

struct AppState {
    LinkState link;
    DeviceListState devices;
    StartupState startup;
    SelectState select;
    ParamState params;
    WindowTable windows;
    CtrlState ctrl;
    // Input source last known per device (0 analog, 1 digital).
    std::array<int, kDevCount> SavedSource{};
    // The names of each device's channels as last applied (UTF-8), kept for the program's run.
    std::array<std::array<std::string, kChannelCount>, kDevCount> ChanName{};
};

}  // namespace orvix
