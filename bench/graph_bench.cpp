// One move of an equaliser marker: the band's curve recomputed, its channel's total re-summed and
// the channel's graph drawn again, for an input and for an output showing the five other outputs
// and In A. The recomputation alone is measured too, with the allocations it makes (none).
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "core/window/curve_store.h"

#include "ui/window/graph_picture.h"
#include "ui/window/graph_procedures.h"

#include "bench_rig.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of the program is counted, so a benchmark can tell whether its loop allocates.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace orvix;

constexpr DevSlot kDev = 1;

// A control window of device 1 in slot 0 with every band of In A and Out 1 set, kept for all runs.
struct Rig : bench::BenchProgram {
    FrmCtrl* frm = nullptr;

    Rig() {
        frm = ShowOnlyWindow(kDev);
        if (!frm) return;
        DevRec& rec = Rec();
        for (int b = 0; b < kBandCount; ++b) {
            rec.PeqGain[static_cast<std::size_t>(b)] = (b % 7) - 3;
            rec.PeqFreq[static_cast<std::size_t>(b)] = FreqTable[static_cast<std::size_t>(10 + 2 * b)];
            RecalcPeqBand(app, *frm, b);
        }
    }
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
};

// Made by main() inside the application's lifetime, gone before it ends.
Rig*& RigSlot() {
    static Rig* rig = nullptr;
    return rig;
}
Rig& TheRig() { return *RigSlot(); }

// The drag moves the band's gain a step each time, as a marker move does, and recalculates, on
// the band's own tab: the graph is on screen, and its new pixels are drawn as a paint would.
void MoveBand(benchmark::State& st, BandIndex b) {
    Rig& r = TheRig();
    if (!r.frm) {
        st.SkipWithError("the window did not open");
        return;
    }
    const ChannelIndex ch = BandChannel(b).Channel;
    r.frm->SSTab1->setCurrentIndex(ch);  // the tabs of the channels come first, in channel order
    QApplication::processEvents();
    const GraphPicture& graph = *r.frm->Picture1[static_cast<std::size_t>(ch)];
    double& gain = r.Rec().PeqGain[static_cast<std::size_t>(b)];
    int step = 0;
    for (auto _ : st) {
        gain = (step++ % 20) * 0.2 - 2;
        RecalcPeqBand(r.app, *r.frm, b);
        benchmark::DoNotOptimize(graph.Surface().constBits());
    }
}

void InputBandMove(benchmark::State& st) {
    TheRig().app.state.ctrl.Graph.ViewOut = {};
    MoveBand(st, 3);
}
BENCHMARK(InputBandMove)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void OutputBandMoveWithOverlays(benchmark::State& st) {
    GraphState& g = TheRig().app.state.ctrl.Graph;
    for (ChannelIndex j = 3; j < kChannelCount; ++j) g.ViewOut[2][static_cast<std::size_t>(j)] = 1;
    g.ViewMode[0] = kViewModeWithInA;
    MoveBand(st, 21);
    g.ViewOut = {};
    g.ViewMode = {};
}
BENCHMARK(OutputBandMoveWithOverlays)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The recomputation without drawing: one band's 1705 points and its channel's total, computed
// by the read that follows the recalculation.
void BandRecompute(benchmark::State& st) {
    Rig& r = TheRig();
    WindowCurves* c = r.app.state.ctrl.Graph.Curves.Window(0);
    const long before = g_allocations.load();
    int step = 0;
    for (auto _ : st) {
        r.Rec().PeqGain[3] = (step++ % 20) * 0.2 - 2;
        RecalcBandCurve(*c, r.Rec(), 3, 19);
        benchmark::DoNotOptimize(ChannelCurve(*c, 0).At(500));
    }
    st.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BandRecompute)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    auto rig = std::make_unique<Rig>();
    RigSlot() = rig.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RigSlot() = nullptr;
    rig.reset();
    return 0;
}
