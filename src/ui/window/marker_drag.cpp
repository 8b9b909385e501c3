#include "ui/window/marker_drag.h"

#include <string>

#include <QLineEdit>
#include <QSlider>

#include "core/params/param_indexes.h"
#include "core/startup/app.h"
#include "core/window/marker_math.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/band_marker.h"
#include "ui/window/graph_procedures.h"

namespace orvix {

using blocks::SetTextNow;  // the boxes are painted at once: the marker is still moving

namespace {

BandMarker* MarkerOf(FrmCtrl& frm, int b) {
    if (!IsBandIndex(b) || frm.IsClosed()) return nullptr;
    return frm.Label5[At(b)];
}

}  // namespace

void MarkerMouseDown(App&, FrmCtrl& frm, int Index, int, int, double, double) {
    if (BandMarker* m = MarkerOf(frm, Index)) m->Dragging = true;
}

void MarkerMouseMove(App& app, FrmCtrl& frm, int Index, int, int, double x, double y) {
    BandMarker* m = MarkerOf(frm, Index);
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!m || !m->Dragging || !IsDevSlot(dev)) return;
    const auto b = At(Index);
    m->Moved = true;
    const marker::DragStep s = marker::DragTo(m->LeftTwips(), m->TopTwips(), x, y);
    m->SetTwips(s.Left, s.Top);
    SetTextNow(*frm.Text3[b], s.GainText);
    SetSliderValue(*frm.Slider2[b], s.SliderPos);  // silent: nothing is sent while dragging
    SetTextNow(*frm.Text4[b], s.FreqText);
    DevRec& rec = app.state.params.DevRec[At(dev)];
    rec.PeqGain[b] = s.Gain;
    rec.PeqFreq[b] = s.Freq;
    RecalcPeqBand(app, frm, Index);
}

void MarkerMouseUp(App& app, FrmCtrl& frm, int Index, int, int, double, double) {
    BandMarker* m = MarkerOf(frm, Index);
    if (!m) return;
    m->Dragging = false;
    if (!m->Moved) return;  // a click sends nothing
    m->Moved = false;
    // Stores and sends the band as its slider, text and up-down now hold it, and puts the marker
    // on the gain step and frequency step it stands for; the curve follows that.
    SetPeqBand(app, frm, Index);
    if (!frm.IsClosed()) RecalcPeqBand(app, frm, Index);
}

}  // namespace orvix
