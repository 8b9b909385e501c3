// The program as it runs, on the real QSerialPort and the steady clock, against orvix-devsim paced
// at 19200 baud on a pty: one device list, its control windows in an MDI area. Every question is
// answered Yes; any other box is counted, so that a sequence that failed shows as an error.
//
// The line time of a sequence comes from the frames devsim logged meanwhile: each request's 13
// bytes and the bytes of its answer, which a simulated bus of our own, fed the same frames, gives.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "core/common/tables.h"
#include "core/startup/app.h"

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"
#include "ui/link/FrmSearchNet.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "sim/devsim_process.h"
#include "sim/sim_bus.h"

namespace orvix::bench {

class CountingPrompter final : public Prompter {
public:
    MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons buttons, MsgAnswer) override {
        if (buttons == MsgButtons::YesNo) return MsgAnswer::Yes;
        ++messages;
        return MsgAnswer::Ok;
    }
    int messages = 0;
};
class NoProgramEnd final : public ProgramEnd {
public:
    void EndNow() override { ended = true; }
    bool Ended() const override { return ended; }
    bool ended = false;
};

// Real and process CPU time of one stretch of work.
class Stopwatch {
public:
    Stopwatch() : real_(std::chrono::steady_clock::now()), cpu_(std::clock()) {}
    double RealSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - real_).count();
    }
    double CpuSeconds() const { return static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC; }

private:
    std::chrono::steady_clock::time_point real_;
    std::clock_t cpu_;
};

class LineRig {
public:
    static constexpr int kCommPort = 1;

    // `ids`: the devices devsim serves, all listed as found.
    explicit LineRig(const std::vector<int>& ids) : ids_(ids) {
        if (!dir_.isValid()) return;
        logPath_ = dir_.filePath("frames.log");
        QString idList;
        for (const int id : ids) idList += (idList.isEmpty() ? "" : ",") + QString::number(id);
        if (!devsim_.Start(ORVIX_DEVSIM_PATH, {"--dir", dir_.path(), "--com", QString::number(kCommPort), "--ids",
                                               idList, "--log", logPath_, "--paced"}))
            return;
        for (const int id : ids) {
            // The device as devsim sets it up, so that the mirror answers as it does.
            sim::SimDevice& dev = mirror_.AddDevice(static_cast<std::uint8_t>(id));
            std::copy(FactoryImage.begin(), FactoryImage.end(), dev.running.begin());
        }

        DeviceListState& d = app.state.devices;
        d.LastFound = -1;
        for (const int id : ids) {
            const auto k = static_cast<std::size_t>(id);
            d.SpkRec.at(k).Id = static_cast<std::int16_t>(id);
            d.SpkRec.at(k).Present = 1;
            d.FoundId.at(static_cast<std::size_t>(++d.LastFound)) = id;
            d.DevOffline.at(k) = true;
        }
        // The main window's load: the port at 13 bytes.
        app.state.select.InitCfg.CommPort = kCommPort;
        app.state.link.LinkOpen = true;
        app.link.OpenComPort(kCommPort);
        if (!app.state.link.PortOpenOk || !app.link.SetPortBuffers(kFrameSize)) return;

        area.resize(1016, 552);
        area.show();
        list = ShowFrmSearchNet(app, area, &windows, [this](int ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            pausedSeconds_ += ms / 1000.0;
        });
        list->Timer1->stop();  // each benchmark runs the name pass when it wants
        QApplication::processEvents();
        ready_ = true;
    }
    ~LineRig() {
        platformPort_.Close();
        devsim_.Stop();
    }

    bool Ready() const { return ready_; }
    // The frames logged since the last call and their line time in seconds: every request with
    // its answer, 10 bits a byte at 19200 baud. `requests`, if given, counts the frames.
    double TakeLineTime(std::size_t* requests = nullptr) {
        double seconds = 0;
        const std::vector<RequestFrame> frames = TakeFrames();
        if (requests) *requests = frames.size();
        for (const RequestFrame& f : frames) {
            seconds += sim::SimBus::TransferTime(kFrameSize);
            for (const sim::Answer& a : mirror_.Receive(f))
                seconds += sim::SimBus::TransferTime(static_cast<int>(a.bytes.size()));
        }
        return seconds;
    }

    // The device list's pauses between devices since the last call, in seconds: time a sequence
    // holds by design, like its line time.
    double TakePauseTime() { return std::exchange(pausedSeconds_, 0.0); }

    // What the rig itself adds to one request and its reply, in seconds: the mean over `count`
    // bare register reads beyond their line time (the pty, devsim, the system's wake-ups).
    double BareExchangeAdded(int count) {
        TakeLineTime();
        const Stopwatch watch;
        for (int i = 0; i < count; ++i)
            app.link.SendCommand(ids_.front(), CmdReadRegister, ReadRegisterData(reg::RegDevName));
        const double real = watch.RealSeconds();
        std::size_t requests = 0;
        const double line = TakeLineTime(&requests);
        return requests > 0 ? (real - line) / static_cast<double>(requests) : 0;
    }

    // A failed sequence: a box other than a question, or the program ended.
    bool Failed() const { return prompter_.messages > 0 || programEnd_.ended; }

    // The window of device `id` as a double click on its row opens it, the presence check
    // included. Null when it did not open.
    FrmCtrl* OpenDevice(int row) {
        list->MSFlexGrid1->setCurrentCell(row, 0);
        list->MSFlexGrid1_DblClick();
        return windows.Current();
    }
    void CloseWindows() {
        for (int w = 0; w < kWindowCount; ++w)
            if (FrmCtrl* frm = windows.CtrlWin(w)) frm->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::vector<RequestFrame> TakeFrames() {
        std::vector<RequestFrame> frames;
        QFile file(logPath_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return frames;
        QTextStream in(&file);
        for (std::size_t line = 0; !in.atEnd(); ++line) {
            const QStringList bytes = in.readLine().split(' ', Qt::SkipEmptyParts);
            if (line < linesTaken_ || bytes.size() != kFrameSize) continue;
            RequestFrame f{};
            for (int b = 0; b < kFrameSize; ++b)
                f.at(static_cast<std::size_t>(b)) = static_cast<std::uint8_t>(bytes[b].toUInt(nullptr, 16));
            frames.push_back(f);
        }
        linesTaken_ += frames.size();
        return frames;
    }

    std::vector<int> ids_;
    QTemporaryDir dir_;
    QString logPath_;
    std::size_t linesTaken_ = 0;
    double pausedSeconds_ = 0;
    sim::DevsimProcess devsim_;
    sim::SimBus mirror_;
    QtSerialPort platformPort_{dir_.path().toStdString()};
    SteadyClock clock_;
    CountingPrompter prompter_;
    NoProgramEnd programEnd_;
    QtMessagePump pump_;
    bool ready_ = false;

public:
    App app{LinkServices{platformPort_, clock_, prompter_, programEnd_, pump_}};
    QMdiArea area;
    ControlWindows windows{app, &area};
    FrmSearchNet* list = nullptr;
};

}  // namespace orvix::bench
