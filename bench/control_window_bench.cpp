// Opening a control window: building every control of its eleven tabs, its load, and showing it
// inside the main window's MDI area, laid out and painted once. The link is closed, so the load
// talks to no device.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_rig.h"

namespace {

using namespace orvix;

void OpenControlWindow(benchmark::State& st) {
    bench::BenchProgram program;
    for (auto _ : st) {
        FrmCtrl* frm = program.ShowOnlyWindow(1);
        if (!frm || !frm->IsLoaded()) {
            st.SkipWithError("the window did not open");
            return;
        }
        st.PauseTiming();
        frm->UnloadWithoutQuestion();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        st.ResumeTiming();
    }
}
BENCHMARK(OpenControlWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
