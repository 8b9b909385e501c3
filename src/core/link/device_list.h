// The device list's procedures: the name pass that reads each listed device's name and parameter
// image, and the whole opening of a device's control window. The list window (FrmSearchNet) owns
// one DeviceList, shows what it writes and hands it the double click.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/link/control_window_host.h"
#include "core/link/exchange.h"
#include "core/window/device_list_view.h"

namespace orvix {

class App;

inline constexpr const char* kDemoDeviceName = "  Device Demo   ";
inline constexpr const char* kUnconnectedName = " Unconnected    ";
inline constexpr int kNamePassDelayMs = 1000;
inline constexpr int kDevicePauseMs = 50;  // between two devices' reads, and after a reconnected row

inline constexpr const char* kConnectQuestion = "Do you want connect this device, are you sure ? ";
inline constexpr const char* kConnectTitle = "Connect device";
inline constexpr const char* kUnconnectedText = "Device unconnected";
inline constexpr const char* kWindowLimitText = "Out of memory: max number of window open is 32";
inline constexpr const char* kWindowLimitTitle = "Out of memory";
inline constexpr const char* kAlreadyOpenText = "The window is already open";
inline constexpr const char* kAlreadyOpenTitle = "Speakers Edit";

// A row's text: the name, then "  ID:" and the id in decimal.
std::string RowText(const std::string& name, DevSlot id);
// The row of a device that was dropped: RowText of the name " Unconnected    ".
std::string UnconnectedRowText(DevSlot id);

// The list window as its procedures write it.
class DeviceListWindow : public DeviceListView {
public:
    virtual void RepaintGrid() = 0;
    // Shows "Please wait, Loading controls ......" and repaints it.
    virtual void ShowLoadingLabel() = 0;
    // The arrow-and-hourglass pointer on the list, or the default one.
    virtual void SetBusyPointer(bool busy) = 0;
};

// Also the link's failure sink: a reported failure writes the device's row here and closes the
// device's loaded control window through the host.
class DeviceList final : public LinkFailureSink {
public:
    using Pause = std::function<void(int milliseconds)>;

    // An empty `pause` sleeps the thread. Without a host (`windows` null) an opening stops at
    // its reserved slot and releases it.
    DeviceList(App& app, DeviceListWindow& window, Pause pause, ControlWindowHost* windows);
    void SetHost(ControlWindowHost* windows) { host_ = windows; }

    // The list's load: no control window counted yet, and every listed device knows its row, so
    // that a failure before the first name pass writes the right row.
    void Load();

    // One name pass over rows 0..rows-1. A device that does not answer a name read gets the
    // unconnected row and is skipped; the pass always goes on to the end. False when the program
    // ended during it.
    bool NamePass(int rows);

    // The double click on `row`: reconnection of a dropped device, the presence check before its
    // first window, the window limit and the one-window-per-device rule, the device's running
    // settings when this run has not read them, a slot, the device's setup read while the host
    // builds the slot's window, and the window shown. True when it was shown; otherwise (refused
    // or failed) the list is back to its idle look and the window table as it was.
    bool OpenDevice(int row);

    void ShowDeviceUnconnected(DevSlot id) override;
    void CloseWindowOfDevice(DevSlot id) override;

private:
    enum class RowResult { Filled, Unconnected, PortFault, Ended };

    RowResult ReadRow(int row, DevSlot id);
    bool ReadName(DevSlot id, std::string& name);
    // The opening up to a reserved slot whose setup has been read; nothing when it was refused
    // or failed, and then no slot is held.
    std::optional<WindowIndex> Open(int row);
    bool Reconnect(int row, DevSlot id);
    bool CheckPresence(DevSlot id);
    // The window limit and the one-window-per-device rule: true when neither refuses, and then
    // the window is counted in OpenWindows.
    bool CountWindow(DevSlot id);
    // The device's running settings into its image when this run has not read them yet. False
    // when the read failed; nothing else is sent then.
    bool ReadImageFirst(DevSlot id);
    // The lowest free slot, reserved for the device; nothing when every slot is in use.
    std::optional<WindowIndex> ReserveSlot(DevSlot id);
    void Release(WindowIndex w);
    void MarkUnconnected(DevSlot id);
    void ShowMessage(const char* text, const std::string& title);

    App& app_;
    DeviceListWindow& window_;
    Pause pause_;
    ControlWindowHost* host_;
    // The slot an opening has reserved and not yet handed to a window, or -1.
    WindowIndex reserved_ = -1;
    // Failures the link has reported (each with its message); an opening compares it to know
    // whether its own failure was shown.
    int reportedFailures_ = 0;
};

}  // namespace orvix
