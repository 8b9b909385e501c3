// The frequency grid every response curve is computed and drawn on, the curves kept for each
// control-window slot (one per filter block and one total per channel), and the graph view options
// all windows share. A curve holds one value in dB per grid frequency, looked up by whole Hz.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "core/common/tables.h"
#include "core/common/types.h"
#include "core/params/dev_rec.h"
#include "core/params/param_indexes.h"
#include "core/window/response_curves.h"

namespace orvix {

// 10..799 Hz in steps of 1, 820..19993 Hz in steps of 21, then 20000 Hz.
inline constexpr int kGridPoints = 1705;
inline constexpr int kGridFirstHz = 10;

constexpr std::array<int, kGridPoints> MakeFrequencyGrid() {
    std::array<int, kGridPoints> grid{};
    std::size_t n = 0;
    // A counter that advances by 1 after each point; above 799 it is raised by 20 before use.
    for (int c = kGridFirstHz; c <= kMaxHz; ++c) {
        if (c > 799 && c < kMaxHz) {
            c += 20;
            if (c > kMaxHz) c = kMaxHz;
        }
        if (n < grid.size()) grid[n] = c;
        ++n;
    }
    return grid;
}
inline constexpr std::array<int, kGridPoints> FrequencyGrid = MakeFrequencyGrid();
static_assert(FrequencyGrid[789] == 799 && FrequencyGrid[790] == 820 && FrequencyGrid.back() == kMaxHz);

// The place of whole frequency hz on the grid; -1 for a frequency the grid does not hold.
constexpr int GridPosition(int hz) {
    if (hz >= kGridFirstHz && hz <= 799) return hz - kGridFirstHz;
    if (hz >= 820 && hz <= 19993 && (hz - 820) % 21 == 0) return 790 + (hz - 820) / 21;
    if (hz == kMaxHz) return kGridPoints - 1;
    return -1;
}
static_assert([] {
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i)
        if (GridPosition(FrequencyGrid[i]) != static_cast<int>(i)) return false;
    return GridPosition(800) == -1 && GridPosition(9) == -1;
}());

// One curve in dB, indexed by grid position. Only the grid is kept: a value for every whole Hz
// would take twelve times the memory, about 12 MB more for each window.
struct CurveRow : std::array<double, kGridPoints> {
    // The value at whole frequency hz; 0 for a frequency off the grid.
    double At(int hz) const {
        const int i = GridPosition(hz);
        return i < 0 ? 0.0 : (*this)[static_cast<std::size_t>(i)];
    }
};

// What a band's and a crossover's curve are computed from, as they were at the recalculation.
struct BandSettings {
    double Gain = 0;
    double F0 = 0;
    double Q = 0;
    bool operator==(const BandSettings&) const = default;
};
struct CrossoverSettings {
    int Slope = 0;
    bool LowPass = false;
    double F0 = 0;
    bool operator==(const CrossoverSettings&) const = default;
};

// The recalculations not computed yet. A block that waits always has its channel's total waiting
// too, so a total that does not wait is up to date with all of its blocks.
struct PendingCurves {
    std::array<std::optional<BandSettings>, kBandCount> Peq{};
    std::array<std::optional<ShelfSettings>, kShelfCount> Shelf{};
    std::array<std::optional<CrossoverSettings>, kCrossoverCount> Crossover{};
    std::array<bool, kChannelCount> Channel{};
    bool operator==(const PendingCurves&) const = default;
};

// The settings each block's row was last computed from; none for a row never computed.
struct ComputedCurves {
    std::array<std::optional<BandSettings>, kBandCount> Peq{};
    std::array<std::optional<ShelfSettings>, kShelfCount> Shelf{};
    std::array<std::optional<CrossoverSettings>, kCrossoverCount> Crossover{};
};

// Every curve of one window slot. A window's fill recalculates a block up to three times before
// anything is drawn, so the rows are computed when read (the functions below), not when
// recalculated; and a recalculation with the settings a row was computed from leaves it as it
// is, so that settings applied again (a window opened again on the same device, a preset equal
// to the one shown) cost nothing. A row written directly reads back as written until a
// recalculation with other settings; `Forget` makes every block compute again.
struct WindowCurves {
    std::array<CurveRow, kBandCount> CurvePeq{};
    std::array<CurveRow, kShelfCount> CurveShelf{};
    std::array<CurveRow, kCrossoverCount> CurveCrossover{};
    std::array<CurveRow, kChannelCount> CurveChannel{};
    PendingCurves Pending;
    ComputedCurves Computed;
    void Forget() { Computed = {}; }
};

// The curves of slots 0..10. A slot's curves are created, all zero, the first time anything asks
// for them and are kept for the program's run, so neither a recalculation nor a read allocates.
class CurveStore {
public:
    // The curves of slot w; nullptr for a slot outside 0..10.
    WindowCurves* Window(WindowIndex w);
    // The curves of slot w as far as they exist: nullptr also for a slot never written. Not
    // const, since reading a curve may compute it.
    WindowCurves* Existing(WindowIndex w);

private:
    std::array<std::unique_ptr<WindowCurves>, kWindowCount> slots_;
};

// Overlays and view options, one set for all control windows.
inline constexpr int kViewModeCount = 21;  // by OutputIndex, 0..5 used
inline constexpr int kViewModeOutOnly = 0;
inline constexpr int kViewModeWithInA = 1;
inline constexpr int kViewModeWithInB = 2;

struct GraphState {
    CurveStore Curves;
    // (graph channel, overlaid channel): 1 draws the second output's curve into the first's graph.
    std::array<std::array<int, kChannelCount>, kChannelCount> ViewOut{};
    // 0 "Out only", 1 "Out + InputA", 2 "Out + InputB".
    std::array<int, kViewModeCount> ViewMode{};
};

// The block recalculations: each takes what its block's curve depends on from the decoded
// settings now and leaves the curve and its channel's total to be computed at the next read, so
// later changes to rec do not reach it. Band b's bandwidth code is the one its up-down shows now
// (0..59); an index out of range, or a code out of range, changes nothing.
void RecalcBandCurve(WindowCurves& c, const DevRec& rec, BandIndex b, int bwCode);
void RecalcShelfCurve(WindowCurves& c, const DevRec& rec, ShelfIndex s);
void RecalcCrossoverCurve(WindowCurves& c, const DevRec& rec, CrossoverIndex x);

// A block's curve, computed first if a recalculation waits; a flat row for an index out of range.
const CurveRow& BandCurve(WindowCurves& c, BandIndex b);
const CurveRow& ShelfCurve(WindowCurves& c, ShelfIndex s);
const CurveRow& CrossoverCurve(WindowCurves& c, CrossoverIndex x);

// The total of channel ch at every grid frequency, its waiting blocks computed and the total
// re-summed first: In A bands 0..9 and shelves 0, 1; In B bands 10..19 and shelves 2, 3; output
// o bands 20 + 4o..23 + 4o, shelf 4 + o, crossovers 2o and 2o + 1, added in that order. A flat
// row for no channel.
const CurveRow& ChannelCurve(WindowCurves& c, ChannelIndex ch);

}  // namespace orvix
