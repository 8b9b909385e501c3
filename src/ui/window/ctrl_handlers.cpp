/*
 * Carries out what the user does on a control window; the functions outside the unnamed namespace
 * are the targets of the connected control events. A typical handler drops the event while the
 * Loading flag is up, checks the index or the typed text, calls the block procedure that stores
 * the value and then has the curve recalculated or redrawn. A store can close the window, so
 * IsClosed() is tested before going on to the drawing. The KeyPress handlers return the character
 * the box is to take, 0 for none, and do their storing on Enter.
 */
#include "ui/window/ctrl_handlers.h"

#include <array>
#include <cstddef>
#include <string>

#include <QLineEdit>
#include <QTabWidget>

#include "core/common/flag_scope.h"
#include "core/startup/app.h"
#include "core/window/ctrl_texts.h"
#include "core/window/entry_rules.h"

#include "ui/params/block_procedures.h"
#include "ui/presets/FrmEditLabel.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/graph_procedures.h"
#include "ui/window/marker_drag.h"
#include "ui/window/up_down.h"

namespace orvix {

namespace {

// Element i of a control array, or nullptr for an index outside it.
template <typename T, std::size_t N>
T* Ctl(const std::array<T*, N>& controls, int i) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    return i >= 0 && static_cast<std::size_t>(i) < N ? controls[static_cast<std::size_t>(i)] : nullptr;
}

// While this flag is up, changes come from the program filling the controls, and handlers that
// test it must not send them back out as the user's.
bool Loading(const App& app) { return app.state.ctrl.Loading; }

void Warn(App& app, const char* text) {
    app.io.prompter.Show(text, entry::kWarningTitle, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok);
}

// The frequency clamp on a frequency box; false, with the box unchanged, when its text is not a
// number.
bool ClampFrequency(QLineEdit* box) {
    if (!box) return false;
    const std::string text = box->text().toStdString();
    const auto clamped = entry::ClampedFrequencyText(text);
    if (!clamped) return false;
    // The text is written back only when the clamp changed it, because setText() moves the cursor
    // to the end and clears the undo history.
    if (*clamped != text) box->setText(QString::fromStdString(*clamped));
    return true;
}

// The three frequency boxes differ only in their block and message.
using BlockCall = void (*)(App&, FrmCtrl&, int);

// The block's procedure and then its curve, unless the procedure's exchange closed the window.
void StoreAndRecalc(App& app, FrmCtrl& frm, int Index, BlockCall store, BlockCall recalc) {
    store(app, frm, Index);
    if (!frm.IsClosed()) recalc(app, frm, Index);
}

int FrequencyKeyPress(App& app, FrmCtrl& frm, QLineEdit* box, int Index, int KeyAscii, const char* message,
                      BlockCall store, BlockCall recalc) {
    if (!box) return KeyAscii;
    // The rule sorts the key four ways: Pass and Replace give the box a character, Refuse warns
    // first and then gives the rule's character, and Enter leaves the switch to have the whole
    // text checked and stored.
    const entry::KeyOutcome rule = entry::FrequencyKey(KeyAscii);
    switch (rule.Rule) {
    case entry::KeyRule::Pass: return KeyAscii;
    case entry::KeyRule::Replace: return rule.Char;
    case entry::KeyRule::Refuse: Warn(app, message); return rule.Char;
    case entry::KeyRule::Enter: break;
    }
    // The clamp comes before the store, so that the box already shows the value in range when the
    // block's procedure runs. Text that is no number is stored nowhere and stays in the box.
    if (!ClampFrequency(box)) {
        Warn(app, message);
        return entry::kFrequencyRefusal;
    }
    StoreAndRecalc(app, frm, Index, store, recalc);
    return 0;
}

// A changed slope, type or gain first brings its frequency box into range.
void ClampThenStore(App& app, FrmCtrl& frm, QLineEdit* box, int Index, const char* message, BlockCall store,
                    BlockCall recalc) {
    if (!box) return;
    if (!ClampFrequency(box)) {
        Warn(app, message);
        return;
    }
    StoreAndRecalc(app, frm, Index, store, recalc);
}

void SelectTab(FrmCtrl& frm, int tab) {
    // A tab number outside the range is ignored, so callers can pass on a lookup result that leads
    // nowhere. A real change of tab emits currentChanged, and SSTab1_Click then redraws a
    // channel's graph.
    if (frm.SSTab1 && tab >= 0 && tab < ctrl::kTabCount) frm.SSTab1->setCurrentIndex(tab);
}

void ShowOverlayOf(App& app, FrmCtrl& frm, int t, int w) {
    if (t >= 0 && t < kOutputCount) ShowOverlay(app, frm, t, w);
}

}  // namespace

void SSTab1_Click(App& app, FrmCtrl& frm) {
    if (!frm.SSTab1) return;
    const int tab = frm.SSTab1->currentIndex();
    // The first kChannelCount tabs belong to the channels, with tab and channel number the same;
    // the tabs after them need no redraw here.
    if (tab >= 0 && tab < kChannelCount) RedrawChannel(app, frm, tab);
}

void Check3_Click(App& app, FrmCtrl& frm, int Index) { ShowBandCursors(app, frm, Index); }

void Combo4_Click(App& app, FrmCtrl& frm) {
    if (!Loading(app)) SetInputSource(app, frm);
}

void Command1_Click(App& app, FrmCtrl& frm, int Index) {
    const MsgAnswer answer =
        app.io.prompter.Show(ctrl::kAreYouSure, entry::kFlatTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes);
    // Any answer other than No goes ahead with flattening.
    if (answer != MsgAnswer::No) FlatPeq(app, frm, Index);
}

void Combo3_Click(App& app, FrmCtrl& frm, int Index) { SetRouting(app, frm, Index); }

void Option2_Click(App& app, FrmCtrl& frm, int Index) {
    if (Index < 0 || Index >= ctrl::kViewOptionCount) return;
    SelectViewMode(app, frm, Index);
    // Option2 runs as 3o + m, and output o is channel o + 2. Index 7 is output 2 with option 1, so
    // channel 7 / 3 + 2 = 4 is redrawn.
    if (!frm.IsClosed()) RedrawChannel(app, frm, Index / 3 + 2);
}

void Slider4_Scroll(App& app, FrmCtrl& frm, int Index) { SetDynThreshold(app, frm, Index); }
void Slider5_Scroll(App& app, FrmCtrl& frm, int Index) { SetDynRelease(app, frm, Index); }
void Slider6_Scroll(App& app, FrmCtrl& frm, int Index) { SetDynAttack(app, frm, Index); }

void Check2_Click(App& app, FrmCtrl& frm, int Index) {
    if (!Loading(app)) SetPhase(app, frm, Index);
}

void Option1_Click(App& app, FrmCtrl& frm, int Index) {
    if (!Loading(app)) SetDelayUnits(app, frm, Index);
}

void UpDown2_UpClick(App& app, FrmCtrl& frm, int Index) {
    // The direction of the arrow is not passed on: up and down make the same call, which names
    // just the delay set.
    if (!Loading(app)) SetDelay(app, frm, Index);
}

void UpDown2_DownClick(App& app, FrmCtrl& frm, int Index) {
    if (!Loading(app)) SetDelay(app, frm, Index);
}

void UpDown1_Change(App& app, FrmCtrl& frm, int Index) {
    if (!Loading(app)) SetDelay(app, frm, Index);
}

int Text2_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii) {
    // During loading the key goes to the box as typed, with no rule applied and nothing sent.
    if (Loading(app)) return KeyAscii;
    QLineEdit* box = Ctl(frm.Text2, Index);
    UpDown* coarse = Ctl(frm.UpDown2, Index);
    UpDown* fine = Ctl(frm.UpDown1, Index);
    if (!box || !coarse || !fine) return KeyAscii;
    const entry::KeyOutcome rule = entry::DelayKey(KeyAscii);
    if (rule.Rule == entry::KeyRule::Pass) return KeyAscii;
    // Replace and Refuse are treated alike here: the box gets the rule's character and no message
    // appears.
    if (rule.Rule != entry::KeyRule::Enter) return rule.Char;

    const int dev = app.state.windows.CurrentDevSlot();
    // Without a valid device there are no units to read the text by, so Enter is swallowed and the
    // up-downs keep their values.
    if (!IsDevSlot(dev)) return 0;
    // The same text means metres or milliseconds depending on the device's unit setting, so the
    // setting has to be read before the text is split into coarse and fine steps.
    const bool metres = app.state.params.DevRec[static_cast<std::size_t>(dev)].DelayUnits;
    const auto steps = entry::DelayEntry(box->text().toStdString(), metres);
    if (!steps) {
        Warn(app, entry::kIncorrectValue);
        return 0;
    }
    {
        // The fine up-down's change event must not send: the delay goes out once, below.
        const FlagScope loading(app.state.ctrl.Loading);
        coarse->SetValue(steps->Coarse);
        fine->SetValue(steps->Fine);
    }
    // The flag's scope has ended by now, so SetDelay runs with Loading as it was before, and both
    // up-downs already hold their new steps.
    SetDelay(app, frm, Index);
    return 0;
}

void Slider1_Scroll(App& app, FrmCtrl& frm, int Index) {
    if (Loading(app) || Index < 0 || Index >= kDoubled) return;
    SetGain(app, frm, Index);
    // Both controls of a doubled pair lead to one channel: index 3 on the \"Gains\" tab and index
    // 11 on the channel's own tab both redraw channel 3, as 11 % 8 = 3.
    if (!frm.IsClosed()) RedrawChannel(app, frm, Index % kChannelCount);
}

void Check1_Click(App& app, FrmCtrl& frm, int Index) {
    if (!Loading(app)) SetMute(app, frm, Index);
}

void Slider100_Scroll(App& app, FrmCtrl& frm) { SetMasterGain(app, frm); }

void Slider3_Scroll(App& app, FrmCtrl& frm, int Index) {
    // A shelf's gain is stored by the same procedure as its frequency, so the frequency text is
    // checked first even though the slider is what moved.
    ClampThenStore(app, frm, Ctl(frm.Text7, Index), Index, entry::kIncorrectValue, SetShelving, RecalcShelving);
}

int Text7_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii) {
    return FrequencyKeyPress(app, frm, Ctl(frm.Text7, Index), Index, KeyAscii, entry::kIncorrectFrequency, SetShelving,
                             RecalcShelving);
}

void Combo1_Click(App& app, FrmCtrl& frm, int Index) {
    // Filling the list while a window loads must neither warn about a box that has no text yet nor
    // send anything.
    if (Loading(app)) return;
    ClampThenStore(app, frm, Ctl(frm.Text7, Index), Index, entry::kIncorrectFrequency, SetShelving, RecalcShelving);
}

void Slider2_Scroll(App& app, FrmCtrl& frm, int Index) {
    // The index is checked up front because it goes straight to the band procedures, with no
    // control lookup on the way that would catch a wrong one.
    if (Loading(app) || !IsBandIndex(Index)) return;
    StoreAndRecalc(app, frm, Index, SetPeqBand, RecalcPeqBand);
}

int Text4_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii) {
    if (Loading(app)) return KeyAscii;
    return FrequencyKeyPress(app, frm, Ctl(frm.Text4, Index), Index, KeyAscii, entry::kIncorrectFrequency, SetPeqBand,
                             RecalcPeqBand);
}

void UpDown3_Change(App& app, FrmCtrl& frm, int Index) {
    if (Loading(app) || !IsBandIndex(Index)) return;
    StoreAndRecalc(app, frm, Index, SetPeqBand, RecalcPeqBand);
}

int Text5_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii) {
    if (Loading(app)) return KeyAscii;
    QLineEdit* box = Ctl(frm.Text5, Index);
    UpDown* width = Ctl(frm.UpDown3, Index);
    if (!box || !width) return KeyAscii;
    const entry::KeyOutcome rule = entry::BandwidthKey(KeyAscii);
    switch (rule.Rule) {
    case entry::KeyRule::Pass: return KeyAscii;
    case entry::KeyRule::Replace: return rule.Char;
    case entry::KeyRule::Refuse: Warn(app, entry::kIncorrectQ); return rule.Char;
    case entry::KeyRule::Enter: break;
    }
    // The typed text is turned into the up-down's code, and text that gives no code leaves the
    // up-down as it was. The refusal value returned then decides what the box receives in place of
    // Enter.
    const auto code = entry::BandwidthEntry(box->text().toStdString());
    if (!code) {
        Warn(app, entry::kIncorrectQ);
        return entry::kBandwidthRefusal;
    }
    // The up-down's change event sends the band, when the code changed.
    width->SetValue(*code);
    return 0;
}

void Combo2_Click(App& app, FrmCtrl& frm, int Index) {
    if (Loading(app)) return;
    // A slope chosen while the frequency is no number is refused as a typed one would be.
    ClampThenStore(app, frm, Ctl(frm.Text8, Index), Index, entry::kIncorrectF, SetCrossover, RecalcCrossover);
}

int Text8_KeyPress(App& app, FrmCtrl& frm, int Index, int KeyAscii) {
    return FrequencyKeyPress(app, frm, Ctl(frm.Text8, Index), Index, KeyAscii, entry::kIncorrectF, SetCrossover,
                             RecalcCrossover);
}

// The last argument is the check's place in OverlayChecks(t): Check4 is 0 and Check8 is 4. The two
// numberings have to stay in step.
void Check4_Click(App& app, FrmCtrl& frm, int Index) { ShowOverlayOf(app, frm, Index, 0); }
void Check5_Click(App& app, FrmCtrl& frm, int Index) { ShowOverlayOf(app, frm, Index, 1); }
void Check6_Click(App& app, FrmCtrl& frm, int Index) { ShowOverlayOf(app, frm, Index, 2); }
void Check7_Click(App& app, FrmCtrl& frm, int Index) { ShowOverlayOf(app, frm, Index, 3); }
void Check8_Click(App& app, FrmCtrl& frm, int Index) { ShowOverlayOf(app, frm, Index, 4); }

void Label100_Click(App&, FrmCtrl& frm, int Index) { SelectTab(frm, entry::OverviewLabelTab(Index)); }

void Label200_Click(App&, FrmCtrl& frm, int Index) {
    if (Index >= 0 && Index < kOutputCount) SelectTab(frm, entry::SumLabelTab(Index));
}

// The index is not used: a click on any of the channel names opens the same label editor for the
// window.
void Label300_Click(App& app, FrmCtrl& frm, int) { ShowFrmEditLabel(app, frm); }

// The labels of both input rows lead to one and the same tab, so the index does not matter.
void Label400_Click(App&, FrmCtrl& frm, int) { SelectTab(frm, entry::kInputLabelTab); }

void Label5_MouseDown(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y) {
    // The position is in twips from the marker's own corner, not from the graph's, so it has to be
    // added to the marker's place to get a point in the graph. A wrong index is dropped here,
    // before the drag code uses it.
    if (IsBandIndex(Index)) MarkerMouseDown(app, frm, Index, Button, Shift, x, y);
}

void Label5_MouseMove(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y) {
    if (IsBandIndex(Index)) MarkerMouseMove(app, frm, Index, Button, Shift, x, y);
}

void Label5_MouseUp(App& app, FrmCtrl& frm, int Index, int Button, int Shift, double x, double y) {
    if (IsBandIndex(Index)) MarkerMouseUp(app, frm, Index, Button, Shift, x, y);
}

}  // namespace orvix
