#include "ui/presets/copy_procedures.h"

#include <array>
#include <cstddef>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "core/common/flag_scope.h"
#include "core/common/platform.h"
#include "core/presets/copy_plan.h"
#include "core/startup/app.h"
#include "core/window/ctrl_texts.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/graph_procedures.h"
#include "ui/window/up_down.h"

namespace orvix {

namespace {

// Element i of a control array, or nullptr for an index outside it.
template <typename T, std::size_t N>
T* Ctl(const std::array<T*, N>& controls, int i) {
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // number. A null result makes Write do nothing, so an index outside the array skips that
    // control.
    return i >= 0 && static_cast<std::size_t>(i) < N ? controls[static_cast<std::size_t>(i)] : nullptr;
}

void Write(QSlider* to, const QSlider* from) {
    if (to && from) SetSliderValue(*to, from->value());
}
void Write(QLineEdit* to, const QLineEdit* from) {
    if (to && from) to->setText(from->text());
}
void Write(UpDown* to, const UpDown* from) {
    if (to && from) to->SetValue(from->Value());
}
void Write(QComboBox* to, const QComboBox* from) {
    if (to && from) SetListIndex(*to, from->currentIndex());
}
// Check boxes and push buttons both derive from QAbstractButton, so this one overload serves
// either kind.
void Write(QAbstractButton* to, const QAbstractButton* from) {
    if (to && from) SetCheckValue(*to, from->isChecked());
}

using BlockCall = void (*)(App&, FrmCtrl&, int);

// One run of the copy family. Every step answers false once the window is closed: a request of
// the step (its own or one raised by a write) has failed, and nothing more may touch the window.
// Loading is raised only by scopes around the writes whose guarded handlers must stay quiet, so a
// copy leaves it as it found it, also when it stopped part-way.
class ChannelCopy {
public:
    ChannelCopy(App& app, FrmCtrl& frm, const CopyPlan& plan) : app_(app), frm_(frm), p_(plan) {}

    void Run() {
        // Inputs: gain, bands, shelves, phase, delay, noise gate, mute. Outputs: gain, routing,
        // limiter, high-pass, low-pass, bands, shelf, phase, delay, mute.
        [[maybe_unused]] const bool completed = Gain() && (!p_.Output || (Routing() && Dynamics() && Crossover())) &&
                                                Bands() && Shelves() && Phase() && Delay() &&
                                                (p_.Output || Dynamics()) && Mute();
    }

private:
    bool Open() const { return !frm_.IsClosed(); }
    bool Call(BlockCall block, int index) {
        block(app_, frm_, index);
        return Open();
    }

    // The procedure runs on the destination first; the text and slider at DMirror follow only if
    // the window is still open.
    bool Gain() {
        Write(Ctl(frm_.Slider1, p_.D), Ctl(frm_.Slider1, p_.S));
        if (!Call(SetGain, p_.D)) return false;
        if (QLineEdit* text = Ctl(frm_.Text1, p_.DMirror)) {
            Write(text, Ctl(frm_.Text1, p_.S));
            text->repaint();  // painted now: the requests that follow run no window messages
        }
        Write(Ctl(frm_.Slider1, p_.DMirror), Ctl(frm_.Slider1, p_.S));
        return true;
    }

    bool Routing() {
        Write(Ctl(frm_.Combo3, p_.Dst), Ctl(frm_.Combo3, p_.Src));
        // Changing a list can raise its event and with it a request, so the window is tested
        // before SetRouting as well as after it.
        return Open() && Call(SetRouting, p_.Dst);
    }

    bool Dynamics() {
        Write(Ctl(frm_.Slider4, p_.D), Ctl(frm_.Slider4, p_.S));
        Write(Ctl(frm_.Slider5, p_.D), Ctl(frm_.Slider5, p_.S));
        Write(Ctl(frm_.Slider6, p_.D), Ctl(frm_.Slider6, p_.S));
        return Call(SetDynThreshold, p_.D) && Call(SetDynRelease, p_.D) && Call(SetDynAttack, p_.D);
    }

    // Handles two neighbouring filters, x and x + 1. Both frequency-side texts are in place before
    // the first SetCrossover, while each list is written just before its own filter is set and
    // recomputed.
    bool Crossover() {
        const int x = p_.DestCrossover;
        const int y = p_.SourceCrossover;
        Write(Ctl(frm_.Text8, x), Ctl(frm_.Text8, y));
        Write(Ctl(frm_.Text8, x + 1), Ctl(frm_.Text8, y + 1));
        for (int k = 0; k < 2; ++k) {
            Write(Ctl(frm_.Combo2, x + k), Ctl(frm_.Combo2, y + k));
            if (!Open() || !Call(SetCrossover, x + k) || !Call(RecalcCrossover, x + k)) return false;
        }
        return true;
    }

    // Source and destination advance together: with SourceBand 0, DestBand 9 and Bands 3, bands 0,
    // 1, 2 go to 9, 10, 11. A count of 0 copies nothing and still succeeds.
    bool Bands() {
        for (int k = 0; k < p_.Bands; ++k) {
            const int b = p_.SourceBand + k;
            const int to = p_.DestBand + k;
            Write(Ctl(frm_.Slider2, to), Ctl(frm_.Slider2, b));
            Write(Ctl(frm_.Text4, to), Ctl(frm_.Text4, b));
            Write(Ctl(frm_.UpDown3, to), Ctl(frm_.UpDown3, b));
            if (!Open() || !Call(SetPeqBand, to) || !Call(RecalcPeqBand, to)) return false;
        }
        return true;
    }

    // Works as Bands does, with SetShelving storing the shelf before RecalcShelving recomputes its
    // curve.
    bool Shelves() {
        for (int k = 0; k < p_.Shelves; ++k) {
            const int s = p_.SourceShelf + k;
            const int to = p_.DestShelf + k;
            Write(Ctl(frm_.Slider3, to), Ctl(frm_.Slider3, s));
            Write(Ctl(frm_.Text7, to), Ctl(frm_.Text7, s));
            Write(Ctl(frm_.Combo1, to), Ctl(frm_.Combo1, s));
            if (!Open() || !Call(SetShelving, to) || !Call(RecalcShelving, to)) return false;
        }
        return true;
    }

    bool Phase() {
        Write(Ctl(frm_.Check2, p_.D), Ctl(frm_.Check2, p_.S));
        if (!Open() || !Call(SetPhase, p_.D)) return false;
        const FlagScope loading(app_.state.ctrl.Loading);
        Write(Ctl(frm_.Check2, p_.DMirror), Ctl(frm_.Check2, p_.S));
        return true;
    }

    // Only the delay's own call sends it: the fine up-down raises Change for a program write.
    bool Delay() {
        {
            const FlagScope loading(app_.state.ctrl.Loading);
            Write(Ctl(frm_.UpDown2, p_.D), Ctl(frm_.UpDown2, p_.S));
            Write(Ctl(frm_.UpDown1, p_.D), Ctl(frm_.UpDown1, p_.S));
        }
        if (!Call(SetDelay, p_.D)) return false;
        const FlagScope loading(app_.state.ctrl.Loading);
        Write(Ctl(frm_.UpDown1, p_.DMirror), Ctl(frm_.UpDown1, p_.S));
        Write(Ctl(frm_.UpDown2, p_.DMirror), Ctl(frm_.UpDown2, p_.S));
        Write(Ctl(frm_.Text2, p_.DMirror), Ctl(frm_.Text2, p_.S));
        return true;
    }

    bool Mute() {
        Write(Ctl(frm_.Check1, p_.D), Ctl(frm_.Check1, p_.S));
        if (!Open() || !Call(SetMute, p_.D)) return false;
        const FlagScope loading(app_.state.ctrl.Loading);
        Write(Ctl(frm_.Check1, p_.DMirror), Ctl(frm_.Check1, p_.S));
        return true;
    }

    App& app_;
    FrmCtrl& frm_;
    // Held by value and const, so the indices cannot change while a run is under way.
    const CopyPlan p_;
};

// A window already closed is refused here, before Run could touch a control or the Loading flag.
void RunCopy(App& app, FrmCtrl& frm, const CopyPlan& plan) {
    if (frm.IsClosed()) return;
    ChannelCopy(app, frm, plan).Run();
}

}  // namespace

void CopyInputAToB(App& app, FrmCtrl& frm) { RunCopy(app, frm, InputCopyPlan(true)); }

void CopyInputBToA(App& app, FrmCtrl& frm) { RunCopy(app, frm, InputCopyPlan(false)); }

void CopyOutput(App& app, FrmCtrl& frm, int src, int dst) {
    // OutputCopyPlan may return no plan, and then nothing is written or sent.
    if (const auto plan = OutputCopyPlan(src, dst)) RunCopy(app, frm, *plan);
}

// Compares with Yes, so any other answer counts as a refusal.
bool ConfirmCopy(App& app, const char* title) {
    return app.io.prompter.Show(ctrl::kAreYouSure, title, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No) ==
           MsgAnswer::Yes;
}

}  // namespace orvix
