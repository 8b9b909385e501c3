// One SendCommand request and its reply through QSerialPort on a pty, against orvix-devsim, which
// answers after the bytes' own time on the line (13 + 13 bytes at 19200 baud). "Time" is the real
// time of an exchange; "CPU" far below it shows that the wait sleeps instead of spinning a core.
#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/link/exchange.h"

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"

#include "bench_rig.h"
#include "sim/devsim_process.h"
#include "sim/sim_bus.h"

namespace {

using namespace orvix;

constexpr int kDeviceId = 1;

void ExchangeOverPty(benchmark::State& st, Link& link) {
    const double lineMs = 1000.0 * sim::SimBus::TransferTime(2 * kFrameSize);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : st) {
        link.SendCommand(kDeviceId, CmdReadRegister, ReadRegisterData(reg::RegDevName));
        if (!link.Answered()) {
            st.SkipWithError("the device did not answer");
            return;
        }
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    st.counters["line_ms"] = lineMs;
    st.counters["added_ms"] = spent.count() / static_cast<double>(st.iterations()) - lineMs;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    sim::DevsimProcess devsim;
    if (!dir.isValid() || !devsim.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", "1", "--paced"})) {
        std::fprintf(stderr, "orvix-devsim did not start\n");
        return 1;
    }
    LinkState state;
    DeviceListState devices;
    QtSerialPort port(dir.path().toStdString());
    SteadyClock clock;
    bench::QuietPrompter prompter;
    bench::NoProgramEnd programEnd;
    QtMessagePump pump;
    Link link(state, devices, {port, clock, prompter, programEnd, pump});
    link.OpenComPort(1);
    if (!state.PortOpenOk || !link.SetPortBuffers(kFrameSize)) {
        std::fprintf(stderr, "the pty did not open\n");
        return 1;
    }

    benchmark::RegisterBenchmark("SendCommand_ReadRegister_pty",
                                 [&link](benchmark::State& st) { ExchangeOverPty(st, link); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->MinTime(1.0)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    port.Close();
    return devsim.Stop() ? 0 : 1;
}
