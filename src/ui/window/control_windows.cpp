/*
 * Fills, shows and empties the slots of the control windows. A caller reserves a slot, may have a
 * hidden window built piece by piece through BuildDuringReads while it waits, and then calls
 * ShowWindow, which takes that build or makes a new window, loads it and activates it. ctrlWin_
 * holds guarded pointers, so a deleted window reads as an empty slot, while built_ stays apart
 * from the slots until TakeBuild hands it over.
 */
#include "ui/window/control_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

#include "core/startup/app.h"

#include "ui/window/FrmCtrl.h"

namespace orvix {

ControlWindows::ControlWindows(App& app, QMdiArea* area, DeviceListView* list, QObject* parent)
    : QObject(parent), app_(app), area_(area), list_(list) {
    if (!area_) return;
    placer_.emplace(*area_);
    // Qt sends a null pointer when no sub-window is active any more; the cast passes over
    // sub-windows that hold another kind of widget.
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub) return;
        if (auto* frm = qobject_cast<FrmCtrl*>(sub->widget())) frm->Form_Activate();
    });
}

ControlWindows::~ControlWindows() {
    if (built_) delete built_->Frame();
}

FrmCtrl* ControlWindows::CtrlWin(int w) const {
    if (!WindowTable::IsSlot(w)) return nullptr;
    return ctrlWin_[static_cast<std::size_t>(w)].data();
}

FrmCtrl* ControlWindows::Current() const {
    const WindowTable& t = app_.state.windows;
    if (!WindowTable::IsSlot(t.CurrentWindow) || !t.WinTab[static_cast<std::size_t>(t.CurrentWindow)].InUse)
        return nullptr;
    return CtrlWin(t.CurrentWindow);
}

FrmCtrl* ControlWindows::ShowWindow(int w) {
    WindowTable& t = app_.state.windows;
    if (!WindowTable::IsSlot(w)) return nullptr;
    const auto i = static_cast<std::size_t>(w);
    if (!t.WinTab[i].InUse || !IsDevSlot(t.WinTab[i].DevSlot)) return nullptr;
    t.NewWindowIndex = w;

    FrmCtrl* frm = ctrlWin_[i].data();
    // A closed window can outlive its closing until deleteLater() takes effect, so a pointer alone
    // does not prove the slot has a usable window.
    const bool newToSlot = !frm || frm->IsClosed();
    if (newToSlot) {
        frm = TakeBuild(w);
        if (!frm) frm = new FrmCtrl(app_, *this, nextHandle_++);
        ctrlWin_[i] = frm;
        if (area_ && !frm->SubWindow()) area_->addSubWindow(frm);
    }
    if (!frm->IsLoaded()) frm->Form_Load();
    if (QMdiSubWindow* sub = frm->SubWindow()) {
        sub->show();
        // Placed once it is laid out, before anything is painted.
        if (newToSlot) placer_->Place(*sub, *frm->SSTab1->tabBar());
        area_->setActiveSubWindow(sub);
    } else {
        frm->show();
    }
    return frm;
}

AwaitHook* ControlWindows::BuildDuringReads(WindowIndex w) {
    DropBuild();
    if (!WindowTable::IsSlot(w)) return nullptr;
    const FrmCtrl* frm = ctrlWin_[static_cast<std::size_t>(w)].data();
    if (frm && !frm->IsClosed()) return nullptr;
    built_ = new FrmCtrl(app_, *this, nextHandle_++, FrmCtrl::InSteps{});
    builtSlot_ = w;
    builtHosted_ = false;
    return this;
}

// The first step hosts the window while it is still bare, so that its controls take the frame's
// font as they are made rather than all again when the built tree moves; it stays hidden until
// it is shown.
void ControlWindows::RunInWait() {
    // The hook can still be called after the build was taken or dropped, and then has nothing to
    // do.
    if (!built_) return;
    if (!builtHosted_)
        HostBuild();
    else
        built_->BuildStep();
}

void ControlWindows::HostBuild() {
    if (area_) area_->addSubWindow(built_);
    builtHosted_ = true;
}

FrmCtrl* ControlWindows::TakeBuild(int w) {
    if (!built_ || builtSlot_ != w) {
        DropBuild();
        return nullptr;
    }
    // If no wait came in time, the window is hosted here, which keeps the order of hosting first
    // and building after.
    if (!builtHosted_) HostBuild();
    FrmCtrl* frm = built_.data();
    // Let go before the remaining steps, so that RunInWait and DropBuild no longer reach a window
    // that now belongs to the caller.
    built_.clear();
    builtSlot_ = -1;
    while (frm->BuildStep()) {}
    return frm;
}

void ControlWindows::DropBuild() {
    if (built_) built_->Frame()->deleteLater();
    built_.clear();
    builtSlot_ = -1;
}

void ControlWindows::CloseWindowOfDevice(DevSlot id) {
    const WindowTable& t = app_.state.windows;
    for (int w = 0; w < kWindowCount; ++w) {
        const auto i = static_cast<std::size_t>(w);
        FrmCtrl* frm = ctrlWin_[i].data();
        if (frm && frm->IsLoaded() && !frm->IsClosed() && t.WinTab[i].InUse && t.WinTab[i].DevSlot == id)
            frm->UnloadWithoutQuestion();
    }
}

void ControlWindows::Forget(FrmCtrl* frm) {
    for (auto& p : ctrlWin_)
        if (p.data() == frm) p.clear();
}

}  // namespace orvix
