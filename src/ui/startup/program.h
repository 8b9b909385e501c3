// The program's wiring: one App over the platform services, its main window and the splash that
// starts everything. main() builds it on the real adapters; tests build it on fakes.
#pragma once

#include <string>
#include <utility>

#include "core/startup/app.h"

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_program_end.h"
#include "ui/common/qt_prompter.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"
#include "ui/startup/MDIFrmMain.h"
#include "ui/startup/frmSplash.h"

namespace orvix {

// The platform adapters of a desktop run. `appFolder` is where COMk links are looked for.
struct QtPlatform {
    explicit QtPlatform(std::string appFolder) : port(std::move(appFolder)) {}

    LinkServices Services() { return Services(prompter); }
    // The same with other message boxes: the whole-program tests script them.
    LinkServices Services(Prompter& messageBoxes) { return LinkServices{port, clock, messageBoxes, programEnd, pump}; }

    QtSerialPort port;
    SteadyClock clock;
    QtPrompter prompter;
    ExitProgramEnd programEnd;
    QtMessagePump pump;
};

class Program {
public:
    explicit Program(LinkServices services) : app(services), mainWindow(app), splash(app, mainWindow) {}

    // The splash's load on this display, then the splash on screen; its timer does the rest.
    void Start();

    App app;
    MDIFrmMain mainWindow;
    frmSplash splash;
};

}  // namespace orvix
