#include "core/link/bus_scan.h"

#include <cstddef>

#include "core/startup/app.h"

namespace orvix {

namespace {

// Which IDs a scan probes: entry k of the ID list, or k itself on a full scan.
struct ProbeList {
    bool fromIdList = false;
    int steps = kDevCount;
    int divisor = kMaxDevId;
};

ProbeList ChooseProbeList(const SelectState& select) {
    if (select.UseIdList10) return {true, 10, 9};
    if (select.UseIdList20) return {true, 20, 19};
    return {};
}

}  // namespace

std::string ScanProgressText(int k, int n, std::string_view decimalSeparator) {
    // Tenths of a percent, cut down (not rounded) to the tenth below.
    const long long tenths = n > 0 ? static_cast<long long>(k) * 1000 / n : 0;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += decimalSeparator;
        text += std::to_string(tenths % 10);
    }
    return text + " %";
}

bool ScanBus(App& app, ScanProgress& progress) {
    DeviceListState& dev = app.state.devices;
    dev.LastFound = -1;
    bool result = false;
    progress.SetVisible(true);
    dev.DevOffline.fill(true);

    const ProbeList list = ChooseProbeList(app.state.select);
    const std::string separator = progress.DecimalSeparator();
    for (int k = 0; k < list.steps; ++k) {
        progress.SetText(ScanProgressText(k, list.divisor, separator));
        const int id = list.fromIdList ? app.state.select.DevIdList.at(static_cast<std::size_t>(k)) : k;
        // An ID no device can have ends the scan; nothing is probed for it.
        if (!IsDevSlot(id)) return false;
        SpeakerRecord& rec = dev.SpkRec.at(static_cast<std::size_t>(id));
        if (app.link.ProbeDevice(id, CmdProbe)) {
            rec.Id = static_cast<std::int16_t>(id);
            rec.Present = 1;
            ++dev.LastFound;
            dev.FoundId.at(static_cast<std::size_t>(dev.LastFound)) = rec.Id;
            result = true;
        } else {
            rec.Present = 0;
        }
    }
    progress.SetVisible(false);
    return result;
}

}  // namespace orvix
