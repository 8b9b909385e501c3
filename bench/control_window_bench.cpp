// Opening a control window: building every control of its eleven tabs, its load, and showing it
// inside the main window's MDI area, laid out and painted once. The link is closed, so the load
// talks to no device.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

#include "startup/app.h"
#include "window/FrmCtrl.h"
#include "window/control_windows.h"

namespace {

using namespace orvix;

class NoPort final : public SerialPort {
public:
    bool Open(int) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    bool SetBufferSize(int) override { return false; }
    int BufferSize() const override { return 0; }
    int BytesWaiting(int) override { return -1; }
    bool Discard() override { return false; }
    bool Write(std::span<const std::uint8_t>) override { return false; }
    bool Read(int, std::vector<std::uint8_t>&) override { return false; }
};
class ZeroClock final : public Clock {
public:
    double Now() override { return 0; }
};
class YesPrompter final : public Prompter {
public:
    MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons, MsgAnswer) override {
        return MsgAnswer::Yes;
    }
};
class NoProgramEnd final : public ProgramEnd {
public:
    void EndNow() override {}
    bool Ended() const override { return false; }
};
class NoPump final : public MessagePump {
public:
    void PumpWithoutUserInput() override {}
};

void OpenControlWindow(benchmark::State& st) {
    NoPort port;
    ZeroClock clock;
    YesPrompter prompter;
    NoProgramEnd programEnd;
    NoPump pump;
    App app(LinkServices{port, clock, prompter, programEnd, pump});
    QMdiArea area;
    area.resize(1016, 552);
    area.show();
    ControlWindows windows(app, &area);
    WindowTable& t = app.state.windows;

    for (auto _ : st) {
        t.OpenWindows = 0;
        t.WinTab[0] = {true, 1, 0};
        t.NewWindowIndex = 0;
        FrmCtrl* frm = windows.ShowWindow(0);
        QApplication::processEvents();  // layout and the first paint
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
BENCHMARK(OpenControlWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
