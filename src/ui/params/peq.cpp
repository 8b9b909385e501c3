// The equaliser bands of the current window's device: a band's gain, bandwidth and frequency with
// its marker in the channel's graph, a flat equaliser, and the markers shown or hidden.
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/peq_values.h"
#include "core/startup/app.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/band_marker.h"
#include "ui/window/build_helpers.h"
#include "ui/window/click_label.h"
#include "ui/window/graph_procedures.h"
#include "ui/window/up_down.h"

namespace orvix {

// The request that follows holds the interface, so the new texts are painted now (SetTextBeforeRequest).
using blocks::SetTextBeforeRequest;

void SetPeqBand(App& app, FrmCtrl& frm, int Index) {
    const BandIndex b = Index;
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsBandIndex(b) || !IsDevSlot(dev) || frm.IsClosed()) return;
    // The callers leave a number in the frequency box; should they not, nothing changes.
    const auto typed = ParseNumber(frm.Text4[At(b)]->text().toStdString());
    if (!typed) return;

    const peq::Shown gain = peq::BandGain(frm.Slider2[At(b)]->value());
    SetTextBeforeRequest(app, *frm.Text3[At(b)], gain.Text);
    const peq::Shown width = peq::Bandwidth(frm.UpDown3[At(b)]->Value());
    SetTextBeforeRequest(app, *frm.Text5[At(b)], width.Text);
    const peq::Shown freq = peq::SnappedFreq(*typed);
    SetTextBeforeRequest(app, *frm.Text4[At(b)], freq.Text);

    DevRec& rec = app.state.params.DevRec[At(dev)];
    rec.PeqGain[At(b)] = gain.Value;
    rec.PeqFreq[At(b)] = freq.Value;
    rec.PeqBandwidth[At(b)] = width.Value;

    BandMarker& marker = *frm.Label5[At(b)];
    marker.SetTwips(peq::MarkerLeft(freq.Value), peq::MarkerTop(gain.Value));

    const ChannelIndex ch = BandChannel(b).Channel;
    if (IsInputChannel(ch)) frm.Label100[At(peq::PeqSummaryLabel(ch))]->setToolTip(Q(peq::PeqSummary(rec, ch)));

    const DataBytes d = peq::StoreBand(app.state.params.DevImage[At(dev)], b,
                                       DeviceValueFromSlider(kPeqGainByteMax, frm.Slider2[At(b)]->value()),
                                       NearestFreqIndex(rec.PeqFreq[At(b)]), frm.UpDown3[At(b)]->Value());
    app.link.SendCommand(dev, CmdPeq, d);
}

void FlatPeq(App& app, FrmCtrl& frm, int Index) {
    const ChannelIndex ch = Index;
    if (!IsChannelIndex(ch) || frm.IsClosed()) return;
    const BandIndex first = FirstBand(ch);
    for (BandIndex b = first; b < first + BandCount(ch); ++b) {
        SetSliderValue(*frm.Slider2[At(b)], peq::kFlatSliderPos);
        SetPeqBand(app, frm, b);
        // A failed request has closed the window: its remaining bands are left as they are.
        if (frm.IsClosed()) return;
        RecalcPeqBand(app, frm, b);
    }
}

void ShowBandCursors(App& app, FrmCtrl& frm, int Index) {
    const ChannelIndex ch = Index;
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsChannelIndex(ch) || !IsDevSlot(dev) || frm.IsClosed()) return;
    const bool show = frm.Check3[At(ch)]->isChecked();
    const BandIndex first = FirstBand(ch);
    for (BandIndex b = first; b < first + BandCount(ch); ++b) frm.Label5[At(b)]->setVisible(show);
    app.state.params.DevImage[At(dev)].ViewBlock(view::ShowCursor(ch)) = show ? 1 : 0;
}

}  // namespace orvix
