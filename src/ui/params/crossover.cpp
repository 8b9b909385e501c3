// The high-pass and low-pass filter of each output: frequency snapped to the grid, slope, and the
// summary of both filters on the output's "X-over" label.
#include <QComboBox>
#include <QLineEdit>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/crossover_values.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

using namespace blocks;

namespace {

// Both filters of the output as their controls stand now, whichever of the two is being set.
void UpdateCrossoverTip(FrmCtrl& frm, CrossoverIndex x) {
    const int h = 2 * (x / 2);
    const int l = h + 1;
    const QComboBox& hp = *frm.Combo2[At(h)];
    const QComboBox& lp = *frm.Combo2[At(l)];
    SetTip(*frm.Label100[At(CrossoverTipLabel(x))],
           CrossoverTip(TextOf(*frm.Text8[At(h)]), ListText(hp, hp.currentIndex()), TextOf(*frm.Text8[At(l)]),
                        ListText(lp, lp.currentIndex())));
}

}  // namespace

void SetCrossover(App& app, FrmCtrl& frm, int Index) {
    const int dev = CurrentDev(app);
    if (dev < 0 || !IsCrossoverIndex(Index)) return;
    const CrossoverIndex x = Index;
    QLineEdit& text = *frm.Text8[At(x)];
    const QComboBox& combo = *frm.Combo2[At(x)];
    const int slope = combo.currentIndex();
    // The callers hand over a number; a text that is none (or a slope list without a selection)
    // leaves the filter as it is rather than storing a made-up frequency.
    const auto typed = ParseNumber(TextOf(text));
    if (!typed || slope < 0 || slope > kSlopeCodeMax) return;

    SetTextBeforeRequest(app, text, NumberText(NearestFreq(*typed)));  // painted before the request holds the interface
    ParamState& params = app.state.params;
    const DataBytes d = StoreCrossover(params.DevRec[At(dev)], params.DevImage[At(dev)], x,
                                       ParseNumber(TextOf(text)).value_or(0), slope);
    UpdateCrossoverTip(frm, x);
    app.link.SendCommand(dev, CmdCrossover, d);
}

}  // namespace orvix
