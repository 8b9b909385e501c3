// The exchange routines against the simulated bus on the fake clock: what goes on the wire, how
// often, what the caller gets back and what a failure does.
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/link/exchange.h"
#include "core/params/fill_scope.h"
#include "core/startup/app_state.h"

#include "support/fake_await_hook.h"
#include "support/fake_platform.h"

namespace orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FrameBytes(const RequestFrame& f) { return Bytes(f.begin(), f.end()); }

struct RecordingSink : LinkFailureSink {
    void ShowDeviceUnconnected(DevSlot id) override { rows.push_back(id); }
    void CloseWindowOfDevice(DevSlot id) override { closed.push_back(id); }
    std::vector<int> rows, closed;
};

class ExchangeTest : public ::testing::Test, protected test::FakePlatform {
protected:
    ExchangeTest() {
        bus.AddDevice(5);
        bus.AddDevice(7);
        link.SetFailureSink(&sink);
        link.OpenComPort(1);
        link.SetPortBuffers(kFrameSize);
    }

    // The writes that reached the line since the last call.
    std::vector<Bytes> TakeWrites() {
        std::vector<Bytes> w(port.Writes().begin() + seen_, port.Writes().end());
        seen_ = port.Writes().size();
        return w;
    }

    AppState program;
    LinkState& state = program.link;
    DeviceListState& devices = program.devices;
    Link link{state, devices, Services()};
    RecordingSink sink;

private:
    std::size_t seen_ = 0;
};

TEST_F(ExchangeTest, RequestsGoOnTheWireAsOneFrameEach) {
    struct Case {
        int id;
        std::uint8_t cmd;
        DataBytes d;
        Bytes wire;
    };
    // clang-format off
    const Case cases[] = {
        {5, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60},
         {0xF0, 0xC3, 0x05, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0x3C, 0xF7}},
        {7, CmdReadRegister, ReadRegisterData(reg::RegMuteMask),
         {0xF0, 0xC3, 0x07, 0x10, 0x00, 0x12, 0, 0, 0, 0, 0, 0, 0xF7}},
        {0, CmdExit, {}, {0xF0, 0xC3, 0x00, 0x8F, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}},
        // Of an ID only the low byte travels.
        {0x105, CmdPhase, {3, 0, 0, 0, 0, 0, 0, 1}, {0xF0, 0xC3, 0x05, 0x03, 3, 0, 0, 0, 0, 0, 0, 1, 0xF7}},
    };
    // clang-format on
    for (const Case& c : cases) {
        link.SendCommand(c.id, c.cmd, c.d);
        EXPECT_EQ(TakeWrites(), std::vector<Bytes>{c.wire}) << "command " << int(c.cmd);
    }
}

TEST_F(ExchangeTest, AnsweredRequestLeavesTheReplyInRxBuffer) {
    bus.Find(7)->memory[reg::RegMuteMask] = 0x05;
    EXPECT_FALSE(link.SendCommand(7, CmdReadRegister, ReadRegisterData(reg::RegMuteMask)));
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], 0x05);
    EXPECT_TRUE(state.LinkIdle);
    EXPECT_FALSE(state.ExchangeInProgress);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ExchangeTest, GuardsStopEveryRoutineBeforeTheWire) {
    struct Case {
        const char* name;
        void (*set)(LinkState&);
        bool filling = false;  // a window's fill is running
    };
    // clang-format off
    const Case cases[] = {
        {"demo", [](LinkState& s) { s.DemoMode = true; }},
        {"link closed", [](LinkState& s) { s.LinkOpen = false; }},
        {"apply-all", [](LinkState&) {}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        LinkState saved = state;
        c.set(state);
        std::optional<FillScope> fill;
        if (c.filling) fill.emplace(program, apply::FillVariant::WindowLoad);
        state.RxBuffer.fill(0xAA);
        devices.DevChecked[5] = true;
        EXPECT_FALSE(link.SendCommand(5, CmdGain)) << c.name;
        EXPECT_FALSE(link.ReadMemoryBlock(5, CmdReadBlock, {kRunningSettings})) << c.name;
        EXPECT_FALSE(link.ProbeDevice(5, CmdProbe)) << c.name;
        EXPECT_FALSE(link.CheckDevice(5, CmdProbe)) << c.name;
        EXPECT_TRUE(TakeWrites().empty()) << c.name;
        EXPECT_EQ(state.RxBuffer[0], 0xAA) << c.name;
        EXPECT_FALSE(link.Answered()) << c.name;
        state = saved;
    }
}

TEST_F(ExchangeTest, SilentFailureWritesFiveTimesAndRestoresLinkIdle) {
    bus.DropNextAnswers(100);
    state.RxBuffer.fill(0xAA);
    const double start = clock.Now();
    EXPECT_FALSE(link.SendCommand(5, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60}));
    EXPECT_EQ(TakeWrites().size(), 5u);
    EXPECT_FALSE(link.Answered());  // nothing in RxBuffer is this request's answer
    EXPECT_EQ(state.RxBuffer[0], 0xAA);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(state.LinkIdle);
    EXPECT_FALSE(devices.DevOffline[5]);
    // Five waits, each ending just past its threshold.
    EXPECT_GT(clock.Now() - start, 5 * kSendCommandTimeout);
    EXPECT_LT(clock.Now() - start, 5 * kSendCommandTimeout + 0.05);
}

TEST_F(ExchangeTest, ReportedFailureActsOnTheRequestsDevice) {
    state.ShowCommErrors = true;
    bus.DropNextAnswers(5);
    EXPECT_TRUE(link.SendCommand(7, CmdMute, {2, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(TakeWrites().size(), 5u);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, " The system will be close the communication with this device");
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(sink.rows, std::vector<int>{7});
    EXPECT_EQ(sink.closed, std::vector<int>{7});
    EXPECT_TRUE(devices.DevOffline[7]);
    EXPECT_FALSE(devices.DevOffline[5]);
    EXPECT_TRUE(state.LinkIdle);
}

TEST_F(ExchangeTest, AnswerOnTheFifthWriteIsTaken) {
    bus.DropNextAnswers(4);
    EXPECT_FALSE(link.SendCommand(5, CmdGain));
    EXPECT_EQ(TakeWrites().size(), 5u);
    EXPECT_TRUE(link.Answered());
}

TEST_F(ExchangeTest, StaleBytesOfAShortAnswerAreDiscardedBeforeTheRetry) {
    bus.Find(7)->memory[reg::RegFlags] = 0x44;
    bus.ShortNextAnswers(1);
    EXPECT_FALSE(link.SendCommand(7, CmdReadRegister, ReadRegisterData(reg::RegFlags)));
    EXPECT_EQ(TakeWrites().size(), 2u);
    EXPECT_TRUE(link.Answered());
    // The retry's own 13 bytes, not 12 stale ones and its first.
    EXPECT_EQ(state.RxBuffer[0], kFrameStart);
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], 0x44);
    EXPECT_EQ(state.RxBuffer[12], kFrameEnd);
}

// Each pass of a wait tests the time before the bytes: an answer complete by the pass in which the
// time has run out is not taken, and the request goes out again. After every poll the clock moves
// on a whole second, as the wall clock behind the time-outs does, so an answer completes between
// two passes: one a second earlier is taken at once.
TEST_F(ExchangeTest, EveryPassTestsTheTimeBeforeTheBytes) {
    for (int i = 0; i < kBlockSize; ++i) bus.Find(5)->running[i] = static_cast<std::uint8_t>(i);
    devices.DevChecked[5] = true;
    struct Case {
        const char* routine;
        double timeRunsOut;  // the first whole second after the write that is past the threshold
        int bufferSize;      // also the answer's length
        std::function<bool()> run;
        bool answered;  // the routine's result once the retry is answered
    };
    // clang-format off
    const Case cases[] = {
        {"SendCommand", 10, kFrameSize, [&] { return link.SendCommand(5, CmdGain); }, false},
        {"ReadMemoryBlock", 19, kBlockSize, [&] { return link.ReadMemoryBlock(5, CmdReadBlock, {kRunningSettings}); },
         true},
        {"CheckDevice", 5, kFrameSize, [&] { return link.CheckDevice(5, CmdProbe); }, true},
    };
    // clang-format on
    port.timeAfterPoll = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        link.SetPortBuffers(c.bufferSize);
        struct Lateness {
            double seconds;
            std::size_t writes;
        };
        for (const Lateness late : {Lateness{c.timeRunsOut - 1, 1}, Lateness{c.timeRunsOut, 2}}) {
            SCOPED_TRACE(late.seconds);
            TakeWrites();
            // Complete `seconds` after the write, the line's time for request and answer included.
            bus.LateNextAnswers(
                1, late.seconds - sim::SimBus::TransferTime(kFrameSize) - sim::SimBus::TransferTime(c.bufferSize));
            EXPECT_EQ(c.run(), c.answered);
            EXPECT_EQ(TakeWrites().size(), late.writes);
            EXPECT_TRUE(link.Answered());
            EXPECT_TRUE(prompter.boxes.empty());
        }
    }
}

TEST_F(ExchangeTest, RequestsThatAwaitNoAnswerReturnAtOnce) {
    for (std::uint8_t cmd : {CmdUnconnect, CmdExit}) {
        state.ShowCommErrors = true;
        const double start = clock.Now();
        EXPECT_FALSE(link.SendCommand(5, cmd));
        EXPECT_EQ(TakeWrites().size(), 1u);
        EXPECT_EQ(clock.Now(), start);
        EXPECT_FALSE(link.Answered());
        EXPECT_TRUE(state.LinkIdle);  // the meters go on after an unconnect
    }
}

TEST_F(ExchangeTest, PortErrorIsAFinalFailureWithoutFurtherWrites) {
    port.failNextWrite = true;
    EXPECT_FALSE(link.SendCommand(5, CmdGain));
    EXPECT_TRUE(state.PortFault);
    EXPECT_TRUE(prompter.boxes.empty());

    state.ShowCommErrors = true;
    port.failNextBytesWaiting = true;
    EXPECT_TRUE(link.SendCommand(5, CmdGain));
    EXPECT_EQ(TakeWrites().size(), 1u);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(devices.DevOffline[5]);
}

class BlockReadTest : public ExchangeTest {
protected:
    BlockReadTest() {
        for (int i = 0; i < kBlockSize; ++i) bus.Find(5)->running[i] = static_cast<std::uint8_t>(i * 7);
        link.SetPortBuffers(kBlockSize);
    }
    bool ReadRunning() { return link.ReadMemoryBlock(5, CmdReadBlock, {kRunningSettings}); }
};

TEST_F(BlockReadTest, BlockArrivesWholeInRxBuffer) {
    test::FakeAwaitHook hook;
    const AwaitHookScope inWaits(link, &hook);
    int runsAwaitingTheBlock = 0;
    hook.onRun = [&] {
        if (!link.Answered() && port.Writes().size() == 1) ++runsAwaitingTheBlock;
    };
    ASSERT_TRUE(ReadRunning());
    EXPECT_EQ(runsAwaitingTheBlock, 1);
    EXPECT_EQ(hook.runs, 1);
    EXPECT_TRUE(link.Answered());
    EXPECT_TRUE(std::equal(bus.Find(5)->running.begin(), bus.Find(5)->running.end(), state.RxBuffer.begin()));
    const Bytes wire{0xF0, 0xC3, 0x05, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{wire});
}

TEST_F(BlockReadTest, ShortBlockIsDroppedAndTheRetryTaken) {
    bus.ShortNextBlocks(1, 400);
    ASSERT_TRUE(ReadRunning());
    EXPECT_EQ(TakeWrites().size(), 2u);
    EXPECT_EQ(state.RxBuffer[0], bus.Find(5)->running[0]);
    EXPECT_EQ(state.RxBuffer[431], bus.Find(5)->running[431]);
}

TEST_F(BlockReadTest, SilentDeviceEndsTheProgramAfterSixWrites) {
    bus.DropNextAnswers(100);
    EXPECT_FALSE(ReadRunning());
    EXPECT_EQ(TakeWrites().size(), 6u);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Time out");
    EXPECT_EQ(prompter.boxes[0].title, kAppTitle);
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(programEnd.ended);
}

TEST_F(ExchangeTest, ProbeTellsPresenceByByteFour) {
    EXPECT_TRUE(link.ProbeDevice(5, CmdProbe));
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{FrameBytes(BuildFrame(5, CmdProbe, {}))});

    bus.WrongProbeByteNext(1);
    EXPECT_FALSE(link.ProbeDevice(5, CmdProbe));
    EXPECT_TRUE(link.Answered());

    const double start = clock.Now();
    EXPECT_FALSE(link.ProbeDevice(9, CmdProbe));  // nobody at ID 9
    EXPECT_EQ(TakeWrites().size(), 2u);
    EXPECT_FALSE(link.Answered());
    EXPECT_GE(clock.Now() - start, kProbeTimeout);
    EXPECT_LT(clock.Now() - start, kProbeTimeout + 0.01);
    EXPECT_TRUE(state.TimedOut);
}

TEST_F(ExchangeTest, ProbeSendsOnlySixDataBytes) {
    link.ProbeDevice(5, CmdProbe, {1, 2, 3, 4, 5, 6, 7, 8});
    const Bytes wire{0xF0, 0xC3, 5, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0xF7};
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{wire});
}

TEST_F(ExchangeTest, LateProbeAnswerDoesNotMakeTheNextIdPresent) {
    bus.LateNextAnswers(1, 0.3);
    EXPECT_FALSE(link.ProbeDevice(5, CmdProbe));
    clock.Advance(0.5);  // the late answer is in the receive buffer now
    EXPECT_FALSE(link.ProbeDevice(9, CmdProbe));
}

TEST_F(ExchangeTest, ProbeLetsTimersRunButNoNestedExchange) {
    int nestedResults = 0;
    pump.onPump = [&] {
        EXPECT_TRUE(state.ExchangeInProgress);
        nestedResults += link.SendCommand(7, CmdReadMeters) ? 1 : 0;
    };
    EXPECT_FALSE(link.ProbeDevice(9, CmdProbe));
    EXPECT_GT(pump.calls, 0);
    EXPECT_EQ(nestedResults, 0);
    EXPECT_EQ(TakeWrites().size(), 1u);  // only the probe itself
    EXPECT_FALSE(state.ExchangeInProgress);
}

// While a scope registers it, the hook runs once in each wait for a reply: after each write and
// the port's first look (so that the request leaves before the hook holds the processor), before
// the reply is taken, with no other message and no nested request. A request awaiting no reply
// runs nothing, nor does the probe, whose wait lets timers run instead; outside the scope no wait
// runs anything.
TEST_F(ExchangeTest, WaitHookRunsAfterEachWriteAndBeforeTheReply) {
    test::FakeAwaitHook hook;
    { const AwaitHookScope gone(link, &hook); }
    link.SendCommand(5, CmdGain, {2});
    devices.DevChecked[7] = true;
    link.CheckDevice(7, CmdProbe);
    EXPECT_EQ(hook.runs, 0);

    const AwaitHookScope inWaits(link, &hook);
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::size_t> writesAtRuns;
    };
    // clang-format off
    const Case cases[] = {
        {"answered", [&] { link.SendCommand(5, CmdGain, {2}); }, {1}},
        {"silent", [&] { bus.DropNextAnswers(5); link.SendCommand(5, CmdGain, {2}); }, {1, 2, 3, 4, 5}},
        {"presence check", [&] { devices.DevChecked[7] = true; link.CheckDevice(7, CmdProbe); }, {1}},
        {"unconnect", [&] { link.SendCommand(5, CmdUnconnect); }, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeWrites();
        const std::size_t before = port.Writes().size();
        std::vector<std::size_t> writesAtRuns;
        int nestedWrites = 0;
        hook.onRun = [&] {
            EXPECT_TRUE(state.ExchangeInProgress);
            EXPECT_FALSE(link.Answered());
            EXPECT_GT(clock.Now(), state.TxStart);  // the port's short wait has passed
            writesAtRuns.push_back(port.Writes().size() - before);
            const std::size_t writes = port.Writes().size();
            link.SendCommand(7, CmdReadMeters);
            nestedWrites += static_cast<int>(port.Writes().size() - writes);
        };
        c.run();
        EXPECT_EQ(writesAtRuns, c.writesAtRuns);
        EXPECT_EQ(nestedWrites, 0);
        EXPECT_EQ(pump.calls, 0);  // no timer, no other message
        hook.onRun = nullptr;
    }

    const int runs = hook.runs;
    EXPECT_FALSE(link.ProbeDevice(9, CmdProbe));
    EXPECT_TRUE(link.ProbeDevice(5, CmdProbe));
    EXPECT_EQ(hook.runs, runs);
}

// The waits run the hook of the innermost scope; when it ends, the one it replaced runs again.
TEST_F(ExchangeTest, InnerHookScopeGivesTheWaitsBackToTheOuterOne) {
    test::FakeAwaitHook outer, inner;
    {
        const AwaitHookScope outerScope(link, &outer);
        link.SendCommand(5, CmdGain, {2});
        {
            const AwaitHookScope innerScope(link, &inner);
            link.SendCommand(5, CmdGain, {2});
            {
                const AwaitHookScope none(link, nullptr);
                link.SendCommand(5, CmdGain, {2});
            }
            link.SendCommand(5, CmdGain, {2});
        }
        link.SendCommand(5, CmdGain, {2});
    }
    link.SendCommand(5, CmdGain, {2});
    EXPECT_EQ(outer.runs, 2);
    EXPECT_EQ(inner.runs, 2);
}

TEST_F(ExchangeTest, CheckDeviceNeedsItsCheckFlag) {
    EXPECT_FALSE(link.CheckDevice(5, CmdProbe));
    EXPECT_TRUE(TakeWrites().empty());

    devices.DevChecked[5] = true;
    state.SkipDeviceCheck = true;
    EXPECT_FALSE(link.CheckDevice(5, CmdProbe));
    EXPECT_TRUE(TakeWrites().empty());

    state.SkipDeviceCheck = false;
    EXPECT_TRUE(link.CheckDevice(5, CmdProbe));
    EXPECT_TRUE(state.LinkIdle);
    EXPECT_TRUE(devices.DevChecked[5]);
    EXPECT_FALSE(link.CheckDevice(40, CmdProbe));  // not a bus ID
}

TEST_F(ExchangeTest, CheckDeviceTimeOutAfterTwoWrites) {
    devices.DevChecked[9] = true;
    EXPECT_FALSE(link.CheckDevice(9, CmdProbe));
    EXPECT_EQ(TakeWrites().size(), 2u);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Time-Out: Communication problem with device ID:9");
    EXPECT_EQ(prompter.boxes[0].title, kAppTitle);
    EXPECT_FALSE(devices.DevChecked[9]);
    EXPECT_TRUE(state.LinkIdle);
}

TEST_F(ExchangeTest, CheckDeviceRestoresLinkIdleOnAPortError) {
    devices.DevChecked[5] = true;
    port.failNextWrite = true;
    EXPECT_FALSE(link.CheckDevice(5, CmdProbe));
    EXPECT_TRUE(state.PortFault);
    EXPECT_TRUE(state.LinkIdle);
    EXPECT_FALSE(state.ExchangeInProgress);
}

TEST_F(ExchangeTest, OpenComPortReportsItsOutcome) {
    link.OpenComPort(0);  // "NONE"
    EXPECT_FALSE(state.PortOpenOk);
    EXPECT_FALSE(state.LinkOpen);
    link.OpenComPort(3);
    EXPECT_TRUE(state.PortOpenOk);
    EXPECT_TRUE(state.LinkOpen);
    EXPECT_EQ(port.OpenedPort(), 3);
    port.failOpen = true;
    link.OpenComPort(3);
    EXPECT_FALSE(state.PortOpenOk);
    EXPECT_FALSE(state.LinkOpen);
}

TEST(PutLongBETest, WritesFourBytesMostSignificantFirst) {
    struct Case {
        double x;
        std::array<std::uint8_t, 4> bytes;
    };
    // clang-format off
    const Case cases[] = {
        {2500, {0, 0, 0x09, 0xC4}},
        {0x0FFF, {0, 0, 0x0F, 0xFF}},
        {reg::PresetArea(7, 431), {0, 0, 0x0F, 0xFF}},
        {2.5, {0, 0, 0, 2}},  // a half goes to the even neighbour
        {3.5, {0, 0, 0, 4}},
        {4294967295.0, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::array<std::uint8_t, 31> bytes{};
        PutLongBE(bytes, c.x, 0);
        EXPECT_EQ((std::array<std::uint8_t, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}), c.bytes) << c.x;
    }
    std::array<std::uint8_t, 31> bytes{};
    PutLongBE(bytes, 0x01020304, 27);
    EXPECT_EQ(bytes[27], 1);
    EXPECT_EQ(bytes[30], 4);
    PutLongBE(bytes, 0x01020304, 28);  // would run past the scratch bytes
    EXPECT_EQ(bytes[28], 2);
}

}  // namespace
}  // namespace orvix
