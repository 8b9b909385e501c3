// The control window of one device: eleven tabs with a group of controls for every signal block,
// a graph per channel, the level meters and the overview diagram, under a toolbar of presets,
// password, names, copies and disconnection. The window holds no parameter data: the procedures
// read and write its controls (FrmCtrlControls) and work on the device of its slot.
#pragma once

#include <array>
#include <cstdint>

#include <QWidget>

#include "ui/window/ctrl_controls.h"

class QCloseEvent;
class QMdiSubWindow;

namespace orvix {

class App;
class ControlWindows;

class FrmCtrl : public QWidget, public FrmCtrlControls {
    Q_OBJECT
public:
    // `handle` identifies the window in WinHwnd; no two windows get the same one.
    FrmCtrl(App& app, ControlWindows& owner, std::uintptr_t handle, QWidget* parent = nullptr);
    // Only the bare window: BuildStep() builds its controls, a part at a time, before its load.
    struct InSteps {};
    FrmCtrl(App& app, ControlWindows& owner, std::uintptr_t handle, InSteps, QWidget* parent = nullptr);
    // Builds the next part (the frame and toolbar, one tab page, the wiring, the controls'
    // polish). False once the window is complete; then nothing more is built.
    bool BuildStep();

    std::uintptr_t Handle() const { return handle_; }
    // The MDI child that hosts the window, if it is hosted.
    QMdiSubWindow* SubWindow() const;
    // The widget that carries the window's frame: the MDI child, or the window when it has none.
    QWidget* Frame();
    bool IsLoaded() const { return loaded_; }
    // Unloaded: its slot is free and the window is about to be deleted; nothing may touch it.
    bool IsClosed() const { return closed_; }

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // Asks before closing the window of a connected device; Cancel keeps it open. Otherwise the
    // slot is freed. UnloadMode is not used.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void Command2_Click(int Index);
    void Timer1_Timer();

    // The close path as the window's own close runs it (question only for a connected device).
    void Unload();
    // The close path without the question, for a device a failed exchange has dropped.
    void UnloadWithoutQuestion();

    // The graphs whose redraw a batch of view changes holds until it ends (HoldRedraws).
    bool RedrawsHeld = false;
    std::array<bool, kChannelCount> RedrawHeld{};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void BuildTab(int tab);
    // CurrentWindow := the slot whose WinHwnd is this window's handle, if any.
    void LookUpOwnSlot();
    int Dev() const;  // the device of the current slot, or -1
    void UnconnectDevice();
    void FinishUnload();

    App& app_;
    ControlWindows& owner_;
    std::uintptr_t handle_;
    bool loaded_ = false;
    bool closed_ = false;
    bool askOnClose_ = true;
    bool filterInstalled_ = false;
    int buildStep_ = 0;
    bool polishAhead_ = true;  // the last step polishes the controls
    QWidget* body_ = nullptr;  // the scrolled body that holds the toolbar and the tabs
};

}  // namespace orvix
