// A whole program on the simulated bus with the fake clock: the port open at 13-byte buffers on
// COM 1, the bus empty until a test adds devices. The port lets a test act just before a write,
// e.g. to silence the bus from the n-th request on.
#pragma once

#include <functional>
#include <vector>

#include "core/startup/app.h"

#include "support/fake_platform.h"

namespace orvix::test {

class HookedPort : public SerialPort {
public:
    explicit HookedPort(FakeSerialPort& inner) : inner_(inner) {}
    bool Open(int comPort) override { return inner_.Open(comPort); }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    bool SetBufferSize(int bytes) override { return inner_.SetBufferSize(bytes); }
    int BufferSize() const override { return inner_.BufferSize(); }
    int BytesWaiting(int wanted) override { return inner_.BytesWaiting(wanted); }
    bool Discard() override { return inner_.Discard(); }
    bool Write(std::span<const std::uint8_t> bytes) override {
        if (beforeWrite) beforeWrite(writes_);
        ++writes_;
        return inner_.Write(bytes);
    }
    bool Read(int maxBytes, std::vector<std::uint8_t>& out) override { return inner_.Read(maxBytes, out); }

    // Called with the number of writes made so far.
    std::function<void(int)> beforeWrite;

private:
    FakeSerialPort& inner_;
    int writes_ = 0;
};

struct LinkRig : FakePlatform {
    LinkRig() {
        app.state.select.InitCfg.CommPort = 1;
        app.link.OpenComPort(1);
        app.link.SetPortBuffers(kFrameSize);
    }

    // Every request frame seen on the line, in order.
    const std::vector<RequestFrame>& Frames() const { return bus.FrameLog(); }

    HookedPort hooked{port};
    App app{LinkServices{hooked, clock, prompter, programEnd, pump}};
};

}  // namespace orvix::test
