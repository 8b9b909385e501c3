#include "core/window/curve_store.h"

#include <cmath>

#include "core/common/index.h"
#include "core/window/response_curves.h"

namespace orvix {

namespace {

// A code kept in a floating DevRec field, as the whole number it stands for.
int Code(double v) { return static_cast<int>(std::nearbyint(v)); }

// What an index out of range reads.
const CurveRow kFlatCurve{};

// A block's row, computed from its waiting settings if there are any, which then no longer wait.
template <class Settings, class Response>
const CurveRow& BringUpToDate(CurveRow& row, std::optional<Settings>& pending, std::optional<Settings>& computed,
                              Response value) {
    if (!pending) return row;
    const Settings set = *pending;
    pending.reset();
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i) row[i] = value(set, FrequencyGrid[i]);
    computed = set;
    return row;
}

// A recalculation: the block waits for its new settings, unless its row already holds them.
template <class Settings>
void Note(WindowCurves& c, std::optional<Settings>& pending, const std::optional<Settings>& computed,
          const Settings& set, ChannelIndex ch) {
    c.Pending.Channel[At(ch)] = c.Pending.Channel[At(ch)] || pending || computed != set;
    if (computed == set)
        pending.reset();
    else
        pending = set;
}

// The high-pass of output channel ch; its low-pass follows it.
CrossoverIndex HighPassOf(ChannelIndex ch) { return 2 * (ch - 2); }

// Channel ch's total from the rows as they are.
void SumChannel(WindowCurves& c, ChannelIndex ch) {
    const BandIndex firstBand = FirstBand(ch);
    const int bands = BandCount(ch);
    const ShelfIndex firstShelf = FirstShelf(ch);
    const int shelves = ShelfCount(ch);
    const bool output = !IsInputChannel(ch);
    const CrossoverIndex highPass = output ? HighPassOf(ch) : 0;
    CurveRow& total = c.CurveChannel[At(ch)];
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i) {
        double sum = 0;
        for (int k = 0; k < bands; ++k) sum += c.CurvePeq[At(firstBand + k)][i];
        for (int k = 0; k < shelves; ++k) sum += c.CurveShelf[At(firstShelf + k)][i];
        if (output) {
            sum += c.CurveCrossover[At(highPass)][i];
            sum += c.CurveCrossover[At(highPass + 1)][i];
        }
        total[i] = sum;
    }
}

}  // namespace

WindowCurves* CurveStore::Window(WindowIndex w) {
    if (w < 0 || w >= kWindowCount) return nullptr;
    auto& slot = slots_[At(w)];
    if (!slot) slot = std::make_unique<WindowCurves>();
    return slot.get();
}

WindowCurves* CurveStore::Existing(WindowIndex w) { return w >= 0 && w < kWindowCount ? slots_[At(w)].get() : nullptr; }

void RecalcBandCurve(WindowCurves& c, const DevRec& rec, BandIndex b, int bwCode) {
    if (!IsBandIndex(b) || bwCode < 0 || bwCode >= static_cast<int>(BwQTable.size())) return;
    const double g = rec.PeqGain[At(b)];
    // The divisor is chosen once for the band, from its gain.
    Note(c, c.Pending.Peq[At(b)], c.Computed.Peq[At(b)], BandSettings{g, rec.PeqFreq[At(b)], PeqQ(bwCode, g)},
         BandChannel(b).Channel);
}

void RecalcShelfCurve(WindowCurves& c, const DevRec& rec, ShelfIndex s) {
    if (!IsShelfIndex(s)) return;
    Note(c, c.Pending.Shelf[At(s)], c.Computed.Shelf[At(s)], ShelfSettingsOf(rec, s), ShelfChannel(s).Channel);
}

void RecalcCrossoverCurve(WindowCurves& c, const DevRec& rec, CrossoverIndex x) {
    if (!IsCrossoverIndex(x)) return;
    Note(c, c.Pending.Crossover[At(x)], c.Computed.Crossover[At(x)],
         CrossoverSettings{Code(rec.CrossoverSlope[At(x)]), IsLowPass(x), rec.CrossoverFreq[At(x)]},
         CrossoverChannel(x).Channel);
}

const CurveRow& BandCurve(WindowCurves& c, BandIndex b) {
    if (!IsBandIndex(b)) return kFlatCurve;
    return BringUpToDate(c.CurvePeq[At(b)], c.Pending.Peq[At(b)], c.Computed.Peq[At(b)],
                         [](const BandSettings& s, int f) { return PeqResponse(s.Gain, s.F0, s.Q, f); });
}

const CurveRow& ShelfCurve(WindowCurves& c, ShelfIndex s) {
    if (!IsShelfIndex(s)) return kFlatCurve;
    return BringUpToDate(c.CurveShelf[At(s)], c.Pending.Shelf[At(s)], c.Computed.Shelf[At(s)],
                         [](const ShelfSettings& set, int f) { return ShelfResponse(set.Type, set.Gain, set.F0, f); });
}

const CurveRow& CrossoverCurve(WindowCurves& c, CrossoverIndex x) {
    if (!IsCrossoverIndex(x)) return kFlatCurve;
    return BringUpToDate(
        c.CurveCrossover[At(x)], c.Pending.Crossover[At(x)], c.Computed.Crossover[At(x)],
        [](const CrossoverSettings& s, int f) { return CrossoverResponse(s.Slope, s.LowPass, s.F0, f); });
}

const CurveRow& ChannelCurve(WindowCurves& c, ChannelIndex ch) {
    if (!IsChannelIndex(ch)) return kFlatCurve;
    CurveRow& total = c.CurveChannel[At(ch)];
    // Read for every drawing of the channel: when nothing waits, that costs one test.
    if (!c.Pending.Channel[At(ch)]) return total;
    for (int k = 0; k < BandCount(ch); ++k) BandCurve(c, FirstBand(ch) + k);
    for (int k = 0; k < ShelfCount(ch); ++k) ShelfCurve(c, FirstShelf(ch) + k);
    if (!IsInputChannel(ch)) {
        CrossoverCurve(c, HighPassOf(ch));
        CrossoverCurve(c, HighPassOf(ch) + 1);
    }
    SumChannel(c, ch);
    c.Pending.Channel[At(ch)] = false;
    return total;
}

}  // namespace orvix
