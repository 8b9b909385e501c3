#include "ui/window/FrmCtrl.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/common/code_page.h"
#include "core/common/index.h"
#include "core/link/device_list.h"
#include "core/startup/app.h"
#include "core/window/device_list_view.h"

#include "ui/common/qt_font.h"
#include "ui/common/twips.h"
#include "ui/params/apply_all.h"
#include "ui/presets/FrmCopyIn.h"
#include "ui/presets/FrmCopyOut.h"
#include "ui/presets/FrmEditLabel.h"
#include "ui/presets/FrmPassword.h"
#include "ui/presets/FrmRead.h"
#include "ui/presets/FrmStore.h"
#include "ui/presets/lock_state.h"
#include "ui/presets/pc_presets.h"
#include "ui/window/build_helpers.h"
#include "ui/window/click_label.h"
#include "ui/window/control_windows.h"
#include "ui/window/ctrl_events.h"
#include "ui/window/level_meters.h"
#include "ui/window/tab_delays.h"
#include "ui/window/tab_gains.h"
#include "ui/window/tab_input_channel.h"
#include "ui/window/tab_output_channel.h"
#include "ui/window/tab_overview.h"
#include "ui/window/toolbar_button.h"

namespace orvix {

namespace {
constexpr int kFirstMeterTickMs = 2000;
}  // namespace

FrmCtrl::FrmCtrl(App& app, ControlWindows& owner, std::uintptr_t handle, QWidget* parent)
    : FrmCtrl(app, owner, handle, InSteps{}, parent) {
    polishAhead_ = false;  // its show polishes it, once it is hosted
    while (BuildStep()) {}
}

FrmCtrl::FrmCtrl(App& app, ControlWindows& owner, std::uintptr_t handle, InSteps, QWidget* parent)
    : QWidget(parent), app_(app), owner_(owner), handle_(handle) {
    UseWindowFont(*this);
    setWindowTitle(Q(ctrl::kDesignCaption));
}

// The controls need 10920 x 8220 twips; a window made smaller (only a maximized one can be)
// scrolls them instead of squeezing them. The scroll area and its body are in place before the
// tabs are built: moving a built tree under another parent resolves every control's font again.
// The toolbar is built on its own, as its buttons take their widths from the toolkit's face.
// Every step builds in the order of a build in one go, so the result is the same.
bool FrmCtrl::BuildStep() {
    const int step = buildStep_++;
    if (step == 0) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
        body_ = new QWidget;
        scroll->setWidget(body_);
        BuildToolbar();
        SSTab1 = new QTabWidget(body_);
        SSTab1->setUsesScrollButtons(false);
        return true;
    }
    const int tab = step - 1;
    if (tab < ctrl::kTabCount) {
        BuildTab(tab);
        return true;
    }
    if (tab == ctrl::kTabCount) {
        auto* v = new QVBoxLayout(body_);
        v->setContentsMargins(2, 2, 2, 2);
        v->setSpacing(2);
        v->addWidget(Toolbar1);
        v->addWidget(SSTab1, 1);
        Timer1 = new QTimer(this);  // no interval until the load sets one
        connect(Timer1, &QTimer::timeout, this, &FrmCtrl::Timer1_Timer);
        WireEvents(app_, owner_, *this);
        return true;
    }
    // A window built ahead of its show also takes its style and lays its controls out ahead,
    // which its first show would do; each is a step of its own.
    if (tab == ctrl::kTabCount + 1 && polishAhead_) {
        ensurePolished();
        for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
        return true;
    }
    if (tab == ctrl::kTabCount + 2 && polishAhead_) {
        if (QLayout* l = layout()) l->activate();
    }
    buildStep_ = ctrl::kTabCount + 3;
    return false;
}

void FrmCtrl::BuildToolbar() {
    Toolbar1 = new QToolBar;
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    for (int i = 0; i < ctrl::kToolbarButtons; ++i) {
        if (!ctrl::IsToolbarButton(i)) {
            Toolbar1->addSeparator();
            continue;
        }
        auto* b = new ToolbarButton(Q(ctrl::ToolbarCaption[At(i)]), Toolbar1);
        Command2[At(i)] = b;
        Toolbar1->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
}

// Each page is built under the tabs, so that its controls take the window's font as they are made
// rather than once more when the page is added.
void FrmCtrl::BuildTab(int tab) {
    QWidget* page = nullptr;
    if (tab < kChannelCount)
        page =
            IsInputChannel(tab) ? BuildInputChannelTab(*this, tab, SSTab1) : BuildOutputChannelTab(*this, tab, SSTab1);
    else if (tab == ctrl::kTabGains)
        page = BuildGainsTab(*this, SSTab1);
    else if (tab == ctrl::kTabDelays)
        page = BuildDelaysTab(*this, SSTab1);
    else
        page = BuildOverviewTab(*this, SSTab1);
    SSTab1->addTab(page, Q(ctrl::TabCaption[At(tab)]));
}

QMdiSubWindow* FrmCtrl::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QWidget* FrmCtrl::Frame() {
    if (QMdiSubWindow* sub = SubWindow()) return sub;
    return this;
}

void FrmCtrl::LookUpOwnSlot() {
    const int slot = app_.state.windows.SlotOfHandle(handle_);
    if (slot >= 0) app_.state.windows.CurrentWindow = slot;
}

int FrmCtrl::Dev() const {
    const WindowTable& t = app_.state.windows;
    if (!WindowTable::IsSlot(t.CurrentWindow)) return -1;
    const int dev = t.WinTab[At(t.CurrentWindow)].DevSlot;
    return IsDevSlot(dev) ? dev : -1;
}

void FrmCtrl::Form_Load() {
    if (closed_) return;
    AppState& s = app_.state;
    WindowTable& t = s.windows;
    if (!WindowTable::IsSlot(t.NewWindowIndex)) return;
    SSTab1->setCurrentIndex(ctrl::kTabOverview);
    s.link.ShowCommErrors = true;
    t.CurrentWindow = t.NewWindowIndex;
    t.WinHwnd[At(t.CurrentWindow)] = handle_;
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->resize(sub->width(), Px(ctrl::kWindowHeightTwips));
        sub->resize(Px(ctrl::kWindowWidthTwips), sub->height());
        if (!filterInstalled_) {
            sub->installEventFilter(this);
            filterInstalled_ = true;
        }
    }
    const int dev = Dev();
    if (dev < 0) return;
    const auto d = At(dev);

    // Every control from the image without sending, then the graphs drawn once. A fill that stopped
    // on an error still leaves the window locked as its device is.
    ApplyPreset(app_, *this, apply::FillVariant::WindowLoad);
    // The input labels show the device's source as choosing it would; nothing is sent for it.
    for (int i = 0; i < 2; ++i) Label400[At(i)]->setText(Q(ctrl::InputLabelText(i, s.params.DevRec[d].InputSource)));

    ApplyLockState(app_, *this);
    s.startup.FirstLoad = false;
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) s.ctrl.LastMeter[d][At(ch)] = kMeterNotPainted;
    Timer1->setInterval(kFirstMeterTickMs);
    Timer1->start();
    s.link.LinkIdle = true;
    setWindowTitle(
        QString::fromStdString(ctrl::WindowCaption(dev, Cp1252DisplayText(s.params.DevRec[d].CurrentPresetName))));
    loaded_ = true;
    if (DeviceListView* list = owner_.DeviceList()) list->HideLoadingLabel();
}

void FrmCtrl::Form_Activate() {
    if (closed_) return;
    LookUpOwnSlot();
}

void FrmCtrl::Form_Resize() {
    if (closed_) return;
    LookUpOwnSlot();
    QWidget* w = SubWindow();
    if (!w) w = this;
    // A minimized window keeps its size, and a maximized one cannot be resized.
    if (w->isMinimized() || w->isMaximized()) return;
    if (w->height() < Px(ctrl::kWindowHeightTwips)) w->resize(w->width(), Px(ctrl::kWindowHeightTwips));
    if (w->width() < Px(ctrl::kWindowWidthTwips)) w->resize(Px(ctrl::kWindowWidthTwips), w->height());
}

void FrmCtrl::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
    LookUpOwnSlot();
    WindowTable& t = app_.state.windows;
    const int slot = t.SlotOfHandle(handle_);
    const int dev = Dev();
    if (askOnClose_ && dev >= 0 && !app_.state.devices.DevOffline[At(dev)]) {
        const MsgAnswer answer = app_.io.prompter.Show(ctrl::kAreYouSure, ctrl::CloseWindowTitle(dev), MsgIcon::None,
                                                       MsgButtons::YesNo, MsgAnswer::Yes);
        if (answer != MsgAnswer::Yes) {
            Cancel = true;
            return;
        }
    }
    // Only a loaded window holds a slot.
    if (slot < 0) return;
    t.OpenWindows -= 1;
    t.WinTab[At(slot)].InUse = false;
}

void FrmCtrl::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    bool Cancel = false;
    Form_QueryUnload(Cancel, 0);
    if (Cancel) {
        event->ignore();
        return;
    }
    event->accept();
    FinishUnload();
}

void FrmCtrl::Unload() {
    if (closed_) return;
    bool Cancel = false;
    Form_QueryUnload(Cancel, 1);
    if (!Cancel) FinishUnload();
}

void FrmCtrl::UnloadWithoutQuestion() {
    askOnClose_ = false;
    Unload();
}

void FrmCtrl::FinishUnload() {
    closed_ = true;
    Timer1->stop();
    owner_.Forget(this);
    QWidget* frame = Frame();
    frame->hide();
    frame->deleteLater();
    if (DeviceListView* list = owner_.DeviceList()) list->ReturnFocus();
}

bool FrmCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SubWindow() && event->type() == QEvent::Resize && loaded_) Form_Resize();
    return QWidget::eventFilter(watched, event);
}

void FrmCtrl::Command2_Click(int Index) {
    if (closed_ || !loaded_) return;
    LookUpOwnSlot();  // the click has made this window the current one
    switch (Index) {
    case 0: LoadPresetFromPC(app_, *this); break;
    case 1: SavePresetToPC(app_, *this); break;
    case 2: ShowFrmStore(app_, *this); break;
    case 3: ShowFrmRead(app_, *this); break;
    case 4: ShowFrmPassword(app_, *this); break;
    case ctrl::kUnconnectButton: UnconnectDevice(); break;
    case 7: ShowFrmEditLabel(app_, *this); break;
    case 8: ShowFrmCopyIn(app_, *this); break;
    case 9: ShowFrmCopyOut(app_, *this); break;
    default: break;
    }
}

void FrmCtrl::UnconnectDevice() {
    if (app_.io.prompter.Show(ctrl::kUnconnectQuestion, ctrl::kUnconnectTitle, MsgIcon::None, MsgButtons::YesNo,
                              MsgAnswer::Yes) == MsgAnswer::No)
        return;
    const int dev = Dev();
    if (dev < 0) return;
    // A reported failure has already dropped the device and closed this window.
    if (app_.link.SendCommand(dev, CmdUnconnect, {})) return;
    if (DeviceListView* list = owner_.DeviceList())
        list->SetRowText(app_.state.devices.GridRow[At(dev)], UnconnectedRowText(dev));
    app_.state.devices.DevOffline[At(dev)] = true;
    Unload();
}

void FrmCtrl::Timer1_Timer() {
    if (closed_) return;
    // Sends nothing while an exchange waits (a probe lets timers run), and sets the interval.
    PollMeters(app_, *this);
}

}  // namespace orvix
