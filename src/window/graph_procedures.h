// Drawing the response curves into the graphs Picture1[ch] of the current control window, one
// straight segment per grid frequency. RedrawChannel, the recalculations and the view options are
// declared with the window's other procedures (window/pending_procedures.h).
#pragma once

#include <QColor>
#include <cstdint>

#include "common/types.h"

namespace orvix {

class App;
class FrmCtrl;

// The segment of channel ch's curve that ends at grid frequency f, drawn into ch's own graph; at
// the first grid frequency only the start point is set. Nothing is drawn while NoRedraw is 1.
void PlotPoint(App& app, FrmCtrl& frm, int f, ChannelIndex ch);
// The same segment, with ch's level, view and colour, drawn into the graph of channel pic.
void PlotPointInto(App& app, FrmCtrl& frm, int f, ChannelIndex ch, ChannelIndex pic);
// Output j's whole curve drawn into output ch's graph.
void PlotOverlay(App& app, FrmCtrl& frm, ChannelIndex j, ChannelIndex ch);

// A colour 0x00BBGGRR.
inline QColor ColorOf(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace orvix
