#include "core/startup/main_load.h"

#include <cstddef>

#include "core/common/tables.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

// Yes: demo mode, and the port (if it opened) stays open unused. No: QuitNoAsk.
bool AcceptDemoMode(App& app) {
    const MsgAnswer answer =
        app.io.prompter.Show(kDemoQuestion, kDemoTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes);
    if (answer != MsgAnswer::Yes) {
        app.state.startup.QuitNoAsk = true;
        return false;
    }
    app.state.link.DemoMode = true;
    return true;
}

// Reopens the opened port for 13-byte replies. A port that does not open again is no port.
bool ReopenForFrames(App& app) {
    LinkState& link = app.state.link;
    if (link.PortOpenOk && !app.link.SetPortBuffers(kFrameSize)) link.PortOpenOk = false;
    return link.PortOpenOk;
}

LoadResult LoadSeveralDevices(App& app, ScanProgress& progress) {
    app.link.OpenComPort(app.state.select.InitCfg.CommPort);
    if (ReopenForFrames(app) && ScanBus(app, progress)) return LoadResult::Done;
    if (!AcceptDemoMode(app)) return LoadResult::DemoDeclined;
    LoadDemoDevices(app);
    return LoadResult::Done;
}

LoadResult LoadOneDevice(App& app) {
    LinkState& link = app.state.link;
    app.link.OpenComPort(app.state.select.InitCfg.CommPort);
    if (link.PortOpenOk) {
        ReopenForFrames(app);
        const int id = app.state.select.SelectedId;
        if (link.PortOpenOk && !(IsDevSlot(id) && app.link.ProbeDevice(id, CmdProbe))) link.PortOpenOk = false;
        if (link.PortOpenOk) {
            DeviceListState& dev = app.state.devices;
            SpeakerRecord& rec = dev.SpkRec.at(static_cast<std::size_t>(id));
            rec.Id = static_cast<std::int16_t>(id);
            rec.Present = 1;
            dev.LastFound = 0;
            dev.FoundId.at(0) = id;
            return LoadResult::Done;
        }
    }
    if (!AcceptDemoMode(app)) return LoadResult::DemoDeclined;
    LoadDemoSingle(app);
    return LoadResult::Done;
}

}  // namespace

LoadResult MainWindowLoad(App& app, ScanProgress& progress) {
    StartupState& start = app.state.startup;
    start.FirstLoad = true;
    start.QuitNoAsk = false;

    // The lookup tables are constants; only the graph columns are computed, once, here.
    (void)XPix();

    // OpenComPort, the first step of either load, decides LinkOpen.
    return app.state.select.MultiDevice ? LoadSeveralDevices(app, progress) : LoadOneDevice(app);
}

}  // namespace orvix
