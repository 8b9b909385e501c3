// Delay of a channel from either of its two control sets, and the unit all delays are shown in.
#include <QLineEdit>

#include "core/common/flag_scope.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/delay_values.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"
#include "ui/window/up_down.h"

namespace orvix {

using namespace blocks;

namespace {

// The overview's "Delay" label of channel ch.
constexpr int DelayLabel(ChannelIndex ch) { return ch < 2 ? 5 * ch + 3 : 5 * ch + 1; }
static_assert(DelayLabel(0) == 3 && DelayLabel(1) == 8 && DelayLabel(2) == 11 && DelayLabel(7) == 36);

}  // namespace

void SetDelay(App& app, FrmCtrl& frm, int Index) {
    const auto sets = ChannelSetsOf(app, Index);
    if (!sets) return;
    const auto& [dev, k, ch, m, rec, image] = *sets;
    const int coarse = frm.UpDown2[At(k)]->Value();
    const int fine = frm.UpDown1[At(k)]->Value();
    QLineEdit& text = *frm.Text2[At(k)];

    SetText(text, DelayText(coarse, fine, rec.DelayUnits));
    // The request that follows holds the interface, so the new text is painted now.
    PaintBeforeRequest(app, text);
    const DataBytes d = StoreDelay(rec, image, ch, coarse, fine);
    if (app.link.SendCommand(dev, CmdDelay, d)) return;

    {
        // The fine up-down raises Change for a program write; Loading keeps it from sending again.
        const FlagScope loading(app.state.ctrl.Loading);
        frm.UpDown1[At(m)]->SetValue(fine);
        frm.UpDown2[At(m)]->SetValue(coarse);
        frm.Text2[At(m)]->setText(text.text());
    }
    frm.Label100[At(DelayLabel(ch))]->setToolTip(text.text());
}

void SetDelayUnits(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || (Index != 0 && Index != 1)) return;
    const bool metres = Index == 1;
    ParamState& params = app.state.params;
    const DataBytes d = StoreDelayUnits(params.DevRec[At(dev)], params.DevImage[At(dev)], metres);
    if (app.link.SendCommand(dev, CmdWriteRegister, d)) return;

    // The "Delays" tab's boxes carry the unit, the channel tabs' boxes the number alone. Each is
    // painted at once: a file's fill goes on to send further blocks meanwhile.
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        const std::string number = DelayNumberText(frm.UpDown2[At(ch)]->Value(), frm.UpDown1[At(ch)]->Value(), metres);
        SetText(*frm.Text2[At(ch)], number + std::string(DelayUnitSuffix(metres)));
        PaintBeforeRequest(app, *frm.Text2[At(ch)]);
        SetText(*frm.Text2[At(ch + kChannelCount)], number);
        PaintBeforeRequest(app, *frm.Text2[At(ch + kChannelCount)]);
        frm.Label100[At(DelayLabel(ch))]->setToolTip(frm.Text2[At(ch)]->text());
    }
}

}  // namespace orvix
