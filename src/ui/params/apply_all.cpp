// Apply-all: the image's values go into the controls, then each block's procedure stores and sends
// them. Loading is raised only around the writes whose guarded handlers must not act; the writes
// of routing, delay unit, cursors, overlays and graph views raise their handlers as a user's
// change would. Every step stops the fill once a failed request has closed the window.
#include "ui/params/apply_all.h"

#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "core/common/flag_scope.h"
#include "core/params/apply_values.h"
#include "core/params/dev_flags.h"
#include "core/params/fill_scope.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/params/channel_names.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/graph_procedures.h"
#include "ui/window/up_down.h"

namespace orvix {

using namespace blocks;
using apply::FillVariant;
using apply::MuteSource;

namespace {

// The window and device being filled; the device is looked up again at every use.
class Fill {
public:
    Fill(App& app, FrmCtrl& frm, FillVariant variant) : app(app), frm(frm), variant(variant) {}

    App& app;
    FrmCtrl& frm;
    const FillVariant variant;

    int Dev() const { return CurrentDev(app); }
    bool Gone() const { return frm.IsClosed() || Dev() < 0; }
    DevImage& Image() const { return app.state.params.DevImage[At(Dev())]; }
    DevRec& Rec() const { return app.state.params.DevRec[At(Dev())]; }

    // Control writes whose guarded handlers must stay quiet.
    template <typename Writes>
    void Loading(Writes&& writes) const {
        const FlagScope loading(app.state.ctrl.Loading);
        writes();
    }

    // A request that reports a failure has closed the window.
    bool SendBracket(bool closing) const {
        return !app.link.SendCommand(Dev(), CmdLoadBracket, apply::LoadBracketData(closing)) && !Gone();
    }
};

using BlockCall = void (*)(App&, FrmCtrl&, int);

// The block's procedure, then its curve, unless the procedure's request closed the window.
bool StoreAndRecalc(const Fill& f, int Index, BlockCall store, BlockCall recalc) {
    store(f.app, f.frm, Index);
    if (f.Gone()) return false;
    recalc(f.app, f.frm, Index);
    return !f.Gone();
}

bool Mutes(const Fill& f) {
    DevRec& rec = f.Rec();
    const MuteSource source = apply::ChooseMuteSource(f.variant, rec.StatusBit2);
    const bool fromImage = apply::FlagsFromImage(source);
    if (fromImage) rec.Mute = apply::StoredMutes(f.Image(), source);
    // A preset read from the device leaves it no time for presence checks between the mutes.
    const bool skipCheck = f.variant == FillVariant::DeviceRead && source == MuteSource::PresetByte;

    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        if (!fromImage) f.Rec().Mute[At(ch)] = apply::DefaultMute(ch);
        f.Loading([&] { SetCheckValue(*f.frm.Check1[At(ch)], f.Rec().Mute[At(ch)]); });
        {
            const FlagScope noCheck(f.app.state.link.SkipDeviceCheck, skipCheck);
            SetMute(f.app, f.frm, ch);
        }
        if (f.Gone()) return false;
        f.Loading([&] { SetCheckValue(*f.frm.Check1[At(ch + kChannelCount)], f.frm.Check1[At(ch)]->isChecked()); });
    }

    if (fromImage) {
        const DevFlags flags = SplitDevFlags(f.Image().RegMirror(reg::RegFlags));
        DevRec& r = f.Rec();
        r.StatusBit2 = flags.StatusBit2;
        r.StatusBit3 = flags.StatusBit3;
        r.InputSource = flags.InputSource;
        r.StatusBit5 = flags.StatusBit5;
        r.DelayUnits = flags.DelayUnits;
        // Shown but not sent: the source combo's handler is guarded.
        f.Loading([&] { SetListIndex(*f.frm.Combo4, r.InputSource ? 1 : 0); });
    } else {
        f.Image().RegMirror(reg::RegFlags) = ComposeDevFlags(FlagsOf(f.Rec()));
    }
    return true;
}

bool Routing(const Fill& f) {
    for (OutputIndex o = 0; o < kOutputCount; ++o) {
        // Unguarded: a changed routing is sent once by the combo's own handler, then again below.
        SetListIndex(*f.frm.Combo3[At(o)], apply::RoutingPosition(f.Image(), o));
        if (f.Gone()) return false;
        SetRouting(f.app, f.frm, o);
        if (f.Gone()) return false;
    }
    return true;
}

bool Dynamics(const Fill& f) {
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const apply::DynPositions p = apply::DynSliders(f.Image(), ch);
        SetSliderValue(*f.frm.Slider4[At(ch)], p.Threshold);
        SetSliderValue(*f.frm.Slider5[At(ch)], p.Release);
        SetSliderValue(*f.frm.Slider6[At(ch)], p.Attack);
        for (BlockCall set : {SetDynThreshold, SetDynRelease, SetDynAttack}) {
            set(f.app, f.frm, ch);
            if (f.Gone()) return false;
        }
    }
    return true;
}

bool Crossovers(const Fill& f) {
    for (CrossoverIndex x = 0; x < kCrossoverCount; ++x) {
        const apply::CrossoverValues v = apply::CrossoverControls(f.Image(), x);
        f.Loading([&] {
            SetText(*f.frm.Text8[At(x)], v.FreqText);
            SetListIndex(*f.frm.Combo2[At(x)], v.Slope);
        });
        if (!StoreAndRecalc(f, x, SetCrossover, RecalcCrossover)) return false;
    }
    return true;
}

bool Bands(const Fill& f) {
    for (BandIndex b = 0; b < kBandCount; ++b) {
        const apply::BandValues v = apply::BandControls(f.Image(), b);
        f.Loading([&] {
            SetSliderValue(*f.frm.Slider2[At(b)], v.GainPosition);
            SetText(*f.frm.Text4[At(b)], v.FreqText);
            f.frm.UpDown3[At(b)]->SetValue(v.BwCode);
        });
        if (!StoreAndRecalc(f, b, SetPeqBand, RecalcPeqBand)) return false;
    }
    return true;
}

bool Shelves(const Fill& f) {
    for (ShelfIndex s = 0; s < kShelfCount; ++s) {
        const apply::ShelfValues v = apply::ShelfControls(f.Image(), s);
        f.Loading([&] {
            SetSliderValue(*f.frm.Slider3[At(s)], v.GainPosition);
            SetText(*f.frm.Text7[At(s)], v.FreqText);
            SetListIndex(*f.frm.Combo1[At(s)], v.Type);
        });
        if (!StoreAndRecalc(f, s, SetShelving, RecalcShelving)) return false;
    }
    return true;
}

bool Phases(const Fill& f) {
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        f.Loading([&] { SetCheckValue(*f.frm.Check2[At(ch)], apply::PhaseChecked(f.Image(), ch)); });
        SetPhase(f.app, f.frm, ch);
        if (f.Gone()) return false;
        f.Loading([&] { SetCheckValue(*f.frm.Check2[At(ch + kChannelCount)], f.frm.Check2[At(ch)]->isChecked()); });
    }
    return true;
}

// Both control sets of every channel, so each channel's delay is stored and sent twice.
bool Delays(const Fill& f) {
    // The delay texts are written in the stored unit.
    f.Rec().DelayUnits = apply::StoredDelayUnits(f.Image());
    for (DelayControlIndex k = 0; k < kDelayControlCount; ++k) {
        const apply::DelayValues v = apply::DelayControls(f.Image(), k);
        f.Loading([&] {
            f.frm.UpDown2[At(k)]->SetValue(v.Coarse);
            f.frm.UpDown1[At(k)]->SetValue(v.Fine);
        });
        SetDelay(f.app, f.frm, k);
        if (f.Gone()) return false;
        const int m = MirrorControl(k);
        f.Loading([&] {
            f.frm.UpDown1[At(m)]->SetValue(f.frm.UpDown1[At(k)]->Value());
            f.frm.UpDown2[At(m)]->SetValue(f.frm.UpDown2[At(k)]->Value());
            f.frm.Text2[At(m)]->setText(f.frm.Text2[At(k)]->text());
        });
    }
    // Unguarded at this point: a changed unit is written to the device by the option's handler.
    SelectOption(*f.frm.Option1[f.Rec().DelayUnits ? 1 : 0]);
    return !f.Gone();
}

bool Gains(const Fill& f) {
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        SetSliderValue(*f.frm.Slider1[At(ch)], apply::GainPosition(f.Image(), ch));
        SetGain(f.app, f.frm, ch);
        if (f.Gone()) return false;
        QLineEdit& other = *f.frm.Text1[At(ch + kChannelCount)];
        other.setText(f.frm.Text1[At(ch)]->text());
        PaintBeforeRequest(f.app, other);  // the next channel's request holds the interface
        SetSliderValue(*f.frm.Slider1[At(ch + kChannelCount)], f.frm.Slider1[At(ch)]->value());
    }
    return true;
}

bool Names(const Fill& f) {
    ApplyChannelNames(f.app, f.frm, apply::NamesFromImage(ShownChannelNames(f.frm), f.Image()));
    return !f.Gone();
}

bool Master(const Fill& f) {
    SetSliderValue(*f.frm.Slider100, apply::MasterPosition(f.Image()));
    SetMasterGain(f.app, f.frm);
    return !f.Gone();
}

// The view settings send nothing; their handlers redraw.
bool Views(const Fill& f) {
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        SetCheckValue(*f.frm.Check3[At(ch)], apply::CursorShown(f.Image(), ch));
        if (f.Gone()) return false;
        ShowBandCursors(f.app, f.frm, ch);
        if (f.Gone()) return false;
    }
    {
        // Each output's graph is drawn again for every box; only its last drawing stays, and
        // nothing else it reads changes in between: it is drawn once, after the boxes.
        const HoldRedraws hold(f.app, f.frm);
        for (int w = 0; w < apply::kOverlayChecksPerTab; ++w) {
            for (OutputIndex o = 0; o < kOutputCount; ++o) {
                SetCheckValue(*f.frm.OverlayChecks(o)[At(w)], apply::OverlayChecked(f.Image(), w, o));
                if (f.Gone()) return false;
                ShowOverlay(f.app, f.frm, o, w);
                if (f.Gone()) return false;
            }
        }
    }
    for (OutputIndex o = 0; o < kOutputCount; ++o) {
        const int option = 3 * o + apply::StoredViewMode(f.Image(), o);
        SelectOption(*f.frm.Option2[At(option)]);
        f.frm.Option2[At(option)]->update();  // the views send nothing: the event loop paints it
        if (f.Gone()) return false;
        SelectViewMode(f.app, f.frm, option);
        if (f.Gone()) return false;
    }
    return true;
}

// Runs the variant the fill flags choose.
void FillControls(App& app, FrmCtrl& frm) {
    if (frm.IsClosed() || CurrentDev(app) < 0) return;
    const Fill f(app, frm, apply::ChooseFillVariant(app.state.startup.FillFromRead, app.state.ctrl.FillFromFile));
    const int tab = frm.SSTab1->currentIndex();

    if (apply::OpensBracket(f.variant, f.Rec().StatusBit2) && !f.SendBracket(false)) return;
    for (bool (*step)(const Fill&) :
         {Mutes, Routing, Dynamics, Crossovers, Bands, Shelves, Phases, Delays, Gains, Names, Master, Views})
        if (!step(f)) return;
    // Also at the end of a device read, where ApplyAllBusy keeps it off the wire.
    if (apply::ClosesBracket(app.state.ctrl.FillFromFile, f.Rec().StatusBit2) && !f.SendBracket(true)) return;

    frm.SSTab1->setCurrentIndex(tab);
}

}  // namespace

bool ApplyPreset(App& app, FrmCtrl& frm, FillVariant kind) {
    const QPointer<FrmCtrl> window(&frm);
    {
        const FillScope flags(app.state, kind);
        try {
            FillControls(app, frm);
        } catch (const std::exception&) {
            return false;  // no exception may leave through the event that started the fill
        }
    }
    if (window.isNull() || frm.IsClosed()) return false;
    // A fill that drew nothing draws every graph once, from the totals it computed.
    if (kind != FillVariant::FileLoad)
        for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) RedrawChannel(app, frm, ch);
    return true;
}

}  // namespace orvix
