// A program whose platform reaches nothing: the port never opens, so a load talks to no device and
// nothing is sent; the clock stands still and every question is answered Yes. What a benchmark
// times is then the windows' own work. Also the stand-ins that the runs on orvix-devsim share.
#pragma once

#include <QApplication>
#include <QMdiArea>

#include "core/startup/app.h"

#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

namespace orvix::bench {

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
// For a run on a real device: a device that stops answering shows in the figures, never as a box
// waiting for a click.
class QuietPrompter final : public Prompter {
public:
    MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons, MsgAnswer) override {
        return MsgAnswer::Ok;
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

// The program on that platform with its main window's MDI area at the main window's size.
struct BenchProgram {
    NoPort port;
    ZeroClock clock;
    YesPrompter prompter;
    NoProgramEnd programEnd;
    NoPump pump;
    App app{LinkServices{port, clock, prompter, programEnd, pump}};
    QMdiArea area;
    ControlWindows windows{app, &area};

    BenchProgram() {
        area.resize(1016, 552);
        area.show();
    }

    // Shows device `dev`'s control window in slot 0 as the only open window, laid out and painted
    // once. Null when it did not open.
    FrmCtrl* ShowOnlyWindow(DevSlot dev) { return ShowWindowInSlot(0, dev); }

    // Shows device `dev`'s control window in slot w, with slots 0..w-1 taken, as the device list
    // opens the (w + 1)th window; laid out and painted once. Null when it did not open.
    FrmCtrl* ShowWindowInSlot(WindowIndex w, DevSlot dev) {
        WindowTable& t = app.state.windows;
        t.OpenWindows = w;
        t.WinTab[static_cast<std::size_t>(w)] = {true, dev, w};
        t.NewWindowIndex = w;
        FrmCtrl* frm = windows.ShowWindow(w);
        QApplication::processEvents();
        return frm;
    }
};

}  // namespace orvix::bench
