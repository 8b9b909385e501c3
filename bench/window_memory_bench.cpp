// Resident memory with 1 and with 11 control windows open on the offscreen platform, each window
// opened, loaded and painted as the device list shows it. A peak is only honest in a fresh
// process, so each case runs this program again with --open-windows=N and reads what that child
// reports: its resident memory before the first window, its peak, and what it holds at the end.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bench_rig.h"

namespace {

using namespace orvix;

constexpr char kChildFlag[] = "--open-windows=";

// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 when it is missing.
long StatusKb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream in(line.substr(name.size() + 1));
        long kb = -1;
        in >> kb;
        return kb;
    }
    return -1;
}

// The child: opens `count` windows, one device each, and prints "base peak end" in kB.
int OpenWindows(int argc, char** argv, int count) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    auto program = std::make_unique<bench::BenchProgram>();
    QApplication::processEvents();
    const long base = StatusKb("VmRSS");
    for (int w = 0; w < count; ++w) {
        FrmCtrl* frm = program->ShowWindowInSlot(w, static_cast<DevSlot>(20 + w));
        if (!frm || !frm->IsLoaded()) return 1;
    }
    std::printf("%ld %ld %ld\n", base, StatusKb("VmHWM"), StatusKb("VmRSS"));
    return 0;
}

std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

void WindowMemory(benchmark::State& st) {
    const std::string command = "'" + SelfPath() + "' " + kChildFlag + std::to_string(st.range(0));
    long base = -1, peak = -1, end = -1;
    for (auto _ : st) {
        std::FILE* child = popen(command.c_str(), "r");
        if (!child) break;
        const int read = std::fscanf(child, "%ld %ld %ld", &base, &peak, &end);
        if (pclose(child) != 0 || read != 3) peak = -1;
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

} // namespace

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
