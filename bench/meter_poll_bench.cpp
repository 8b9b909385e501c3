// Meter polls on the bus with 1, 3 and 11 control windows on the "Gains" tab: the real program's
// windows and timers, through QSerialPort on a pty against orvix-devsim, counted in orvix-devsim's
// frame log over a few real seconds once every window's first tick has passed. "polls_per_s" is
// the bus's meter rate; it is the same whatever the number of windows (one poll per 30 ms period).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "core/startup/app.h"
#include "core/window/ctrl_texts.h"

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "bench_rig.h"
#include "sim/devsim_process.h"

namespace {

using namespace orvix;

constexpr int kMaxWindows = 11;
constexpr int kFirstTicksMs = 2500;  // past every window's 2000 ms first tick
constexpr int kMeasureMs = 3000;

// The program on the pty: its link, its MDI area at the main window's size, its control windows.
struct PtyProgram {
    explicit PtyProgram(const std::string& folder) : port(folder) {
        area.resize(1016, 552);
        area.show();
    }

    QtSerialPort port;
    SteadyClock clock;
    bench::QuietPrompter prompter;
    bench::NoProgramEnd programEnd;
    QtMessagePump pump;
    App app{LinkServices{port, clock, prompter, programEnd, pump}};
    QMdiArea area;
    ControlWindows windows{app, &area};
};

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Meter requests (command 0x12) in the frame log so far: lines "F0 C3 id 12 ...".
int MeterFrames(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    int n = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.size() >= 11 && line.mid(9, 2) == "12") ++n;
    }
    return n;
}

void MeterPollsOnTheBus(benchmark::State& st, const QString& folder, const QString& log) {
    const int count = static_cast<int>(st.range(0));
    for (auto _ : st) {
        PtyProgram program(folder.toStdString());
        program.app.link.OpenComPort(1);
        if (!program.app.state.link.PortOpenOk || !program.app.link.SetPortBuffers(kFrameSize)) {
            st.SkipWithError("the pty did not open");
            return;
        }
        // Opened the way the device list opens them, each device in its own window.
        WindowTable& t = program.app.state.windows;
        std::vector<FrmCtrl*> open;
        for (int w = 0; w < count; ++w) {
            t.OpenWindows += 1;
            t.WinTab[static_cast<std::size_t>(w)] = {true, w + 1, w};
            t.NewWindowIndex = w;
            FrmCtrl* frm = program.windows.ShowWindow(w);
            if (!frm) {
                st.SkipWithError("a window did not open");
                return;
            }
            frm->SSTab1->setCurrentIndex(ctrl::kTabGains);
            open.push_back(frm);
        }
        program.area.setActiveSubWindow(open.front()->SubWindow());  // the user clicks into the first

        RunEventsFor(kFirstTicksMs);
        const int before = MeterFrames(log);
        const auto start = std::chrono::steady_clock::now();
        RunEventsFor(kMeasureMs);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const int after = MeterFrames(log);
        if (before < 0 || after < 0) {
            st.SkipWithError("the frame log cannot be read");
            return;
        }
        st.counters["polls_per_s"] = (after - before) / spent.count();
        st.counters["ms_per_poll"] = after > before ? 1000.0 * spent.count() / (after - before) : 0;

        for (FrmCtrl* frm : open) frm->UnloadWithoutQuestion();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.port.Close();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    const QString log = dir.filePath("frames.log");
    sim::DevsimProcess devsim;
    QStringList idList;
    for (int id = 1; id <= kMaxWindows; ++id) idList << QString::number(id);
    const QString ids = idList.join(',');
    if (!dir.isValid() || !devsim.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", ids, "--log", log})) {
        std::fprintf(stderr, "orvix-devsim did not start\n");
        return 1;
    }
    benchmark::RegisterBenchmark("MeterPollsOnTheBus/windows",
                                 [&](benchmark::State& st) { MeterPollsOnTheBus(st, dir.path(), log); })
        ->Arg(1)
        ->Arg(3)
        ->Arg(kMaxWindows)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return devsim.Stop() ? 0 : 1;
}
