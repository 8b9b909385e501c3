// The response graphs Picture1[ch] of the current control window: a block's curve recomputed
// after the block changed, a graph redrawn from the stored totals, and the view options and
// overlays of the output graphs. Curves are drawn one straight segment per grid frequency.
#pragma once

#include "core/common/types.h"

namespace orvix {

class App;
class FrmCtrl;

// Channel ch's graph cleared and drawn again: the overlaid outputs first, its own curve on top.
void RedrawChannel(App& app, FrmCtrl& frm, ChannelIndex ch);

// Curves of one block, recomputed and redrawn after the block changed: equaliser band Index
// 0..43, shelving filter Index 0..9, crossover filter Index 0..11.
void RecalcPeqBand(App& app, FrmCtrl& frm, int Index);
void RecalcShelving(App& app, FrmCtrl& frm, int Index);
void RecalcCrossover(App& app, FrmCtrl& frm, int Index);

// Graph views: view option Index = 3o + m (output o 0..5, mode m 0..2), and the "View Out" check
// box w (0..4) on the tab of output t (0..5).
void SelectViewMode(App& app, FrmCtrl& frm, int Index);
void ShowOverlay(App& app, FrmCtrl& frm, int t, int w);
// The graph view mode of output o (0 "Out only", 1 "Out + InputA", 2 "Out + InputB"), as the
// last view option chosen for it set it; shared by all windows. 0 for an index out of range.
int ViewMode(const App& app, OutputIndex o);

// Channel ch's whole curve, with its level, view and colour, drawn into the graph of channel pic:
// from the start point a segment to each grid frequency after the first. Nothing is drawn while
// NoRedraw is raised.
void PlotCurve(App& app, FrmCtrl& frm, ChannelIndex ch, ChannelIndex pic);

// While it lives, the window's graph redraws are held: each graph asked for is redrawn once when
// it ends, in channel order. For a batch of view changes that draw the same graphs again and again
// and change nothing else they read.
class HoldRedraws {
public:
    HoldRedraws(App& app, FrmCtrl& frm);
    ~HoldRedraws();
    HoldRedraws(const HoldRedraws&) = delete;
    HoldRedraws& operator=(const HoldRedraws&) = delete;

private:
    App& app_;
    FrmCtrl& frm_;
};

}  // namespace orvix
