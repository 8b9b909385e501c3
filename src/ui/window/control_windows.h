// The control windows of the window table's slots: CtrlWin(w) for w = 0..10. They are the device
// list's host: its opening reserves a slot in AppState::windows (WinTab InUse/DevSlot/WinIndex,
// NewWindowIndex, OpenWindows), has the slot's window built during the setup reads and then shown;
// the link's failure sink has a dropped device's window closed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QObject>
#include <QPointer>

#include "core/common/types.h"
#include "core/link/control_window_host.h"
#include "core/link/exchange.h"

#include "ui/window/window_cascade_placer.h"

class QMdiArea;

namespace orvix {

class App;
class DeviceListView;
class FrmCtrl;

class ControlWindows : public QObject, public ControlWindowHost, private AwaitHook {
    Q_OBJECT
public:
    // `area` hosts the windows as MDI children; `list` may be set later (SetDeviceList).
    ControlWindows(App& app, QMdiArea* area, DeviceListView* list = nullptr, QObject* parent = nullptr);
    ~ControlWindows() override;

    void SetDeviceList(DeviceListView* list) { list_ = list; }
    DeviceListView* DeviceList() const { return list_; }

    // Shows the window of slot w, which the caller has reserved (WinTab(w).InUse, .DevSlot, .WinIndex
    // and NewWindowIndex = w). Creates CtrlWin(w) when the slot has none and runs its load
    // (Form_Load). Returns the window, or nullptr for a slot outside 0..10 or not reserved.
    // A window built beforehand for slot w (BuildDuringReads) is taken and completed. A window
    // new to its slot is placed as it first shows (WindowCascadePlacer).
    FrmCtrl* ShowWindow(int w);

    // Starts the window slot w is to get; the hook returned builds it in the waits it is
    // registered for: the first wait hosts it, hidden, in the area, and each later one builds one
    // part of it (FrmCtrl::BuildStep). It stays outside the slot until ShowWindow(w) takes it and
    // builds what is left. A slot that still has its window gets none (nullptr).
    AwaitHook* BuildDuringReads(WindowIndex w) override;
    // A window built beforehand and not taken is deleted with deleteLater().
    void DropBuild() override;
    bool ShowReserved(WindowIndex w) override { return ShowWindow(w) != nullptr; }

    // The loaded window that shows device `id`, if any, runs its close path without the question
    // (the device is already marked DevOffline), frees its slot and is deleted with deleteLater().
    // Code still running for it finds CtrlWin(w) empty and the window marked closed.
    void CloseWindowOfDevice(DevSlot id) override;

    // CtrlWin(w): the window of slot w, nullptr when the slot has none or w is outside 0..10.
    FrmCtrl* CtrlWin(int w) const;
    // The window every procedure works on: CtrlWin(CurrentWindow), or nullptr.
    FrmCtrl* Current() const;

    // A window's unload drops it from its slot: CtrlWin(w) is empty until the next opening.
    void Forget(FrmCtrl* frm);

private:
    void RunInWait() override;
    // The window built for slot w, taken from the waits; nullptr if there is none.
    FrmCtrl* TakeBuild(int w);
    void HostBuild();

    App& app_;
    QMdiArea* area_;
    std::optional<WindowCascadePlacer> placer_;  // with the area
    DeviceListView* list_;
    std::array<QPointer<FrmCtrl>, kWindowCount> ctrlWin_{};
    std::uintptr_t nextHandle_ = 1;  // window handles are never reused
    QPointer<FrmCtrl> built_;        // built during an opening's reads, not yet in a slot
    int builtSlot_ = -1;
    bool builtHosted_ = false;  // the built window is in the MDI area
};

}  // namespace orvix
