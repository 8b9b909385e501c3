// The high-pass and low-pass filter of each output: frequency snapped to the grid, slope, and the
// summary of both filters on the output's "X-over" label.
#include <QComboBox>
#include <QLineEdit>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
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
           CrossoverTip(TextOf(*frm.Text8[At(h)]), ListText(hp, hp.currentIndex()),
                        TextOf(*frm.Text8[At(l)]), ListText(lp, lp.currentIndex())));
}

} // namespace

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
    const double shown = ParseNumber(TextOf(text)).value_or(0);
    DevRec& rec = app.state.params.DevRec[At(dev)];
    rec.CrossoverFreq[At(x)] = shown;
    rec.CrossoverSlope[At(x)] = slope;
    UpdateCrossoverTip(frm, x);
    DevImage& image = app.state.params.DevImage[At(dev)];
    const int at = AddrCrossover[At(x)];
    image.ParamImage(at + CrossoverRec::FreqCode) = Byte(NearestFreqIndex(shown));
    image.ParamImage(at + CrossoverRec::SlopeCode) = Byte(slope);

    const ChannelPosition where = CrossoverChannel(x);
    DataBytes d{};
    d[0] = Byte(where.Channel);
    d[1] = Byte(where.Position);
    d[6] = image.ParamImage(at + CrossoverRec::FreqCode);
    d[7] = image.ParamImage(at + CrossoverRec::SlopeCode);
    app.link.SendCommand(dev, CmdCrossover, d);
}

} // namespace orvix
