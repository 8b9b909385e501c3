// Mute and phase of a channel, from either of its two control sets; the other set follows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

#include "core/common/flag_scope.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/mute_phase_values.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"

namespace orvix {

using namespace blocks;

namespace {

// The overview's "Phase" label of channel ch.
constexpr int PhaseLabel(ChannelIndex ch) { return 5 * ch + 4; }
static_assert(PhaseLabel(0) == 4 && PhaseLabel(1) == 9 && PhaseLabel(2) == 14 && PhaseLabel(7) == 39);

// The other set's box takes the value with Loading raised, so that its own click starts nothing.
void MirrorCheck(App& app, QAbstractButton& from, QAbstractButton& to) {
    const FlagScope loading(app.state.ctrl.Loading);
    SetCheckValue(to, from.isChecked());
}

}  // namespace

void SetMute(App& app, FrmCtrl& frm, int Index) {
    const auto sets = ChannelSetsOf(app, Index);
    if (!sets) return;
    const auto& [dev, k, ch, m, rec, image] = *sets;

    const bool muted = frm.Check1[At(k)]->isChecked();
    const DataBytes d = StoreMute(rec, ch, muted);
    SetTip(*frm.Label300[At(ch)], muted ? "Mute" : "Unmute");
    frm.Line6[At(ch)]->setVisible(muted);
    frm.Line7[At(ch)]->setVisible(muted);
    if (app.link.SendCommand(dev, CmdMute, d)) return;

    // The whole mask comes from the device's records, not from the buttons.
    if (app.link.SendCommand(dev, CmdWriteRegister, StoreMuteMask(image, rec))) return;

    MirrorCheck(app, *frm.Check1[At(k)], *frm.Check1[At(m)]);
}

void SetPhase(App& app, FrmCtrl& frm, int Index) {
    const auto sets = ChannelSetsOf(app, Index);
    if (!sets) return;
    const auto& [dev, k, ch, m, rec, image] = *sets;

    QAbstractButton& box = *frm.Check2[At(k)];
    const DataBytes d = StorePhase(rec, image, ch, box.isChecked());
    SetTip(*frm.Label100[At(PhaseLabel(ch))], rec.Phase[At(ch)] ? "180'" : "0'");
    if (app.link.SendCommand(dev, CmdPhase, d)) return;

    MirrorCheck(app, box, *frm.Check2[At(m)]);
}

}  // namespace orvix
