#include "core/window/graph_plot.h"

#include <array>
#include <cmath>

#include "core/common/index.h"
#include "core/window/ctrl_texts.h"

namespace orvix {

namespace {

constexpr auto kChannelColors = std::to_array<std::uint32_t>({
    0x000000FF,  // In A: red
    0x00FF0000,  // In B: blue
    0x00FF00FF,  // Out 1: magenta
    0x000000C0,  // Out 2: dark red
    0x00C0C000,  // Out 3: teal
    0x0000FF00,  // Out 4: green
    0x00C00000,  // Out 5: dark blue
    0x000080FF,  // Out 6: orange
});
static_assert(kChannelColors.size() == kChannelCount);

// What a channel's level is made of: its own total and, in an "Out + Input" view, the input's gain
// and total. A row is null where the window slot has no curves.
struct LevelTerms {
    const CurveRow* own = nullptr;
    bool withInput = false;
    double inputGain = 0;
    const CurveRow* input = nullptr;
};

LevelTerms TermsOf(GraphState& g, const DevRec& rec, WindowIndex w, ChannelIndex ch) {
    WindowCurves* c = g.Curves.Existing(w);
    LevelTerms t;
    if (c) t.own = &ChannelCurve(*c, ch);
    const int mode = ViewModeOf(g, ch);
    if (mode == kViewModeWithInA || mode == kViewModeWithInB) {
        const ChannelIndex in = mode == kViewModeWithInA ? 0 : 1;
        t.withInput = true;
        t.inputGain = rec.Gain[At(in)];
        if (c) t.input = &ChannelCurve(*c, in);
    }
    return t;
}

double Term(const CurveRow* row, int i) { return row && i >= 0 ? (*row)[At(i)] : 0.0; }

// Added term by term, left to right: the gains, the channel's total, then the input's gain and
// its total.
double LevelAt(const DevRec& rec, ChannelIndex ch, const LevelTerms& t, int i) {
    double level = rec.MasterGain + rec.Gain[At(ch)] + Term(t.own, i);
    if (t.withInput) level = level + t.inputGain + Term(t.input, i);
    return level;
}

}  // namespace

double LevelY(double levelDb) { return kZeroDbPx - kPxPerDb * levelDb; }

int RoundPixel(double v) {
    // Far outside any picture, yet safe to turn into an int.
    constexpr double kFar = 1 << 20;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (!(v < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode takes a half to even
}

GraphPoint PlotPosition(int f, double levelDb) {
    const int hz = f < 0 ? 0 : f > kMaxHz ? kMaxHz : f;
    return {RoundPixel(XPix()[At(hz)]), RoundPixel(LevelY(levelDb))};
}

GraphPoint PlotPositionAt(std::size_t i, double levelDb) {
    static const std::array<int, kGridPoints> x = [] {
        std::array<int, kGridPoints> px{};
        for (std::size_t k = 0; k < px.size(); ++k) px[k] = PlotPosition(FrequencyGrid[k], 0).x;
        return px;
    }();
    return {x.at(i), RoundPixel(LevelY(levelDb))};
}

double ChannelLevel(GraphState& g, const DevRec& rec, WindowIndex w, ChannelIndex ch, int f) {
    if (!IsChannelIndex(ch) || f < 0 || f > kMaxHz) return 0;
    return LevelAt(rec, ch, TermsOf(g, rec, w, ch), GridPosition(f));
}

void ChannelLevels(GraphState& g, const DevRec& rec, WindowIndex w, ChannelIndex ch, GridLevels& levels) {
    if (!IsChannelIndex(ch)) {
        levels.fill(0);
        return;
    }
    const LevelTerms t = TermsOf(g, rec, w, ch);
    for (int i = 0; i < kGridPoints; ++i) levels[At(i)] = LevelAt(rec, ch, t, i);
}

std::uint32_t ChannelColor(ChannelIndex ch) { return IsChannelIndex(ch) ? kChannelColors[At(ch)] : 0; }

ChannelIndex OverlayChannel(OutputIndex t, int w) {
    const OutputIndex o = ctrl::OverlayOutput(t, w);
    return o < 0 ? -1 : OutputChannel(o);
}

int OverlayBoxFor(OutputIndex t, OutputIndex o) {
    if (!IsOutputIndex(t) || !IsOutputIndex(o) || t == o) return -1;
    return o < t ? o : o - 1;
}

std::optional<ViewOption> ViewOptionOf(int index) {
    if (index < 0 || index >= 3 * kOutputCount) return std::nullopt;
    return ViewOption{index / 3, index % 3};
}

int ViewModeOf(const GraphState& g, ChannelIndex ch) {
    return IsChannelIndex(ch) && !IsInputChannel(ch) ? g.ViewMode[At(ch - 2)] : kViewModeOutOnly;
}

}  // namespace orvix
