// Demo mode's device list, read from Speakers.cfg, and the factory settings of a demo device.
#include <algorithm>
#include <cstddef>

#include "core/common/tables.h"
#include "core/link/bus_scan.h"
#include "core/link/device_reads.h"
#include "core/link/speakers_file.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

constexpr const char* kNoDevicesText = "      Devices not found!";
constexpr const char* kNoDevicesTitle = "Exit";

void EndWithoutDevices(App& app) {
    app.io.prompter.Show(kNoDevicesText, kNoDevicesTitle, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
    app.io.programEnd.EndNow();
}

// Reads Speakers.cfg into SpkRec. False (the program ended) when the file cannot be read or lists a
// device under an ID that could not index the device arrays.
bool ReadDemoList(App& app) {
    const SpeakersFileRead file = ReadSpeakersCfg(app.state.startup.AppPath);
    app.state.devices.SpkRec = file.SpkRec;
    if (file.result != SpeakersFileResult::Ok || std::ranges::any_of(file.SpkRec, ListsBadId)) {
        EndWithoutDevices(app);
        return false;
    }
    return true;
}

}  // namespace

void LoadDemoDevices(App& app) {
    if (!ReadDemoList(app)) return;
    DeviceListState& dev = app.state.devices;
    dev.LastFound = -1;
    for (const SpeakerRecord& rec : dev.SpkRec) {
        if (rec.Present == 0) continue;
        ++dev.LastFound;
        dev.FoundId.at(static_cast<std::size_t>(dev.LastFound)) = rec.Id;
        InitDemoDevice(app, rec.Id);
    }
    if (dev.LastFound < 0) EndWithoutDevices(app);
}

void LoadDemoSingle(App& app) {
    if (!ReadDemoList(app)) return;
    DeviceListState& dev = app.state.devices;
    const int selected = app.state.select.SelectedId;
    dev.LastFound = -1;
    const auto listed = std::ranges::find_if(dev.SpkRec, [](const SpeakerRecord& r) { return r.Present != 0; });
    // The one device carries the connection dialog's ID, so that ID must be able to name one.
    if (listed == dev.SpkRec.end() || !IsDevSlot(selected)) {
        EndWithoutDevices(app);
        return;
    }
    listed->Id = static_cast<std::int16_t>(selected);
    dev.LastFound = 0;
    dev.FoundId.at(0) = selected;
    InitDemoDevice(app, selected);
}

void InitDemoDevice(App& app, DevSlot id) {
    if (!IsDevSlot(id)) return;
    app.state.params.DevImage.at(static_cast<std::size_t>(id)).SetDeviceMemory(FactoryImage);
    SetDemoSetup(app, id);
}

}  // namespace orvix
