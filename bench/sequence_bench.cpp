// The long bus sequences as the user starts them, through QSerialPort on a pty against orvix-devsim
// paced at 19200 baud: opening a device, the name pass, storing a preset, loading a preset file,
// reading a preset. "ratio" is the sequence's real time over the line time of the frames it
// exchanged and the pauses it holds between devices (1 = as fast as the wire allows); "floor" is the ratio the same number of bare
// request-and-reply exchanges reach on this rig (measured around each repetition), the share of
// the pty and devsim; "cpu" is the sequence's process CPU time over its real time, far below 1
// when the waits sleep instead of spinning a core.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include "core/presets/preset_file.h"

#include "ui/presets/FrmRead.h"
#include "ui/presets/FrmStore.h"
#include "ui/presets/pc_presets.h"
#include "ui/window/FrmCtrl.h"

#include "line_rig.h"

namespace {

using namespace orvix;
using bench::LineRig;

constexpr int kDeviceId = 1;
constexpr int kRepetitions = 5;

class OneFile final : public FileChooser {
public:
    explicit OneFile(std::filesystem::path p) : path_(std::move(p)) {}
    std::optional<std::filesystem::path> ChooseOpen(const FileDialogSettings&) override { return path_; }
    std::optional<std::filesystem::path> ChooseSave(const FileDialogSettings&) override { return path_; }

private:
    std::filesystem::path path_;
};

// Times `sequence` alone in each iteration; `prepare` runs before it, untimed.
void RunSequence(benchmark::State& st, LineRig& rig, const std::function<void()>& prepare,
                 const std::function<bool()>& sequence) {
    constexpr int kBareExchanges = 20;
    double real = 0, cpu = 0, line = 0, paused = 0, bare = 0;
    for (auto _ : st) {
        if (prepare) prepare();
        // What the set-up or an earlier pass left for the event loop (paints) is not this sequence's.
        QApplication::processEvents();
        rig.TakeLineTime();
        rig.TakePauseTime();
        const bench::Stopwatch watch;
        const bool ok = sequence();
        const double seconds = watch.RealSeconds();
        cpu += watch.CpuSeconds();
        real += seconds;
        std::size_t frames = 0;
        line += rig.TakeLineTime(&frames);
        paused += rig.TakePauseTime();
        st.SetIterationTime(seconds);
        if (!ok || rig.Failed()) {
            st.SkipWithError("the sequence did not complete");
            return;
        }
        bare += static_cast<double>(frames) * rig.BareExchangeAdded(kBareExchanges);
    }
    const double due = line + paused;
    st.counters["ratio"] = due > 0 ? real / due : 0;
    st.counters["floor"] = due > 0 ? (due + bare) / due : 0;
    st.counters["cpu"] = real > 0 ? cpu / real : 0;
    st.counters["line_ms"] = benchmark::Counter(1000 * line / static_cast<double>(st.iterations()));
}

void Register(const char* name, int iterations, std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark(name, std::move(body))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

// The offscreen platform says so at every window that comes to the front; the report stays readable.
QtMessageHandler standardHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("does not support raise()"))) return;
    if (standardHandler) standardHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(QuietRaise);
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);

    LineRig rig({kDeviceId});
    if (!rig.Ready()) {
        std::fprintf(stderr, "orvix-devsim or its pty did not start\n");
        return 1;
    }
    App& app = rig.app;
    const auto dev = static_cast<std::size_t>(kDeviceId);

    // The name pass first, as after the start; every later sequence works on its result.
    Register("NamePass", 3, [&](benchmark::State& st) {
        RunSequence(st, rig, nullptr, [&] {
            rig.list->Timer1_Timer();
            return !app.state.devices.DevOffline.at(dev);
        });
    });
    // A first opening: presence check, register reads, the window's load.
    Register("OpenDevice", 3, [&](benchmark::State& st) {
        RunSequence(
            st, rig,
            [&] {
                rig.CloseWindows();
                app.state.devices.DevChecked.at(dev) = false;
            },
            [&] { return rig.OpenDevice(0) != nullptr; });
    });

    FrmCtrl* frm = nullptr;
    const auto openWindow = [&] {
        if (frm && !frm->IsClosed()) return;
        rig.CloseWindows();
        frm = rig.OpenDevice(0);
        QApplication::processEvents();
    };
    // The current settings into slot 1 ("Store" in the dialog, the question answered Yes).
    const auto store = [&] {
        if (!frm) return false;
        FrmStore dialog(app, *frm, &rig.area);
        dialog.show();
        QApplication::processEvents();
        dialog.Combo1->setCurrentIndex(0);
        dialog.Command1_Click(1);
        return app.state.params.DevRec.at(dev).PresetUsed.at(0) == reg::SlotMarker;
    };
    Register("StorePreset", 1, [&](benchmark::State& st) { RunSequence(st, rig, openWindow, store); });
    Register("ReadPreset", 3, [&](benchmark::State& st) {
        // The sequence is the click on "Read" in the open dialog, up to the window showing the preset.
        std::unique_ptr<FrmRead> dialog;
        const auto prepare = [&] {
            dialog.reset();
            openWindow();
            if (app.state.params.DevRec.at(dev).PresetUsed.at(0) != reg::SlotMarker) store();
            if (!frm) return;
            dialog = std::make_unique<FrmRead>(app, *frm, &rig.area);
            dialog->show();
            dialog->List1->setCurrentRow(0);
        };
        RunSequence(st, rig, prepare, [&] {
            if (!frm || !dialog) return false;
            dialog->Command1_Click(1);
            return !frm->IsClosed();
        });
        dialog.reset();
    });

    QTemporaryDir files;
    const std::filesystem::path preset = files.filePath("bench.orp").toStdString();
    OneFile chooser(preset);
    app.fileChooser = &chooser;
    Register("LoadPresetFile", 1, [&](benchmark::State& st) {
        RunSequence(
            st, rig,
            [&] {
                openWindow();
                if (frm) SavePresetToPC(app, *frm);
            },
            [&] {
                if (!frm) return false;
                LoadPresetFromPC(app, *frm);
                return !frm->IsClosed();
            });
    });

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig.CloseWindows();
    return 0;
}
