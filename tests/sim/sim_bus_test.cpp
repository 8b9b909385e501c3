// The simulated device as the other tests rely on it: what it answers, what it stores, and the
// faults it can put on the line.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/sim_bus.h"

namespace orvix::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds request frames straight into a simulated bus with one device, ID 5, and checks the answers
// and the device's state. No clock is involved: the bus hands back its answers at once, each with
// the delay after which it would arrive. Tests reach the device's running settings, register
// memory and list of received frames directly through a reference, either to prepare them or to
// see what a request changed. The later tests arm faults on the bus for a given number of answers
// and check which answers use up that count.
constexpr std::uint8_t kId = 5;
// Delays are sums of transfer times: the request frame's plus the answer's. A frame answered by a
// frame therefore takes twice this value.
const double kFrameTime = SimBus::TransferTime(kFrameSize);

class SimBusTest : public ::testing::Test {
protected:
    // The result is a list because the bytes of one call can complete no frame, one or several,
    // and some requests get no answer.
    std::vector<Answer> Send(int id, std::uint8_t cmd, const DataBytes& d = {}) {
        const RequestFrame f = BuildFrame(id, cmd, d);
        return bus.Receive(f);
    }
    // The one answer of a request that must be answered.
    Answer Ask(std::uint8_t cmd, const DataBytes& d = {}) {
        // The size check does not stop the test, so an empty answer is returned in place of taking
        // the front of an empty list.
        auto answers = Send(kId, cmd, d);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Answer{} : answers.front();
    }
    // A register write is answered too, so going through Ask also checks that each byte written
    // gets exactly one answer.
    void WriteByte(int address, std::uint8_t value) { Ask(CmdWriteRegister, WriteRegisterData(address, value)); }

    SimBus bus;
    // Refers to the device the bus holds, so the bus must be declared first and changes made here
    // are what the bus answers from.
    SimDevice& dev = bus.AddDevice(kId);
};

TEST_F(SimBusTest, ProbeIsAnsweredWithThePresenceFrameAfterBothTransfers) {
    const Answer a = Ask(CmdProbe);
    // Two start bytes, the ID, the command, eight data bytes and the end byte make 13. The second
    // 0xC3 is the first data byte, which carries the probe's result.
    EXPECT_EQ(a.bytes, (Bytes{0xF0, 0xC3, kId, 0x00, 0xC3, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_DOUBLE_EQ(a.delay, 2 * kFrameTime);
}

TEST_F(SimBusTest, RegisterAndPresetBytesReadBackWhatWasWritten) {
    for (int address : {reg::RegFlags, reg::RegMuteMask, reg::RegPassword + 5, reg::RegCurrentPresetName,
                        reg::PresetArea(0, 0), reg::PresetArea(7, kBlockSize - 1)}) {
        SCOPED_TRACE(address);
        // The top bit is set so that the value is never 0, and the low seven bits follow the
        // address: an address ending in 0x05 gets 0x85.
        const auto value = static_cast<std::uint8_t>(0x80 | (address & 0x7F));
        WriteByte(address, value);
        const Answer a = Ask(CmdReadRegister, ReadRegisterData(address));
        ASSERT_EQ(a.bytes.size(), 13u);
        EXPECT_EQ(a.bytes[frame::kRegisterValue], value);
        EXPECT_EQ(a.bytes[frame::kId], kId);
        EXPECT_EQ(a.bytes[12], kFrameEnd);
    }
}

TEST_F(SimBusTest, PresetStoredByteByByteIsReadAsOneBlockOfItsSlot) {
    for (int slot : {0, 3, 7}) {
        SCOPED_TRACE(slot);
        // The neighbouring slots are expected to read as zeros below, so nothing may be left in
        // memory from before.
        dev.memory.fill(0);
        Bytes stored(kBlockSize);
        for (int i = 0; i < kBlockSize; ++i) {
            // The cast keeps the low byte: in slot 3, byte 40 is 283 and is stored as 27. Values
            // repeat only after 256 bytes, so a block shifted by less than that would not match.
            stored[i] = static_cast<std::uint8_t>(i * 7 + slot);
            WriteByte(reg::PresetArea(slot, i), stored[i]);
        }
        const Answer a = Ask(CmdReadBlock, {static_cast<std::uint8_t>(slot)});
        EXPECT_EQ(a.bytes, stored);
        // A block comes back as its bare 432 bytes without start, ID or end bytes, so the second
        // term is the time for exactly those.
        EXPECT_DOUBLE_EQ(a.delay, kFrameTime + SimBus::TransferTime(kBlockSize));
        for (int other : {slot - 1, slot + 1}) {
            // Slots 0 and 7 have a neighbour on one side only. Asking for slot 8 would get no
            // answer and fail the check in Ask.
            if (other < 0 || other > 7) continue;
            const auto otherSlot = static_cast<std::uint8_t>(other);
            EXPECT_EQ(Ask(CmdReadBlock, {otherSlot}).bytes, Bytes(kBlockSize, 0));
        }
    }
}

TEST_F(SimBusTest, RunningSettingsAreReadWithSlotFF) {
    // The values count down from 255 and start again at 255 for byte 256.
    for (int i = 0; i < kBlockSize; ++i) dev.running[i] = static_cast<std::uint8_t>(255 - i);
    EXPECT_EQ(Ask(CmdReadBlock, {kRunningSettings}).bytes, Bytes(dev.running.begin(), dev.running.end()));
}

TEST_F(SimBusTest, SilentRequestsAreLoggedButNotAnswered) {
    const struct {
        int id;
        std::uint8_t cmd;
        DataBytes d;
        // clang-format off
    } cases[] = {
        {6, CmdProbe, {}},             // no device has ID 6
        {kId, CmdExit, {}},
        {kId, CmdUnconnect, {}},
        {kId, CmdReadBlock, {8}},      // no such preset slot
        {kId, 0x13, {}},               // no such command
    };
    // clang-format on
    for (const auto& c : cases) {
        // The cast makes the trace show a number; a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{c.cmd});
        bus.ClearLog();
        EXPECT_TRUE(Send(c.id, c.cmd, c.d).empty());
        ASSERT_EQ(bus.FrameLog().size(), 1u);
        EXPECT_EQ(bus.FrameLog().front(), BuildFrame(c.id, c.cmd, c.d));
    }
    // Clearing the bus log in each round leaves the device's own list alone, so it has grown over
    // all the rows.
    EXPECT_EQ(dev.received.size(), 4u);  // all but the one to ID 6
}

TEST_F(SimBusTest, BlockWritesLandInTheRunningMemoryAndAreAnswered) {
    const struct {
        std::uint8_t cmd;
        DataBytes d;
        // Positions count from the start of the block. The two inputs take 72 bytes each and the
        // six outputs 48 each from 144 on, so channel 7 starts at 144 + 5 * 48 = 384 and its name,
        // 42 bytes in, at 426. Zeros are not listed, since they cannot be told from the cleared
        // block.
        std::vector<std::pair<int, std::uint8_t>> changed;  // running byte, value
        // clang-format off
    } cases[] = {
        {CmdGain, {1, 0, 0, 0, 0, 0, 0, 70}, {{73, 70}}},
        {CmdGain, {2, 0, 0, 0, 0, 0, 0, 60}, {{184, 60}}},
        {CmdDelay, {0, 0, 0, 0, 0, 0x09, 0xC4, 47}, {{2, 0x09}, {3, 0xC4}, {4, 47}}},
        {CmdDelay, {7, 0, 0, 0, 0, 0x01, 0x02, 3}, {{415, 1}, {416, 2}, {417, 3}}},
        {CmdPhase, {1, 0, 0, 0, 0, 0, 0, 1}, {{137, 1}}},
        {CmdPhase, {2, 0, 0, 0, 0, 0, 0, 1}, {{182, 1}}},
        {CmdCrossover, {5, 1, 0, 0, 0, 0, 60, 10}, {{292, 60}, {293, 10}}},
        {CmdPeq, {3, 3, 0, 0, 40, 20, 0, 100}, {{214, 40}, {215, 20}, {217, 100}}},
        {CmdPeq, {0, 9, 0, 0, 40, 20, 0, 100}, {{51, 40}, {52, 20}, {54, 100}}},
        {CmdShelf, {1, 1, 0, 0, 50, 2, 0, 30}, {{133, 50}, {134, 2}, {136, 30}}},
        {CmdShelf, {7, 0, 0, 0, 50, 4, 0, 30}, {{411, 50}, {412, 4}, {414, 30}}},
        {CmdDynamics, {0, 0, 0, 0, 29, 18, 0, 10}, {{66, 29}, {67, 18}, {69, 10}}},
        {CmdDynamics, {2, 0, 0, 0, 1, 2, 0, 60}, {{178, 1}, {179, 2}, {181, 60}}},
        {CmdRouting, {7, 0, 0, 0, 0, 0, 0, 2}, {{425, 2}}},
        {CmdChannelName, {7, 0, 'A', 'B', 'C', 'D', 'E', 'F'},
         {{426, 'A'}, {427, 'B'}, {428, 'C'}, {429, 'D'}, {430, 'E'}, {431, 'F'}}},
        {CmdMasterGain, {0, 0, 0, 0, 0, 0, 0, 60}, {{143, 60}}},
        {CmdLoadBracket, {0, 0, 0, 0, 0, 0, 0, 1}, {}},
        // Positions the device does not have change nothing.
        {CmdGain, {8, 0, 0, 0, 0, 0, 0, 60}, {}},
        {CmdPeq, {2, 4, 0, 0, 40, 20, 0, 100}, {}},
        {CmdPeq, {0, 10, 0, 0, 40, 20, 0, 100}, {}},
        {CmdShelf, {2, 1, 0, 0, 50, 2, 0, 30}, {}},
        {CmdCrossover, {1, 0, 0, 0, 0, 0, 60, 10}, {}},
        {CmdCrossover, {2, 2, 0, 0, 0, 0, 60, 10}, {}},
        {CmdRouting, {1, 0, 0, 0, 0, 0, 0, 2}, {}},
        {CmdChannelName, {0, 0, 'A', 'B', 'C', 'D', 'E', 'F'}, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cmd " << int{c.cmd} << " d1 " << int{c.d[0]});
        dev.running.fill(0);
        dev.memory.fill(0);
        const Answer a = Ask(c.cmd, c.d);
        // Rows that change nothing are answered like the others, so an answer does not show that a
        // setting was taken.
        EXPECT_EQ(a.bytes.size(), 13u);
        std::array<std::uint8_t, kBlockSize> expected{};
        for (const auto& [at, value] : c.changed) expected[at] = value;
        // The whole block is compared, so a value that landed in the wrong place or spilled into a
        // neighbour shows up. The register memory must stay untouched.
        EXPECT_EQ(dev.running, expected);
        EXPECT_EQ(dev.memory, decltype(dev.memory){});
    }
}

TEST_F(SimBusTest, InputSourceAndMuteChangeOnlyTheirRegisterBit) {
    dev.memory[reg::RegFlags] = 0xA4;
    Ask(CmdInputSource, {0, 0, 0, 0, 0, 0, 0, 1});
    // Bit 4 alone is switched: 0xA4 with 0x10 added is 0xB4, and the other flags keep their
    // values.
    EXPECT_EQ(dev.memory[reg::RegFlags], 0xB4);
    Ask(CmdInputSource, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(dev.memory[reg::RegFlags], 0xA4);

    // clang-format off
    const std::pair<DataBytes, std::uint8_t> mutes[] = {
        {{3, 0, 0, 0, 0, 0, 0, 1}, 0x08},
        {{0, 0, 0, 0, 0, 0, 0, 1}, 0x09},
        {{7, 0, 0, 0, 0, 0, 0, 1}, 0x89},
        {{3, 0, 0, 0, 0, 0, 0, 0}, 0x81},
        {{8, 0, 0, 0, 0, 0, 0, 1}, 0x81},  // no channel 8
    };
    // clang-format on
    for (const auto& [d, mask] : mutes) {
        // The rows build on each other and must stay in order: channels 3, 0 and 7 add up to 0x89,
        // and unmuting channel 3 takes 0x08 away again, leaving 0x81.
        Ask(CmdMute, d);
        EXPECT_EQ(dev.memory[reg::RegMuteMask], mask);
        EXPECT_EQ(dev.running[71], mask);  // In A's block keeps a copy of the mask
    }
}

TEST_F(SimBusTest, MetersAreBytes4To11) {
    dev.meters = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Ask(CmdReadMeters).bytes, (Bytes{0xF0, 0xC3, kId, CmdReadMeters, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7}));
}

TEST_F(SimBusTest, AFrameSplitAcrossWritesIsTakenOnceComplete) {
    const RequestFrame f = BuildFrame(kId, CmdProbe, {});
    for (std::size_t split = 1; split < f.size(); ++split) {
        SCOPED_TRACE(split);
        // The bus keeps the incomplete part between calls. Each round completes its frame, so the
        // next one starts with nothing left over.
        EXPECT_TRUE(bus.Receive(std::span(f).first(split)).empty());
        EXPECT_EQ(bus.Receive(std::span(f).subspan(split)).size(), 1u);
    }
    // A 13-byte frame can be split in 12 places, and each round logs one frame.
    EXPECT_EQ(bus.FrameLog().size(), f.size() - 1);
}

TEST_F(SimBusTest, BytesBeforeAFrameAreSkippedUpToItsStart) {
    // The last three entries look like the start of a frame. After F0 C3 and the ID, the real
    // frame begins where the command is expected, so the search has to resume inside the bytes
    // already looked at.
    const Bytes junk[] = {{0x00}, {0xF7, 0xC3}, {0xF0}, {0xF0, 0xF0}, {0xF0, 0xC3, kId}};
    const RequestFrame probe = BuildFrame(kId, CmdProbe, {});
    const RequestFrame gain = BuildFrame(kId, CmdGain, {2, 0, 0, 0, 0, 0, 0, 60});
    for (const Bytes& j : junk) {
        SCOPED_TRACE(j.size());
        bus.ClearLog();
        Bytes line = j;
        line.insert(line.end(), probe.begin(), probe.end());
        // The second frame shows that skipping the junk did not cost any bytes behind the first.
        line.insert(line.end(), gain.begin(), gain.end());
        const auto answers = bus.Receive(line);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0].bytes[frame::kCmd], CmdProbe);
        EXPECT_EQ(answers[1].bytes[frame::kCmd], CmdGain);
        EXPECT_EQ(bus.FrameLog(), (std::vector<RequestFrame>{probe, gain}));
    }
}

TEST_F(SimBusTest, DropCountsOnlyAnswersThatWouldHaveBeenSent) {
    bus.DropNextAnswers(2);
    // Neither the exit request nor the probe to the absent ID 6 gets an answer, so both drops are
    // still left for the two requests after them.
    Send(kId, CmdExit);
    Send(6, CmdProbe);
    EXPECT_TRUE(Send(kId, CmdProbe).empty());
    EXPECT_TRUE(Send(kId, CmdGain).empty());
    EXPECT_EQ(Send(kId, CmdProbe).size(), 1u);
    EXPECT_EQ(dev.received.size(), 4u);  // a dropped answer's request still reached the device
}

TEST_F(SimBusTest, ShortAnswersLoseTheirLastByteButBlocksStayWhole) {
    bus.ShortNextAnswers(1);
    // A block answer does not use up the count, so the probe after it is the one cut to 12 bytes,
    // and its delay shrinks to match.
    EXPECT_EQ(Ask(CmdReadBlock, {kRunningSettings}).bytes.size(), 432u);
    const Answer a = Ask(CmdProbe);
    EXPECT_EQ(a.bytes, (Bytes{0xF0, 0xC3, kId, 0x00, 0xC3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(a.delay, kFrameTime + SimBus::TransferTime(12));
    EXPECT_EQ(Ask(CmdProbe).bytes.size(), 13u);
}

TEST_F(SimBusTest, LateAnswersCarryTheExtraDelay) {
    bus.LateNextAnswers(2, 3.0);
    EXPECT_DOUBLE_EQ(Ask(CmdProbe).delay, 2 * kFrameTime + 3.0);
    // Unlike the shortening above, lateness applies to blocks as well, and this one uses up the
    // second of the two.
    EXPECT_DOUBLE_EQ(Ask(CmdReadBlock, {kRunningSettings}).delay, kFrameTime + SimBus::TransferTime(kBlockSize) + 3.0);
    EXPECT_DOUBLE_EQ(Ask(CmdProbe).delay, 2 * kFrameTime);
}

TEST_F(SimBusTest, WrongProbeByteSpoilsOnlyProbeAnswers) {
    bus.WrongProbeByteNext(1);
    // This answer leaves the count alone, so the fault is still waiting for the first probe.
    Ask(CmdGain, {2, 0, 0, 0, 0, 0, 0, 0xC3});
    EXPECT_NE(Ask(CmdProbe).bytes[frame::kProbeResult], kProbePresent);
    EXPECT_EQ(Ask(CmdProbe).bytes[frame::kProbeResult], kProbePresent);
}

TEST_F(SimBusTest, ShortBlockSendsOnlyItsFirstBytes) {
    for (int i = 0; i < kBlockSize; ++i) dev.running[i] = static_cast<std::uint8_t>(i);
    // One block, cut to 200 bytes. The probe that follows does not use it up.
    bus.ShortNextBlocks(1, 200);
    Ask(CmdProbe);
    const Answer a = Ask(CmdReadBlock, {kRunningSettings});
    // The first 200 running bytes are all different, so this also proves that the block is cut at
    // its end and not at its start.
    EXPECT_EQ(a.bytes, Bytes(dev.running.begin(), dev.running.begin() + 200));
    EXPECT_DOUBLE_EQ(a.delay, kFrameTime + SimBus::TransferTime(200));
    EXPECT_EQ(Ask(CmdReadBlock, {kRunningSettings}).bytes.size(), 432u);
}

}  // namespace
}  // namespace orvix::sim
