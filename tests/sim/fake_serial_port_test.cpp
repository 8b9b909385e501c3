// The fake port as the exchange tests rely on it: answers arrive on the fake clock, polling moves
// that clock, and the port fails where a test asks it to.
#include <functional>

#include <gtest/gtest.h>

#include "support/fake_serial_port.h"

namespace orvix::test {
namespace {

// Drives the fake port against a simulated bus and a clock under the test's control. A test writes
// a request frame to the port, the bus supplies the device's answer with a delay, and the port
// holds that answer back until the clock reaches its arrival time. Reading, discarding and closing
// then act on what has arrived. The fixture opens port 1 for every test, so a test that needs a
// closed port closes it first.
constexpr std::uint8_t kId = 5;

class FakeSerialPortTest : public ::testing::Test {
protected:
    FakeSerialPortTest() {
        bus.AddDevice(kId);
        port.Open(1);
    }
    bool Send(int id, std::uint8_t cmd, const DataBytes& d = {}) {
        const RequestFrame f = BuildFrame(id, cmd, d);
        return port.Write(f);
    }
    std::vector<std::uint8_t> ReadAll(int n) {
        std::vector<std::uint8_t> out;
        EXPECT_TRUE(port.Read(n, out));
        return out;
    }

    // Declaration order matters here: the port is constructed from the bus and the clock, so both
    // must come before it.
    sim::SimBus bus;
    FakeClock clock;
    FakeSerialPort port{bus, clock};
    // Time for the request frame to go out plus time for an answer of the same size to come back.
    // A block answer is longer and takes more.
    const double replyDelay = 2 * sim::SimBus::TransferTime(kFrameSize);
};

TEST_F(FakeSerialPortTest, OpensPorts1To32OnlyAndOnlyWhenClosed) {
    EXPECT_FALSE(port.Open(1));  // already open
    port.Close();
    for (const auto& [k, opens] : {std::pair{0, false}, {1, true}, {32, true}, {33, false}}) {
        EXPECT_EQ(port.Open(k), opens) << k;
        // Closing after a refused open as well lets each row start from a closed port, so the
        // false for 33 comes from its number and not from a port still open.
        port.Close();
    }
    port.failOpen = true;
    EXPECT_FALSE(port.Open(3));
    EXPECT_FALSE(port.IsOpen());
    // The refused opens of 33 and 3 leave the number of the last successful open in place, and
    // closing does not clear it.
    EXPECT_EQ(port.OpenedPort(), 32);
}

TEST_F(FakeSerialPortTest, BufferSizeChangesOnlyWhileClosed) {
    EXPECT_FALSE(port.SetBufferSize(432));
    EXPECT_EQ(port.BufferSize(), FakeSerialPort::kDefaultBufferSize);
    port.Close();
    EXPECT_TRUE(port.SetBufferSize(432));
    EXPECT_EQ(port.BufferSize(), 432);
}

TEST_F(FakeSerialPortTest, AnAnswerBecomesReadableWhenItsDelayHasPassed) {
    const double written = clock.Now();
    ASSERT_TRUE(Send(kId, CmdProbe));
    EXPECT_EQ(port.BytesWaiting(0), 0);
    // One nanosecond short of the delay nothing is readable; at the exact arrival time below, the
    // whole answer is.
    clock.Set(written + replyDelay - 1e-9);
    EXPECT_EQ(port.BytesWaiting(0), 0);
    clock.Set(written + replyDelay);
    EXPECT_EQ(port.BytesWaiting(0), 13);
    EXPECT_EQ(ReadAll(13)[frame::kProbeResult], kProbePresent);
    EXPECT_EQ(port.BytesWaiting(0), 0);
}

TEST_F(FakeSerialPortTest, PollingForMissingBytesMovesTheClockByOneMillisecond) {
    const double start = clock.Now();
    ASSERT_TRUE(Send(kId, CmdProbe));
    int polls = 0;
    while (port.BytesWaiting(13) < 13) ++polls;
    EXPECT_GE(clock.Now(), start + replyDelay);
    EXPECT_LT(clock.Now(), start + replyDelay + FakeSerialPort::kPollWait);
    // The division rounds down because a poll waits first and counts afterwards. With a delay of
    // 2.5 waits, calls 1 and 2 come up short and call 3 finds the answer, so 2 polls are counted.
    EXPECT_EQ(polls, static_cast<int>(replyDelay / FakeSerialPort::kPollWait));

    const double before = clock.Now();
    EXPECT_EQ(port.BytesWaiting(13), 13);  // enough waiting: no wait
    EXPECT_EQ(port.BytesWaiting(20), 13);
    // Only the request for 20 bytes had to wait, and it waited one step before returning the 13
    // there are.
    EXPECT_DOUBLE_EQ(clock.Now(), before + FakeSerialPort::kPollWait);
}

TEST_F(FakeSerialPortTest, ReadTakesNoMoreThanTheBufferSize) {
    port.Close();
    port.SetBufferSize(13);
    port.Open(1);
    Send(kId, CmdReadBlock, {kRunningSettings});
    clock.Advance(1.0);
    EXPECT_EQ(port.BytesWaiting(0), 432);
    // The buffer size caps a single read, not what is waiting: this one takes 13 of the 432 bytes,
    // the next takes 5, and 414 remain.
    EXPECT_EQ(ReadAll(432).size(), 13u);
    EXPECT_EQ(ReadAll(5).size(), 5u);
    EXPECT_EQ(port.BytesWaiting(0), 432 - 18);
}

TEST_F(FakeSerialPortTest, DiscardDropsWhatArrivedButNotWhatIsStillOnTheWay) {
    Send(kId, CmdProbe);
    // Set after the probe was written, so the extra 5 seconds fall on the gain answer alone.
    bus.LateNextAnswers(1, 5.0);
    Send(kId, CmdGain);
    clock.Advance(1.0);
    EXPECT_EQ(port.BytesWaiting(0), 13);
    EXPECT_TRUE(port.Discard());
    EXPECT_EQ(port.BytesWaiting(0), 0);
    // Together with the second already passed this makes 5 seconds plus the normal delay, just
    // when the gain answer is due.
    clock.Advance(4.0 + replyDelay);
    EXPECT_EQ(port.BytesWaiting(0), 13);
    EXPECT_EQ(ReadAll(13)[frame::kCmd], CmdGain);
}

TEST_F(FakeSerialPortTest, ALateAnswerIsLostWhenItArrivesWhileThePortIsClosed) {
    for (const auto& [reopenAfter, arrives] : {std::pair{2.0, true}, {6.0, false}}) {
        SCOPED_TRACE(reopenAfter);
        bus.LateNextAnswers(1, 5.0);
        Send(kId, CmdProbe);
        // The answer is due shortly after 5 seconds. Reopened at 2 the port is there to receive
        // it; reopened at 6 it has missed it.
        port.Close();
        clock.Advance(reopenAfter);
        ASSERT_TRUE(port.Open(1));
        clock.Advance(10.0);
        EXPECT_EQ(port.BytesWaiting(0), arrives ? 13 : 0);
        port.Discard();
    }
}

TEST_F(FakeSerialPortTest, ClosingDropsTheBytesWaiting) {
    Send(kId, CmdProbe);
    clock.Advance(1.0);
    port.Close();
    port.Open(1);
    EXPECT_EQ(port.BytesWaiting(0), 0);
}

TEST_F(FakeSerialPortTest, ProvokedErrorsFailOneCallAndAClosedPortFailsEveryCall) {
    const RequestFrame probe = BuildFrame(kId, CmdProbe, {});
    std::vector<std::uint8_t> out;
    const struct {
        const char* name;
        bool FakeSerialPort::*fail;
        std::function<bool()> call;
    } cases[] = {
        {"write", &FakeSerialPort::failNextWrite, [&] { return port.Write(probe); }},
        {"waiting", &FakeSerialPort::failNextBytesWaiting, [&] { return port.BytesWaiting(0) >= 0; }},
        {"read", &FakeSerialPort::failNextRead, [&] { return port.Read(13, out); }},
        {"discard", &FakeSerialPort::failNextDiscard, [&] { return port.Discard(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.*c.fail = true;
        // The provoked failure uses up its flag, so the same call succeeds right after it.
        EXPECT_FALSE(c.call());
        EXPECT_TRUE(c.call());
        port.Close();
        EXPECT_FALSE(c.call());
        port.Open(1);
    }
    // The first row writes three times: provoked to fail, normally, and on the closed port. The
    // middle one is the one counted.
    EXPECT_EQ(port.WriteCount(), 1);  // failed writes put nothing on the line
    EXPECT_EQ(bus.FrameLog().size(), 1u);
}

TEST_F(FakeSerialPortTest, ACountedWriteFailsAloneAndTheOthersReachTheLine) {
    port.failAtWrite = 3;
    std::vector<bool> written;
    for (std::uint8_t cmd : {CmdProbe, CmdGain, CmdMute, CmdDelay, CmdPhase}) written.push_back(Send(kId, cmd));
    EXPECT_EQ(written, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(port.failAtWrite, 0);
    ASSERT_EQ(bus.FrameLog().size(), 4u);
    // The mute was the third write and is lost, so the delay request moves up to index 2.
    EXPECT_EQ(bus.FrameLog()[2], BuildFrame(kId, CmdDelay, {}));
    EXPECT_EQ(port.WriteCount(), 4);
}

TEST_F(FakeSerialPortTest, WritesAreKeptAsWrittenAndSplitFramesReachTheBusWhole) {
    const RequestFrame gain = BuildFrame(kId, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60});
    // The port records two writes of 5 and 8 bytes; joining them into one frame is left to the
    // bus.
    port.Write(std::span(gain).first(5));
    port.Write(std::span(gain).subspan(5));
    ASSERT_EQ(port.WriteCount(), 2);
    EXPECT_EQ(port.Writes()[0], std::vector<std::uint8_t>(gain.begin(), gain.begin() + 5));
    EXPECT_EQ(port.Writes()[1], std::vector<std::uint8_t>(gain.begin() + 5, gain.end()));
    clock.Advance(1.0);
    EXPECT_EQ(port.BytesWaiting(0), 13);
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>{gain});
}

}  // namespace
}  // namespace orvix::test
