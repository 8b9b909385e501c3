// An in-memory serial port wired to the simulated bus. What is written goes to the bus at once;
// each answer becomes readable when the fake clock reaches the write time plus its delay.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/common/platform.h"

#include "sim/sim_bus.h"
#include "support/fake_clock.h"

namespace orvix::test {

class FakeSerialPort : public SerialPort {
public:
    static constexpr int kFirstPort = 1;
    static constexpr int kLastPort = 32;
    static constexpr int kDefaultBufferSize = 1024;  // before the program sets its own size
    static constexpr double kPollWait = 0.001;       // the port's short wait for more bytes

    FakeSerialPort(sim::SimBus& bus, FakeClock& clock) : bus_(bus), clock_(clock) {}

    // Fails for a port outside 1..32, while already open, or while failOpen is set; failNextOpen
    // fails the next open that would succeed.
    bool Open(int comPort) override;
    // Drops the bytes waiting; answers still on their way while the port is closed are lost.
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool SetBufferSize(int bytes) override;
    int BufferSize() const override { return bufferSize_; }
    // The bytes readable now; when fewer than `wanted`, first lets kPollWait pass on the clock.
    // Then timeAfterPoll passes.
    int BytesWaiting(int wanted) override;
    // Drops the readable bytes; an answer not yet arrived still arrives later.
    bool Discard() override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    bool Read(int maxBytes, std::vector<std::uint8_t>& out) override;

    // Port errors a test provokes: failOpen holds until cleared, the others fail one call.
    bool failOpen = false;
    bool failNextOpen = false;
    bool failNextWrite = false;
    bool failNextBytesWaiting = false;
    bool failNextRead = false;
    bool failNextDiscard = false;
    // The write of this number, counted from now (1 = the next one), fails; 0 = none fails. For a
    // request in the middle of a sequence that fails while those before it are answered.
    int failAtWrite = 0;
    // Clock time that passes after each poll of the waiting bytes has counted them, before the
    // caller looks at the clock again: an answer may then complete between two passes of a wait.
    double timeAfterPoll = 0;

    // The writes that reached the line, in order.
    const std::vector<std::vector<std::uint8_t>>& Writes() const { return writes_; }
    int WriteCount() const { return static_cast<int>(writes_.size()); }
    int OpenedPort() const { return openedPort_; }  // COM number of the last successful Open
    int OpenCount() const { return openCount_; }
    // Answers written by the bus that have not arrived yet.
    int AnswersOnTheWay() const { return static_cast<int>(onTheWay_.size()); }

private:
    struct OnTheWay {
        double due;
        std::vector<std::uint8_t> bytes;
    };
    // Moves the answers due by now into the receive buffer, or loses them while closed.
    void Deliver();
    // Takes a one-shot failure switch.
    static bool Take(bool& fail);

    sim::SimBus& bus_;
    FakeClock& clock_;
    bool open_ = false;
    int bufferSize_ = kDefaultBufferSize;
    int openedPort_ = 0;
    int openCount_ = 0;
    std::vector<std::uint8_t> received_;
    std::vector<OnTheWay> onTheWay_;  // by due time; equal times in order of writing
    std::vector<std::vector<std::uint8_t>> writes_;
};

}  // namespace orvix::test
