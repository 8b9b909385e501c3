// Where a channel's response curve goes on its graph: the level of a grid point (the channel's
// total plus channel and master gain, and an input's in an "Out + Input" view), its pixel, the
// channel's colour, and which output each "View Out" box and view option stands for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/window/curve_store.h"

namespace orvix {

// Pixels of a graph's drawing surface, x to the right and y downwards.
struct GraphPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GraphPoint&) const = default;
};

// Every curve starts here, at its first grid frequency, without drawing.
inline constexpr GraphPoint kCurveStart{-10, 0};

// 0 dB at y = 95.4, 191/60 pixels per dB, higher levels higher up.
inline constexpr double kZeroDbPx = 95.4;
inline constexpr double kPxPerDb = 3.183333333333333;
double LevelY(double levelDb);

// The nearest whole pixel, a half to the even neighbour. Levels beyond the picture stay beyond it;
// a coordinate too large for a pixel (or no number at all) is held far outside the picture.
int RoundPixel(double v);

// The end of the segment drawn for grid frequency f (10..20000) at levelDb.
GraphPoint PlotPosition(int f, double levelDb);
// The same for the grid frequency at grid position i (0..1704), its x looked up once for all.
GraphPoint PlotPositionAt(std::size_t i, double levelDb);

// The level in dB channel ch is drawn at for grid frequency f in window slot w, from the stored
// totals (computed first where a recalculation waits), the device's gains and ch's view mode.
double ChannelLevel(GraphState& g, const DevRec& rec, WindowIndex w, ChannelIndex ch, int f);
// The same level at every grid frequency, by grid position, for a whole curve at once; all 0 for
// no channel.
using GridLevels = std::array<double, kGridPoints>;
void ChannelLevels(GraphState& g, const DevRec& rec, WindowIndex w, ChannelIndex ch, GridLevels& levels);

// The colour of channel ch's curve in every graph, as 0x00BBGGRR; black for no channel.
std::uint32_t ChannelColor(ChannelIndex ch);

// The output channel (2..7) that box w (0..4) on output tab t (0..5) overlays: the other outputs
// in ascending order. -1 for a box or tab out of range.
ChannelIndex OverlayChannel(OutputIndex t, int w);
// The box (0..4) on output tab t that shows output o; -1 on o's own tab or out of range.
int OverlayBoxFor(OutputIndex t, OutputIndex o);

// View option button 3o + m: output o 0..5, mode m 0..2.
struct ViewOption {
    OutputIndex Output = 0;
    int Mode = 0;
};
std::optional<ViewOption> ViewOptionOf(int index);

// Output channel ch's view mode; 0 for an input or no channel.
int ViewModeOf(const GraphState& g, ChannelIndex ch);

}  // namespace orvix
