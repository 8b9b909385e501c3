// A program with control windows on real widgets: the fake platform (the simulated bus behind the
// fake port), a bare MDI area, and a device list that records what the windows write on it.
// Open() reserves a slot the way the device list does and shows the window; WhileShown drives a
// modal dialog while the code that opened it waits in exec().
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/startup/app.h"
#include "core/window/device_list_view.h"

#include "ui/common/qt_message_pump.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "support/fake_platform.h"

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

class CtrlRig : public ::testing::Test, protected FakePlatform {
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
        app.link.SetPortBuffers(kFrameSize);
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

    // True while a request is on the line and its reply not yet taken: a paint made then is seen
    // before the reply comes back.
    bool AwaitingReply() const { return app.state.link.ExchangeInProgress && !app.state.link.Answered; }

    int SlotOf(const FrmCtrl* frm) const { return app.state.windows.SlotOfHandle(frm->Handle()); }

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

    App app{Services()};
    QMdiArea area;
    RecordingDeviceList list;
    ControlWindows controls{app, &area, &list};
};

}  // namespace orvix::test
