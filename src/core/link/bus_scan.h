// Building the device list: the bus scan, and the demo devices read from Speakers.cfg.
#pragma once

#include <string>
#include <string_view>

#include "core/common/types.h"

namespace orvix {

class App;

// The splash window's progress label, which the scan shows, fills and hides.
class ScanProgress {
public:
    virtual ~ScanProgress() = default;
    virtual void SetVisible(bool visible) = 0;
    // Sets the caption and repaints the label at once.
    virtual void SetText(const std::string& text) = 0;
    // The user's decimal separator, which the progress figure is written with.
    virtual std::string DecimalSeparator() const { return "."; }
};

// The progress caption before probe k of a scan with divisor n (the last k): the percentage
// floor(k * 1000 / n) / 10 in its shortest decimal form, then " %" ("0 %", "3.1 %" .. "100 %").
std::string ScanProgressText(int k, int n, std::string_view decimalSeparator = ".");

// Probes the IDs the connection dialog chose; true when at least one device answered. An ID outside
// 0..32 in a list ends the scan with false before it is probed, the label left showing.
bool ScanBus(App& app, ScanProgress& progress);

// Fill the device list from Speakers.cfg and give each listed device its factory settings. A file
// that cannot be read, lists no device or lists one with an ID outside 0..32 ends the program after
// "      Devices not found!".
void LoadDemoDevices(App& app);
// The one demo device takes the first listed record and carries SelectedId.
void LoadDemoSingle(App& app);
// Factory image, flags byte 32, no mute, demo password, empty preset slots, "Factory Preset".
void InitDemoDevice(App& app, DevSlot id);

}  // namespace orvix
