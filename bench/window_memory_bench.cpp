// Resident memory with 1 and with 11 control windows open on the offscreen platform, each window
// opened, loaded and painted as the device list shows it. A peak is only honest in a fresh
// process, so each case runs this program again with --open-windows=N and reads what that child
// reports: its resident memory before the first window, its peak, and what it holds at the end.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_rig.h"
#include "self_run.h"

namespace {

using namespace orvix;

constexpr char kChildFlag[] = "--open-windows=";

// The child: opens `count` windows, one device each, and prints "base peak end" in kB.
int OpenWindows(int argc, char** argv, int count) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    auto program = std::make_unique<bench::BenchProgram>();
    QApplication::processEvents();
    const long base = bench::StatusKb("VmRSS");
    for (int w = 0; w < count; ++w) {
        FrmCtrl* frm = program->ShowWindowInSlot(w, static_cast<DevSlot>(20 + w));
        if (!frm || !frm->IsLoaded()) return 1;
    }
    std::printf("%ld %ld %ld\n", base, bench::StatusKb("VmHWM"), bench::StatusKb("VmRSS"));
    return 0;
}

void WindowMemory(benchmark::State& st) {
    long base = -1, peak = -1, end = -1;
    for (auto _ : st) {
        std::string output;
        const bool ran = bench::RunSelf(kChildFlag + std::to_string(st.range(0)), output);
        if (!ran || std::sscanf(output.c_str(), "%ld %ld %ld", &base, &peak, &end) != 3) peak = -1;
    }
    if (peak < 0) {
        st.SkipWithError("the windows did not open");
        return;
    }
    const auto mb = [](long kb) { return static_cast<double>(kb) / 1024.0; };
    st.counters["peak_MB"] = mb(peak);
    st.counters["end_MB"] = mb(end);
    st.counters["before_windows_MB"] = mb(base);
    st.counters["per_window_MB"] = mb(end - base) / static_cast<double>(st.range(0));
}
BENCHMARK(WindowMemory)->ArgName("windows")->Arg(1)->Arg(11)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(kChildFlag, 0) != 0) continue;
        const long count = std::strtol(arg.c_str() + sizeof kChildFlag - 1, nullptr, 10);
        return count >= 1 && count <= kWindowCount ? OpenWindows(argc, argv, static_cast<int>(count)) : 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
