#include "core/link/device_list.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>

#include "core/common/index.h"
#include "core/link/device_reads.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

void SleepThread(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace

std::string RowText(const std::string& name, DevSlot id) { return name + "  ID:" + std::to_string(id); }

std::string UnconnectedRowText(DevSlot id) { return RowText(kUnconnectedName, id); }

DeviceList::DeviceList(App& app, DeviceListWindow& window, Pause pause, ControlWindowHost* windows)
    : app_(app), window_(window), pause_(pause ? std::move(pause) : Pause(SleepThread)), host_(windows) {}

void DeviceList::Load() {
    app_.state.windows.OpenWindows = -1;
    DeviceListState& dev = app_.state.devices;
    for (int r = 0; r <= dev.LastFound && r < kDevCount; ++r) {
        const DevSlot id = dev.FoundId.at(At(r));
        if (IsDevSlot(id)) dev.GridRow.at(At(id)) = r;
    }
}

bool DeviceList::NamePass(int rows) {
    const DeviceListState& dev = app_.state.devices;
    for (int r = 0; r < rows && r < kDevCount; ++r) {
        const DevSlot id = dev.FoundId.at(At(r));
        if (!IsDevSlot(id)) continue;
        if (ReadRow(r, id) == RowResult::Ended) return false;
        // Every device's reads end with the pause, the last device's too: the bus rests before
        // whatever the program asks next.
        pause_(kDevicePauseMs);
    }
    return true;
}

// The 16 name registers. A request left unanswered, reported or silent, ends the read: RxBuffer
// then holds some earlier reply, not this register.
bool DeviceList::ReadName(DevSlot id, std::string& name) {
    name.clear();
    for (int c = 0; c < reg::kNameLength; ++c) {
        const std::optional<std::uint8_t> b = app_.link.ReadRegister(id, reg::RegDevName + c);
        if (!b) return false;
        name.push_back(static_cast<char>(*b));
    }
    return true;
}

DeviceList::RowResult DeviceList::ReadRow(int row, DevSlot id) {
    DeviceListState& dev = app_.state.devices;
    const bool demo = app_.state.link.DemoMode;
    dev.DevName.at(At(id)).clear();
    dev.GridRow.at(At(id)) = row;

    RowResult result = RowResult::Filled;
    std::string name = kDemoDeviceName;
    if (!demo && !ReadName(id, name)) {
        // A silent device reads nothing more, its image least of all: a dump it does not answer
        // would end the program.
        MarkUnconnected(id);
        result = RowResult::Unconnected;
    } else {
        dev.DevName.at(At(id)) = name;
        window_.SetRowText(row, RowText(name, id));
        dev.DevOffline.at(At(id)) = false;
        if (!demo) {
            ReadDeviceImage(app_, id);
            if (app_.io.programEnd.Ended()) return RowResult::Ended;
            if (app_.state.link.PortFault) result = RowResult::PortFault;
        }
    }
    window_.RepaintGrid();
    return result;
}

bool DeviceList::OpenDevice(int row) {
    const std::optional<WindowIndex> w = Open(row);
    if (w) {
        if (host_ && host_->ShowReserved(*w)) return true;  // its load hides the loading label
        if (host_) host_->DropBuild();
        Release(*w);
    }
    window_.HideLoadingLabel();
    window_.SetBusyPointer(false);
    return false;
}

std::optional<WindowIndex> DeviceList::Open(int row) {
    DeviceListState& dev = app_.state.devices;
    if (row < 0 || row > dev.LastFound || row >= kDevCount) return std::nullopt;
    // The row's own device, whatever the record at that index holds: with a single demo device
    // the listed record is not the one at its ID.
    const DevSlot id = dev.FoundId.at(At(row));
    if (!IsDevSlot(id)) return std::nullopt;

    if (dev.DevOffline.at(At(id)) && !Reconnect(row, id)) return std::nullopt;
    if (!dev.DevChecked.at(At(id)) && !CheckPresence(id)) return std::nullopt;
    if (!CountWindow(id)) return std::nullopt;

    window_.SetBusyPointer(true);
    window_.ShowLoadingLabel();
    const std::optional<WindowIndex> w = ReadImageFirst(id) ? ReserveSlot(id) : std::nullopt;
    if (!w) {
        app_.state.windows.OpenWindows -= 1;
        return std::nullopt;
    }
    reserved_ = *w;
    const int reportedBefore = reportedFailures_;
    bool read = false;
    {
        // The window is built while the wire carries the reads, instead of after the last reply.
        const AwaitHookScope building(app_.link, host_ ? host_->BuildDuringReads(*w) : nullptr);
        read = ReadDeviceSetup(app_, id);
    }
    reserved_ = -1;
    window_.SetBusyPointer(false);
    if (read) return w;

    if (host_) host_->DropBuild();
    Release(*w);
    MarkUnconnected(id);
    if (reportedFailures_ == reportedBefore) ShowMessage(kUnconnectedText, kCommFailureTitle);
    return std::nullopt;
}

bool DeviceList::Reconnect(int row, DevSlot id) {
    const MsgAnswer answer =
        app_.io.prompter.Show(kConnectQuestion, kConnectTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes);
    if (answer != MsgAnswer::Yes) return false;
    // A demo device has no port behind it and is always there: it reconnects at once.
    const bool demo = app_.state.link.DemoMode;
    if (!demo && !app_.link.ReopenPort()) return false;  // a port error ends the opening without a message

    SpeakerRecord& rec = app_.state.devices.SpkRec.at(At(id));
    if (!demo && !app_.link.ProbeDevice(id, CmdProbe)) {
        rec.Present = 0;
        ShowMessage(kUnconnectedText, kCommFailureTitle);
        return false;
    }
    rec.Present = 1;
    const int reportedBefore = reportedFailures_;
    const RowResult read = ReadRow(row, id);
    if (read != RowResult::Ended) pause_(kDevicePauseMs);  // before the device's further reads
    switch (read) {
    case RowResult::Filled: return true;
    case RowResult::Unconnected:
        if (reportedFailures_ == reportedBefore) ShowMessage(kUnconnectedText, kCommFailureTitle);
        return false;
    case RowResult::PortFault:  // reported, if failures are, where the port failed
    case RowResult::Ended: break;
    }
    return false;
}

// Any check that was made and did not find the device refuses the opening and leaves the device
// unchecked, so that the next double click checks again. A check that a guard of the link skipped
// (demo mode, checks switched off) leaves it checked, and the opening goes on.
bool DeviceList::CheckPresence(DevSlot id) {
    window_.ShowLoadingLabel();
    bool& checked = app_.state.devices.DevChecked.at(At(id));
    checked = true;
    if (app_.link.CheckDevice(id, CmdProbe)) return true;
    if (app_.state.link.PortFault) {
        checked = false;  // a port error: no message
        return false;
    }
    if (app_.link.Answered()) {
        checked = false;  // a wrong answer, which the check itself does not report
        ShowMessage(kUnconnectedText, kCommFailureTitle);
        return false;
    }
    return checked;  // the time-out cleared it and showed its message
}

bool DeviceList::CountWindow(DevSlot id) {
    WindowTable& t = app_.state.windows;
    t.OpenWindows += 1;
    if (t.OpenWindows > kWindowCount - 1) {
        t.OpenWindows = kWindowCount - 1;
        ShowMessage(kWindowLimitText, kWindowLimitTitle);
        return false;
    }
    if (t.ShowsDevice(id)) {
        ShowMessage(kAlreadyOpenText, kAlreadyOpenTitle);
        t.OpenWindows -= 1;
        return false;
    }
    return true;
}

// The window is filled from the image, so it must hold what the device runs. With one device
// there is no scan to mark it offline, and a double click before the first name pass comes here
// with nothing read yet. The read comes before the slot is reserved: the image of a device that
// a slot shows is left as it is.
bool DeviceList::ReadImageFirst(DevSlot id) {
    if (app_.state.link.DemoMode || app_.state.devices.DevImageRead.at(At(id))) return true;
    // A port fault was reported, if failures are, where the port failed; a silent block has ended
    // the program.
    if (!ReadDeviceImage(app_, id)) return false;
    pause_(kDevicePauseMs);  // as after the name pass's reads, before the device's further reads
    return true;
}

std::optional<WindowIndex> DeviceList::ReserveSlot(DevSlot id) {
    WindowTable& t = app_.state.windows;
    for (int w = 0; w < kWindowCount; ++w) {
        WinTabEntry& e = t.WinTab.at(At(w));
        if (e.InUse) continue;
        e.InUse = true;
        e.DevSlot = id;
        e.WinIndex = w;
        t.NewWindowIndex = w;
        return w;
    }
    return std::nullopt;  // the count and the table disagree: there is no slot to give
}

void DeviceList::Release(WindowIndex w) {
    WindowTable& t = app_.state.windows;
    if (!WindowTable::IsSlot(w) || !t.WinTab.at(At(w)).InUse) return;
    t.WinTab.at(At(w)).InUse = false;
    t.OpenWindows -= 1;
}

void DeviceList::MarkUnconnected(DevSlot id) {
    const DeviceListState& dev = app_.state.devices;
    const int row = dev.GridRow.at(At(id));
    // Only the device's own row: an ID the list does not show has none.
    if (row >= 0 && row <= dev.LastFound && row < kDevCount && dev.FoundId.at(At(row)) == id)
        window_.SetRowText(row, UnconnectedRowText(id));
    app_.state.devices.DevOffline.at(At(id)) = true;
}

void DeviceList::ShowDeviceUnconnected(DevSlot id) {
    ++reportedFailures_;
    if (IsDevSlot(id)) MarkUnconnected(id);
}

// A slot that an opening has only reserved holds no window yet; the opening releases it itself.
void DeviceList::CloseWindowOfDevice(DevSlot id) {
    const WindowTable& t = app_.state.windows;
    if (WindowTable::IsSlot(reserved_) && t.WinTab.at(At(reserved_)).DevSlot == id) return;
    if (host_) host_->CloseWindowOfDevice(id);
}

void DeviceList::ShowMessage(const char* text, const std::string& title) {
    app_.io.prompter.Show(text, title, MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok);
}

}  // namespace orvix
