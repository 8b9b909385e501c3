// A program with control windows on real widgets: the simulated bus behind the fake port, a bare
// MDI area, and a device list that records what the windows write on it. Open() reserves a slot
// the way the device list does and shows the window.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "sim/sim_bus.h"
#include "startup/app.h"
#include "support/fake_clock.h"
#include "support/fake_message_pump.h"
#include "support/fake_program_end.h"
#include "support/fake_serial_port.h"
#include "support/scripted_prompter.h"
#include "window/FrmCtrl.h"
#include "window/control_windows.h"
#include "window/device_list_view.h"

namespace orvix::test {

// Also the link's failure sink, as the real list is.
class RecordingDeviceList : public DeviceListView, public LinkFailureSink {
public:

    void SetRowText(int row, const std::string& text) override { rows.emplace_back(row, text); }
    void HideLoadingLabel() override { ++loadingHidden; }
    void ReturnFocus() override { ++focusReturns; }
    void ShowDeviceUnconnected(DevSlot id) override { SetRowText(100 + id, "dropped"); }
    void CloseWindowOfDevice(DevSlot id) override {
        if (windows) windows->CloseWindowOfDevice(id);
    }

    ControlWindows* windows = nullptr;
    std::vector<std::pair<int, std::string>> rows;
    int loadingHidden = 0;
    int focusReturns = 0;
};

class CtrlRig : public ::testing::Test {
protected:
    CtrlRig() {
        list.windows = &controls;
        area.resize(1000, 800);
        area.show();
        for (int id = 0; id <= kMaxDevId; ++id) {
            bus.AddDevice(static_cast<std::uint8_t>(id));
            app.state.devices.GridRow[static_cast<std::size_t>(id)] = id + 1;
        }
        app.link.SetFailureSink(&list);
        app.link.OpenComPort(1);
        app.link.SetPortBuffers(1, kFrameSize);
        app.state.startup.FirstLoad = true;
        bus.ClearLog();
    }
    ~CtrlRig() override { Flush(); }

    // What the device list does before it shows a window: counts it, takes the lowest free slot.
    FrmCtrl* Open(DevSlot dev) {
        WindowTable& t = app.state.windows;
        t.OpenWindows += 1;
        for (int w = 0; w < kWindowCount; ++w) {
            WinTabEntry& e = t.WinTab[static_cast<std::size_t>(w)];
            if (e.InUse) continue;
            e = {true, dev, w};
            t.NewWindowIndex = w;
            return controls.ShowWindow(w);
        }
        return nullptr;
    }

    // Runs the deletions a closed window has asked for.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int SlotOf(const FrmCtrl* frm) const { return app.state.windows.SlotOfHandle(frm->Handle()); }

    sim::SimBus bus;
    FakeClock clock;
    FakeSerialPort port{bus, clock};
    ScriptedPrompter prompter;
    FakeProgramEnd programEnd;
    FakeMessagePump pump;
    App app{LinkServices{port, clock, prompter, programEnd, pump}};
    QMdiArea area;
    RecordingDeviceList list;
    ControlWindows controls{app, &area, &list};
};

} // namespace orvix::test
