// Control windows on real widgets, as in the window tests, on a port that can fail one chosen
// write, so that a request in the middle of a sequence fails while those before it are answered.
// WhileShown drives a modal dialog while the code that opened it waits in exec().
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <vector>

#include "../window/ctrl_rig.h"

namespace orvix::test {

class FailAtWritePort : public FakeSerialPort {
public:
    using FakeSerialPort::FakeSerialPort;

    // The write of this number, counted from now (1 = the next one), fails; 0 = none fails.
    int failAtWrite = 0;

    bool Write(std::span<const std::uint8_t> bytes) override {
        if (failAtWrite > 0 && --failAtWrite == 0) return false;
        return FakeSerialPort::Write(bytes);
    }
};

class PresetsRig : public ::testing::Test {
protected:
    PresetsRig() {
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
        bus.ClearLog();
    }
    ~PresetsRig() override { Flush(); }

    // Reserves the lowest free slot as the device list does and shows the window there.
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

    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs `inside` on the modal dialog of type D once `open` has shown it; a dialog still shown
    // afterwards is closed, so that no test hangs in exec().
    template <typename D>
    void WhileShown(const std::function<void()>& open, const std::function<void(D&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            inside(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        open();
        EXPECT_TRUE(ran);
    }

    std::vector<RequestFrame> Wire() const { return bus.FrameLog(); }

    sim::SimBus bus;
    FakeClock clock;
    FailAtWritePort port{bus, clock};
    ScriptedPrompter prompter;
    FakeProgramEnd programEnd;
    FakeMessagePump pump;
    App app{LinkServices{port, clock, prompter, programEnd, pump}};
    QMdiArea area;
    RecordingDeviceList list;
    ControlWindows controls{app, &area, &list};
};

} // namespace orvix::test
