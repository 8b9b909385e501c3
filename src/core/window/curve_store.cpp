#include "core/window/curve_store.h"

#include <cmath>

#include "core/window/response_curves.h"

namespace orvix {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A code kept in a floating DevRec field, as the whole number it stands for.
int Code(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

WindowCurves* CurveStore::Window(WindowIndex w) {
    if (w < 0 || w >= kWindowCount) return nullptr;
    auto& slot = slots_[At(w)];
    if (!slot) slot = std::make_unique<WindowCurves>();
    return slot.get();
}

const WindowCurves* CurveStore::Existing(WindowIndex w) const {
    return w >= 0 && w < kWindowCount ? slots_[At(w)].get() : nullptr;
}

void SumChannel(WindowCurves& c, ChannelIndex ch) {
    if (!IsChannelIndex(ch)) return;
    const BandIndex firstBand = FirstBand(ch);
    const int bands = BandCount(ch);
    const ShelfIndex firstShelf = FirstShelf(ch);
    const int shelves = ShelfCount(ch);
    const bool output = !IsInputChannel(ch);
    const CrossoverIndex highPass = output ? 2 * (ch - 2) : 0;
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

void RecalcBandCurve(WindowCurves& c, const DevRec& rec, BandIndex b, int bwCode) {
    if (!IsBandIndex(b) || bwCode < 0 || bwCode >= static_cast<int>(BwQTable.size())) return;
    const double g = rec.PeqGain[At(b)];
    const double f0 = rec.PeqFreq[At(b)];
    // The divisor is chosen once for the band, from its gain.
    const double q = PeqQ(bwCode, g);
    CurveRow& curve = c.CurvePeq[At(b)];
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i) curve[i] = PeqResponse(g, f0, q, FrequencyGrid[i]);
    SumChannel(c, BandChannel(b).Channel);
}

void RecalcShelfCurve(WindowCurves& c, const DevRec& rec, ShelfIndex s) {
    if (!IsShelfIndex(s)) return;
    CurveRow& curve = c.CurveShelf[At(s)];
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i) curve[i] = ShelvingResponse(rec, s, FrequencyGrid[i]);
    SumChannel(c, ShelfChannel(s).Channel);
}

void RecalcCrossoverCurve(WindowCurves& c, const DevRec& rec, CrossoverIndex x) {
    if (!IsCrossoverIndex(x)) return;
    const int slope = Code(rec.CrossoverSlope[At(x)]);
    const double f0 = rec.CrossoverFreq[At(x)];
    CurveRow& curve = c.CurveCrossover[At(x)];
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i)
        curve[i] = CrossoverResponse(slope, IsLowPass(x), f0, FrequencyGrid[i]);
    SumChannel(c, CrossoverChannel(x).Channel);
}

} // namespace orvix
