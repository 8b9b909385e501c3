// The program's core: its state and the link, with the platform services they run on. The windows
// of orvix_ui take an App& and call into core through it.
#pragma once

#include "core/common/file_chooser.h"
#include "core/link/exchange.h"
#include "core/startup/app_state.h"

namespace orvix {

class App {
public:
    explicit App(LinkServices services) : io(services), link(state.link, state.devices, services) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    AppState state;
    LinkServices io;
    Link link;
    // The preset file dialog. Left null, the preset procedures use the Qt dialog; a test sets a fake.
    FileChooser* fileChooser = nullptr;
};

}  // namespace orvix
