// Saving a preset over an older file with a long tail (1 and 100 MB, sparse): the time of the save
// and how far it raises the resident memory's peak, which stays near the copy's one chunk whatever
// the tail. A peak is only honest in a fresh process, so each case runs this program again with
// --save-over=MB and reads what that child reports.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "ui/presets/preset_file_save.h"

#include "self_run.h"

namespace {

using namespace orvix;
namespace fs = std::filesystem;

constexpr char kChildFlag[] = "--save-over=";

// The child: saves over a file with a tail of `mb` MB and prints "base peak seconds".
int SaveOver(long mb) {
    const fs::path dir = fs::temp_directory_path() / ("orvix-save-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "long.orp";
    { std::ofstream(file, std::ios::binary).put('\xEE'); }
    fs::resize_file(file, DevImage::kSize + static_cast<std::uintmax_t>(mb) * 1'000'000);
    const DevImage image{};
    const long base = bench::StatusKb("VmHWM");
    const auto start = std::chrono::steady_clock::now();
    const PresetFileError error = SavePresetFile(file, image);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const long peak = bench::StatusKb("VmHWM");
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (error != PresetFileError::None) return 1;
    std::printf("%ld %ld %f\n", base, peak, took.count());
    return 0;
}

void SaveOverLongFile(benchmark::State& st) {
    long base = -1, peak = -1;
    double seconds = 0;
    for (auto _ : st) {
        std::string output;
        const bool ran = bench::RunSelf(kChildFlag + std::to_string(st.range(0)), output);
        if (!ran || std::sscanf(output.c_str(), "%ld %ld %lf", &base, &peak, &seconds) != 3) peak = -1;
    }
    if (peak < 0) {
        st.SkipWithError("the save failed");
        return;
    }
    st.counters["peak_rise_MB"] = static_cast<double>(peak - base) / 1024.0;
    st.counters["save_s"] = seconds;
}
BENCHMARK(SaveOverLongFile)->ArgName("tail_MB")->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(kChildFlag, 0) != 0) continue;
        const long mb = std::strtol(arg.c_str() + sizeof kChildFlag - 1, nullptr, 10);
        return mb >= 1 && mb <= 256 ? SaveOver(mb) : 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
