// The response graphs of the current control window: a block's curve recomputed after the block
// changed, a graph redrawn from the stored totals, and the view options and overlays of the
// output graphs. None of this talks to the device.
#include "ui/window/graph_procedures.h"

#include <QCheckBox>
#include <QString>

#include "core/common/index.h"
#include "core/params/channel_name_text.h"
#include "core/startup/app.h"
#include "core/window/graph_plot.h"

#include "ui/common/qt_color.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/graph_picture.h"
#include "ui/window/up_down.h"

namespace orvix {

namespace {

GraphState& Graph(App& app) { return app.state.ctrl.Graph; }

GraphPicture* Picture(const FrmCtrl& frm, ChannelIndex ch) {
    return IsChannelIndex(ch) ? frm.Picture1[At(ch)] : nullptr;
}

// The decoded settings of the current window's device; nullptr when the window table names none.
const DevRec* CurrentRec(const App& app) {
    const int dev = app.state.windows.CurrentDevSlot();
    return IsDevSlot(dev) ? &app.state.params.DevRec[At(dev)] : nullptr;
}

// The curves of the current window's slot, made on first use.
WindowCurves* CurrentCurves(App& app) { return Graph(app).Curves.Window(app.state.windows.CurrentWindow); }

}  // namespace

void PlotCurve(App& app, FrmCtrl& frm, ChannelIndex ch, ChannelIndex pic) {
    if (app.state.ctrl.NoRedraw) return;
    GraphPicture* p = Picture(frm, pic);
    const DevRec* rec = CurrentRec(app);
    if (!p || !rec || !IsChannelIndex(ch)) return;
    GridLevels levels;
    ChannelLevels(Graph(app), *rec, app.state.windows.CurrentWindow, ch, levels);
    p->MoveToEx(kCurveStart.x, kCurveStart.y);
    p->SetForeColor(ColorOf(ChannelColor(ch)));
    for (std::size_t i = 1; i < FrequencyGrid.size(); ++i) {
        const GraphPoint to = PlotPositionAt(i, levels[i]);
        p->LineTo(to.x, to.y);
    }
}

void RedrawChannel(App& app, FrmCtrl& frm, ChannelIndex ch) {
    GraphPicture* p = Picture(frm, ch);
    if (frm.IsClosed() || !p) return;
    if (frm.RedrawsHeld) {
        frm.RedrawHeld[At(ch)] = true;
        return;
    }
    p->Clear();
    // While a fill holds the drawing back, every point would be skipped: the graph stays clear.
    if (app.state.ctrl.NoRedraw) return;
    // The other outputs ticked under this output's graph go first, its own curve on top.
    if (!IsInputChannel(ch)) {
        for (ChannelIndex j = 2; j < kChannelCount; ++j)
            if (j != ch && Graph(app).ViewOut[At(ch)][At(j)] != 0) PlotCurve(app, frm, j, ch);
    }
    PlotCurve(app, frm, ch, ch);
}

HoldRedraws::HoldRedraws(App& app, FrmCtrl& frm) : app_(app), frm_(frm) { frm_.RedrawsHeld = true; }

HoldRedraws::~HoldRedraws() {
    frm_.RedrawsHeld = false;
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) {
        if (!frm_.RedrawHeld[At(ch)]) continue;
        frm_.RedrawHeld[At(ch)] = false;
        RedrawChannel(app_, frm_, ch);
    }
}

// Each recalculation notes the block's settings, then draws the graph as a redraw would; the
// drawing computes the block's curve and the channel's total (not while NoRedraw holds it back).
void RecalcPeqBand(App& app, FrmCtrl& frm, int Index) {
    const BandIndex b = Index;
    const DevRec* rec = CurrentRec(app);
    WindowCurves* curves = CurrentCurves(app);
    if (frm.IsClosed() || !IsBandIndex(b) || !rec || !curves || !frm.UpDown3[At(b)]) return;
    // The bandwidth is the one the band's up-down shows now, which its callers have set.
    RecalcBandCurve(*curves, *rec, b, frm.UpDown3[At(b)]->Value());
    RedrawChannel(app, frm, BandChannel(b).Channel);
}

void RecalcShelving(App& app, FrmCtrl& frm, int Index) {
    const ShelfIndex s = Index;
    const DevRec* rec = CurrentRec(app);
    WindowCurves* curves = CurrentCurves(app);
    if (frm.IsClosed() || !IsShelfIndex(s) || !rec || !curves) return;
    RecalcShelfCurve(*curves, *rec, s);
    RedrawChannel(app, frm, ShelfChannel(s).Channel);
}

void RecalcCrossover(App& app, FrmCtrl& frm, int Index) {
    const CrossoverIndex x = Index;
    const DevRec* rec = CurrentRec(app);
    WindowCurves* curves = CurrentCurves(app);
    if (frm.IsClosed() || !IsCrossoverIndex(x) || !rec || !curves) return;
    RecalcCrossoverCurve(*curves, *rec, x);
    RedrawChannel(app, frm, CrossoverChannel(x).Channel);
}

void ShowOverlay(App& app, FrmCtrl& frm, int t, int w) {
    const ChannelIndex j = OverlayChannel(t, w);
    const int dev = app.state.windows.CurrentDevSlot();
    if (frm.IsClosed() || j < 0 || !IsDevSlot(dev)) return;
    const QCheckBox* box = frm.OverlayChecks(t)[At(w)];
    if (!box) return;
    const int v = box->isChecked() ? 1 : 0;
    const ChannelIndex graph = OutputChannel(t);
    Graph(app).ViewOut[At(graph)][At(j)] = v;
    RedrawChannel(app, frm, graph);
    app.state.params.DevImage[At(dev)].ViewBlock(view::OverlayCheck(w, t)) = static_cast<std::uint8_t>(v);
}

void SelectViewMode(App& app, FrmCtrl& frm, int Index) {
    const auto option = ViewOptionOf(Index);
    const int dev = app.state.windows.CurrentDevSlot();
    if (frm.IsClosed() || !option || !IsDevSlot(dev)) return;
    const OutputIndex o = option->Output;
    const int m = option->Mode;
    Graph(app).ViewMode[At(o)] = m;
    // The boxes that overlay output o on the other tabs name it with its view.
    const QString caption = QString::fromStdString(ViewOutName(app.state.ChanName[At(dev)][At(OutputChannel(o))], m));
    for (OutputIndex t = 0; t < kOutputCount; ++t) {
        const int w = OverlayBoxFor(t, o);
        if (w < 0) continue;
        if (QCheckBox* box = frm.OverlayChecks(t)[At(w)]) box->setText(caption);
    }
    app.state.params.DevImage[At(dev)].ViewBlock(view::ViewMode(o)) = static_cast<std::uint8_t>(m);
}

int ViewMode(const App& app, OutputIndex o) {
    const auto& modes = app.state.ctrl.Graph.ViewMode;
    return o >= 0 && At(o) < modes.size() ? modes[At(o)] : 0;
}

}  // namespace orvix
