// Reading a device's registers and its running parameter memory on the simulated bus: the exact
// requests, what each reply becomes in DevRec and the register mirror, and what an unanswered
// request, a failed block read or a port that does not open again around it leaves behind.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/link/device_reads.h"
#include "core/params/dev_flags.h"
#include "core/params/fill_scope.h"

#include "link/link_rig.h"
#include "support/bus_requests.h"

namespace orvix {
namespace {

constexpr int kId = 6;
// Sixteen characters, the full width of a preset name, so it can be compared with the mirror
// without padding.
const std::string kEmpty = "  Preset Empty  ";

using test::Range;
using test::SetupRegisters;

std::vector<RequestFrame> RegisterReads(const std::vector<int>& addresses) {
    return test::RegisterReads(kId, addresses);
}

// Writes one character per address and no terminating zero. The string's length decides, so an
// embedded zero is written too, and at() throws if the text runs past the device's memory.
void PutText(sim::SimDevice& d, int first, const std::string& text) {
    for (std::size_t c = 0; c < text.size(); ++c)
        d.memory.at(static_cast<std::size_t>(first) + c) = static_cast<std::uint8_t>(text[c]);
}

// Reads a fixed sixteen bytes, zeros included, because names in the mirror have no terminator.
std::string MirrorText(const DevImage& image, int first) {
    std::string s;
    for (int c = 0; c < 16; ++c) s.push_back(static_cast<char>(image.RegMirror(first + c)));
    return s;
}

class DeviceReadsTest : public ::testing::Test {
protected:
    // The reference points at the device held by the rig's bus, so rig must stay declared before
    // it.
    DeviceReadsTest() : device(rig.bus.AddDevice(kId)) {}

    DevImage& Image() { return rig.app.state.params.DevImage[kId]; }
    DevRec& Rec() { return rig.app.state.params.DevRec[kId]; }

    // Records the program had from before, so that what a read leaves alone shows.
    static void FillOld(App& app) {
        app.state.params.DevImage[kId].Bytes.fill(0xEE);
        DevRec& r = app.state.params.DevRec[kId];
        r.StatusBit3 = true;
        r.Mute.fill(true);
        r.Pwd.fill('o');
        r.PresetUsed.fill(0x11);
        r.PresetName.fill("old");
        r.CurrentPresetName = "old current";
        // The counterpart of the input source flag outside the record; 1 lets a decoded 0 show as
        // a change.
        app.state.SavedSource[kId] = 1;
    }
    void FillOld() { FillOld(rig.app); }

    test::LinkRig rig;
    sim::SimDevice& device;
};

TEST_F(DeviceReadsTest, SetupReadAsksEveryRegisterInOrder) {
    // No slot, the first, two that are apart, and all eight: the name requests must follow the
    // markers actually found, not a count of them.
    const std::vector<std::vector<int>> cases = {{}, {0}, {1, 6}, Range(0, 8)};
    for (const auto& used : cases) {
        test::LinkRig fresh;
        sim::SimDevice& d = fresh.bus.AddDevice(kId);
        // Only a slot whose marker register holds this value has its name read.
        for (int p : used) d.memory[static_cast<std::size_t>(reg::RegSlotMarker + p)] = reg::SlotMarker;

        EXPECT_TRUE(ReadDeviceSetup(fresh.app, kId));

        EXPECT_EQ(fresh.Frames(), RegisterReads(SetupRegisters(used))) << used.size() << " slots";
        // The fixed part is 1 flags, 1 mute mask, 6 password, 8 slot marker and 16 current name
        // registers, 32 in all. Each used slot adds its 16 name characters, so eight slots make
        // 160 requests.
        EXPECT_EQ(fresh.Frames().size(), 32u + 16u * used.size());
    }
    // One request spelled out byte by byte ties the helper that builds the expected frames to the
    // real wire format; otherwise both sides could be wrong in the same way.
    const RequestFrame first{0xF0, 0xC3, 0x06, 0x10, 0x00, 0x10, 0, 0, 0, 0, 0, 0, 0xF7};
    EXPECT_EQ(RegisterReads({reg::RegFlags}).front(), first);
}

TEST_F(DeviceReadsTest, SetupReadDecodesTheRegisters) {
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero after the fourth character.
    const std::string slot0("Live\0Show  12345", 16);  // a register holding 0 stays in the name
    const std::string current = "Running  Preset ";
    // 0xC4 has bits 7, 6 and 2 set, which become SystemLock, DelayUnits and StatusBit2. Bit 4, the
    // input source, is clear, so SavedSource must drop from 1 to 0.
    device.memory[reg::RegFlags] = 0xC4;
    // Bits 0 and 2 mute the first and third channel; bit n belongs to entry n.
    device.memory[reg::RegMuteMask] = 0x05;
    PutText(device, reg::RegPassword, "pa55\xE9!");
    device.memory[0x30] = 0x55;
    device.memory[0x31] = 0x00;
    // One off the marker value: the byte is stored as read, but the slot counts as empty.
    device.memory[0x32] = 0x54;
    PutText(device, 0x40, slot0);
    // The name registers of slot 2 hold text, which must not show up because that slot's marker
    // does not match.
    PutText(device, 0x60, "not read at all!");
    PutText(device, reg::RegCurrentPresetName, current);
    FillOld();

    EXPECT_TRUE(ReadDeviceSetup(rig.app, kId));

    const DevRec& r = Rec();
    EXPECT_EQ(Image().RegMirror(reg::RegFlags), 0xC4);
    EXPECT_EQ(FlagsOf(r), (DevFlags{.StatusBit2 = true, .DelayUnits = true, .SystemLock = true}));
    EXPECT_EQ(rig.app.state.SavedSource[kId], 0);
    EXPECT_EQ(Image().RegMirror(reg::RegMuteMask), 0x05);
    EXPECT_EQ(r.Mute, (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    EXPECT_EQ(std::string(r.Pwd.begin(), r.Pwd.end()), "pa55\xE9!");
    EXPECT_EQ(Image().RegMirror(reg::RegPassword), 0xEE);  // the password is not mirrored
    EXPECT_EQ(r.PresetUsed[0], 0x55);
    EXPECT_EQ(r.PresetUsed[2], 0x54);
    EXPECT_EQ(Image().RegMirror(reg::RegSlotMarker), 0xEE);
    EXPECT_EQ(r.PresetName[0], slot0);
    EXPECT_EQ(MirrorText(Image(), 0x40), slot0);
    // Unused slots are not left with their old names; the placeholder is written to both the
    // record and the mirror.
    for (int p = 1; p < 8; ++p) {
        EXPECT_EQ(r.PresetName[static_cast<std::size_t>(p)], kEmpty) << p;
        EXPECT_EQ(MirrorText(Image(), 0x40 + 16 * p), kEmpty) << p;
    }
    // The name array has an entry beyond the eight slots, and the setup read does not reach it.
    EXPECT_EQ(r.PresetName[8], "old");
    EXPECT_EQ(r.CurrentPresetName, current);
    EXPECT_EQ(MirrorText(Image(), reg::RegCurrentPresetName), current);
    // The setup read fills the register mirror only; the parameter part of the same image keeps
    // its old bytes.
    EXPECT_EQ(Image().ParamImage(0), 0xEE);
}

TEST_F(DeviceReadsTest, FlagsByteSplitsIntoItsSixFields) {
    struct Case {
        std::uint8_t byte;
        DevFlags flags;
        // Bit 4 of the byte as a number: 0x3F has it set and gives 1, 0xC4 and 0x03 do not and
        // give 0.
        int savedSource;
    };
    // clang-format off
    const Case cases[] = {
        {0xC4, {.StatusBit2 = true, .DelayUnits = true, .SystemLock = true}, 0},
        {0x3F, {.StatusBit2 = true, .StatusBit3 = true, .InputSource = true, .StatusBit5 = true}, 1},
        {0x03, {}, 0},  // bits 0 and 1 live only in the mirror
    };
    // clang-format on
    for (const Case& c : cases) {
        device.memory[reg::RegFlags] = c.byte;
        // 7 is neither of the two values a read can store, so both outcomes are seen as writes.
        rig.app.state.SavedSource[kId] = 7;
        rig.app.state.SavedSource[kId + 1] = 7;
        EXPECT_TRUE(ReadDeviceSetup(rig.app, kId));
        EXPECT_EQ(Image().RegMirror(reg::RegFlags), c.byte);
        EXPECT_EQ(FlagsOf(Rec()), c.flags) << int(c.byte);
        EXPECT_EQ(rig.app.state.SavedSource[kId], c.savedSource) << int(c.byte);
        EXPECT_EQ(rig.app.state.SavedSource[kId + 1], 7);  // per device
    }
}

// The bus goes silent from request `failAt` on: that request is written five times, nothing after
// it, and only what was read before it is stored, reported failure or not.
TEST_F(DeviceReadsTest, UnansweredRequestStopsTheReadAndKeepsTheRest) {
    struct Case {
        // Zero-based index into the order of requests: 0 is the flags byte, 4 the third password
        // character, 20 the fifth character of the first slot's name.
        int failAt;
        bool reported;
    };
    const Case cases[] = {{0, false}, {0, true}, {4, false}, {4, true}, {20, false}};
    for (const Case& c : cases) {
        test::LinkRig fresh;
        sim::SimDevice& d = fresh.bus.AddDevice(kId);
        d.memory[reg::RegFlags] = 0x40;
        d.memory[reg::RegMuteMask] = 0x00;
        PutText(d, reg::RegPassword, "NEWPWD");
        d.memory[0x30] = 0x55;
        PutText(d, 0x40, "New name here   ");
        fresh.app.state.link.ShowCommErrors = c.reported;
        // The hook runs before each write with that write's index, so the silence starts exactly
        // at the chosen request. The 1000 dropped answers far outlast the repeats.
        fresh.hooked.beforeWrite = [&](int n) {
            if (n == c.failAt) fresh.bus.DropNextAnswers(1000);
        };
        const DevRec& r = fresh.app.state.params.DevRec[kId];
        const DevImage& image = fresh.app.state.params.DevImage[kId];
        FillOld(fresh.app);

        EXPECT_FALSE(ReadDeviceSetup(fresh.app, kId)) << c.failAt;

        const std::vector<int> order = SetupRegisters({0});
        // All requests up to and including the failing one, then four repeats of it: failAt 4
        // gives 5 + 4 = 9 frames.
        std::vector<int> sent(order.begin(), order.begin() + c.failAt + 1);
        for (int i = 0; i < 4; ++i) sent.push_back(order[static_cast<std::size_t>(c.failAt)]);
        EXPECT_EQ(fresh.Frames(), RegisterReads(sent)) << c.failAt;
        // The flag decides only whether the user sees a message; return value, frames and stored
        // data are the same either way.
        EXPECT_EQ(fresh.prompter.boxes.size(), c.reported ? 1u : 0u);

        const std::string where = "fail at " + std::to_string(c.failAt);
        EXPECT_EQ(image.RegMirror(reg::RegFlags), c.failAt > 0 ? 0x40 : 0xEE) << where;
        EXPECT_EQ(r.DelayUnits, c.failAt > 0) << where;
        EXPECT_EQ(fresh.app.state.SavedSource[kId], c.failAt > 0 ? 0 : 1) << where;
        // The mute mask is request 1. The old true survives unless that request was answered, and
        // the 0 read from the device then clears it.
        EXPECT_EQ(r.Mute[0], c.failAt <= 1) << where;
        // The password starts at request 2 and is stored character by character. With failAt 4 two
        // characters have arrived, giving "NEoooo"; the clamp covers a failure before the first
        // and after the last.
        const int pwdRead = std::clamp(c.failAt - 2, 0, 6);
        EXPECT_EQ(std::string(r.Pwd.begin(), r.Pwd.end()),
                  std::string("NEWPWD").substr(0, static_cast<std::size_t>(pwdRead)) +
                      std::string(static_cast<std::size_t>(6 - pwdRead), 'o'))
            << where;
        // The slot markers are requests 8 to 15, so the first is stored only if the failure comes
        // after 8 and the last only if it comes after 15.
        EXPECT_EQ(r.PresetUsed[0], c.failAt > 8 ? 0x55 : 0x11) << where;
        EXPECT_EQ(r.PresetUsed[7], c.failAt > 15 ? 0x00 : 0x11) << where;
        EXPECT_EQ(r.PresetName[1], "old") << where;  // slot 1 comes after the failed name of slot 0
        EXPECT_EQ(r.CurrentPresetName, "old current") << where;
        EXPECT_EQ(image.RegMirror(reg::RegCurrentPresetName), 0xEE) << where;
    }
}

TEST_F(DeviceReadsTest, RequestTheLinkDoesNotSendStopsTheReadAtOnce) {
    enum class Guard { Filling, LinkClosed };
    device.memory[reg::RegFlags] = 0xFF;
    for (const Guard guard : {Guard::Filling, Guard::LinkClosed}) {
        FillOld();
        rig.app.state.link.RxBuffer.fill(0x55);  // an old reply must not pass for this one
        // Held in an optional so that the fill lasts until the end of this pass and exists only in
        // the case that needs it.
        std::optional<FillScope> fill;
        if (guard == Guard::Filling) fill.emplace(rig.app.state, apply::FillVariant::WindowLoad);
        rig.app.state.link.LinkOpen = guard != Guard::LinkClosed;
        EXPECT_FALSE(ReadDeviceSetup(rig.app, kId));
        EXPECT_TRUE(rig.Frames().empty());
        EXPECT_TRUE(std::all_of(Image().Bytes.begin(), Image().Bytes.end(), [](auto b) { return b == 0xEE; }));
        // The device's 0xFF would have set the lock, so false shows that no register was decoded.
        EXPECT_FALSE(Rec().SystemLock);
        EXPECT_EQ(Rec().PresetUsed[0], 0x11);
        // Both passes share one rig, so the link is opened again for whatever follows.
        rig.app.state.link.LinkOpen = true;
    }
}

TEST_F(DeviceReadsTest, DemoSetupSendsNothingAndStartsUnlockedAndUnmuted) {
    FillOld();
    // The old records do not include the lock, so it is set here to make its clearing visible.
    Rec().SystemLock = true;
    rig.app.state.link.DemoMode = true;

    EXPECT_TRUE(ReadDeviceSetup(rig.app, kId));

    EXPECT_TRUE(rig.Frames().empty());
    const DevRec& r = Rec();
    // 32 is bit 5 alone, which is why StatusBit5 is the only flag set in the record.
    EXPECT_EQ(Image().RegMirror(reg::RegFlags), 32);
    EXPECT_EQ(FlagsOf(r), (DevFlags{.StatusBit5 = true}));
    EXPECT_EQ(Image().RegMirror(reg::RegMuteMask), 0);
    for (bool m : r.Mute) EXPECT_FALSE(m);
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(r.PresetUsed[static_cast<std::size_t>(p)], 0);
        EXPECT_EQ(r.PresetName[static_cast<std::size_t>(p)], kEmpty);
        EXPECT_EQ(MirrorText(Image(), 0x40 + 16 * p), kEmpty);
    }
    EXPECT_EQ(r.CurrentPresetName, "Factory Preset");
    EXPECT_EQ(Image().ParamImage(0), 0xEE);
    // The demo's current preset name goes to the record only; its mirror bytes and SavedSource
    // keep their old values, unlike after a real read.
    EXPECT_EQ(Image().RegMirror(reg::RegCurrentPresetName), 0xEE);
    EXPECT_EQ(rig.app.state.SavedSource[kId], 1);
}

TEST_F(DeviceReadsTest, ImageReadCopiesTheRunningBlockAndRestoresTheBuffers) {
    // The bytes step by 7 modulo 256, so neighbours differ and a block copied with a small offset
    // fails the comparison.
    for (int i = 0; i < kBlockSize; ++i)
        device.running[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 3);
    FillOld();

    EXPECT_TRUE(ReadDeviceImage(rig.app, kId));

    const RequestFrame expected{0xF0, 0xC3, 0x06, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    EXPECT_EQ(rig.Frames(), std::vector<RequestFrame>{expected});
    for (int i = 0; i < kBlockSize; ++i)
        ASSERT_EQ(Image().ParamImage(i), device.running[static_cast<std::size_t>(i)]) << i;
    // 432 is the first index after the block, which covers 0 to 431; the copy must stop there.
    EXPECT_EQ(Image().ParamImage(432), 0xEE);
    EXPECT_EQ(Image().RegMirror(0), 0xEE);
    EXPECT_TRUE(rig.port.IsOpen());
    // The block needs a larger port buffer than a frame does, so the size must be back to one
    // frame for the register requests that follow.
    EXPECT_EQ(rig.port.BufferSize(), kFrameSize);
}

// While a control window shows the device (or an opening has reserved its slot) the window's
// image stays: the block is still asked for, but only a device without a window takes it.
TEST_F(DeviceReadsTest, ImageReadLeavesTheImageOfADeviceWithAWindow) {
    struct Case {
        const char* name;
        WinTabEntry slot;
        // Whether the block ends up in the image. Both an open entry and a matching ID are needed
        // to keep it out.
        bool taken;
    };
    // clang-format off
    const Case cases[] = {
        {"window of this device", {true, kId, 3}, false},
        {"window of another device", {true, kId + 1, 3}, true},
        {"closed window of this device", {false, kId, 3}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        test::LinkRig fresh;
        fresh.bus.AddDevice(kId).running.fill(0x42);
        DevImage& image = fresh.app.state.params.DevImage[kId];
        image.Bytes.fill(0xEE);
        fresh.app.state.windows.WinTab[3] = c.slot;

        // The read succeeds even when the image is not taken, so true does not tell a caller that
        // the image was refreshed.
        EXPECT_TRUE(ReadDeviceImage(fresh.app, kId)) << c.name;

        EXPECT_EQ(fresh.Frames(), std::vector<RequestFrame>{BuildFrame(kId, CmdReadBlock, {kRunningSettings})})
            << c.name;
        EXPECT_EQ(image.ParamImage(0), c.taken ? 0x42 : 0xEE) << c.name;
        // First and last byte together show that the block was taken or refused as a whole.
        EXPECT_EQ(image.ParamImage(431), c.taken ? 0x42 : 0xEE) << c.name;
        EXPECT_EQ(fresh.port.BufferSize(), kFrameSize) << c.name;
    }
}

TEST_F(DeviceReadsTest, ImageReadTakesOnlyAWholeBlock) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*fault)(sim::SimBus&);
        // A block request is written up to six times, one more than a register request. A short
        // block counts as unanswered: after one of 400 bytes the second write brings the whole
        // block.
        int writes;
        bool read;
    };
    // clang-format off
    const Case cases[] = {
        {"silent", [](sim::SimBus& b) { b.DropNextAnswers(100); }, 6, false},
        {"short every time", [](sim::SimBus& b) { b.ShortNextBlocks(6, 431); }, 6, false},
        {"short once", [](sim::SimBus& b) { b.ShortNextBlocks(1, 400); }, 2, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        test::LinkRig fresh;
        sim::SimDevice& d = fresh.bus.AddDevice(kId);
        d.running.fill(0x42);
        DevImage& image = fresh.app.state.params.DevImage[kId];
        image.Bytes.fill(0xEE);
        c.fault(fresh.bus);

        EXPECT_EQ(ReadDeviceImage(fresh.app, kId), c.read) << c.name;

        EXPECT_EQ(fresh.Frames().size(), static_cast<std::size_t>(c.writes)) << c.name;
        EXPECT_EQ(image.ParamImage(0), c.read ? 0x42 : 0xEE) << c.name;
        EXPECT_EQ(image.ParamImage(431), c.read ? 0x42 : 0xEE) << c.name;
        // Running out of attempts on a block ends the program, which a register request without an
        // answer is not shown to do.
        EXPECT_EQ(fresh.programEnd.ended, !c.read) << c.name;
        if (!c.read) {
            ASSERT_EQ(fresh.prompter.boxes.size(), 1u) << c.name;
            EXPECT_EQ(fresh.prompter.boxes[0].text, "Time out");
            EXPECT_EQ(fresh.prompter.boxes[0].title, kAppTitle);
            EXPECT_EQ(fresh.prompter.boxes[0].icon, MsgIcon::Exclamation);
        }
    }
}

// Whatever RxBuffer holds from before never becomes the image.
TEST_F(DeviceReadsTest, ImageReadThatCannotHappenLeavesTheImage) {
    struct Case {
        const char* name;
        void (*set)(test::LinkRig&);
        // 33 is one past the highest ID; the image checked below is still that of the regular
        // device.
        int id;
        // True where the read gets as far as the port. The demo and an invalid ID are turned away
        // before that.
        bool portTouched;
        bool portFault;
        bool filling = false;  // a window's fill is running
    };
    // clang-format off
    const Case cases[] = {
        {"demo", [](test::LinkRig& r) { r.app.state.link.DemoMode = true; }, kId, false, false},
        {"ID outside the bus", [](test::LinkRig&) {}, 33, false, false},
        {"apply-all", [](test::LinkRig&) {}, kId, true, false, true},
        {"link closed", [](test::LinkRig& r) { r.app.state.link.LinkOpen = false; }, kId, true, false},
        {"write fails", [](test::LinkRig& r) { r.port.failNextWrite = true; }, kId, true, true},
        {"port will not open", [](test::LinkRig& r) { r.port.failOpen = true; }, kId, true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        test::LinkRig fresh;
        fresh.bus.AddDevice(kId).running.fill(0x42);
        DevImage& image = fresh.app.state.params.DevImage[kId];
        image.Bytes.fill(0xEE);
        // A recognisable old reply: if the read copied the buffer without a new block, 0xAA would
        // replace 0xEE in the image.
        fresh.app.state.link.RxBuffer.fill(0xAA);
        c.set(fresh);
        std::optional<FillScope> fill;
        if (c.filling) fill.emplace(fresh.app.state, apply::FillVariant::WindowLoad);
        // Counted after the case has been set up, so that only openings made by the read itself
        // can change it.
        const int opens = fresh.port.OpenCount();

        EXPECT_FALSE(ReadDeviceImage(fresh.app, c.id)) << c.name;

        EXPECT_TRUE(std::all_of(image.Bytes.begin(), image.Bytes.end(), [](auto b) { return b == 0xEE; })) << c.name;
        // A write that fails never reaches the bus, so that case logs no frame either.
        EXPECT_TRUE(fresh.Frames().empty()) << c.name;
        EXPECT_EQ(fresh.app.state.link.PortFault, c.portFault) << c.name;
        // These failures are not time-outs, so the program carries on.
        EXPECT_FALSE(fresh.programEnd.ended) << c.name;
        if (!c.portTouched) {
            EXPECT_EQ(fresh.port.OpenCount(), opens) << c.name;
        }
        // Even where nothing could be sent, a working port must be left open with its frame-sized
        // buffer.
        if (c.portTouched && !c.portFault) {
            EXPECT_TRUE(fresh.port.IsOpen()) << c.name;
            EXPECT_EQ(fresh.port.BufferSize(), kFrameSize) << c.name;
        }
    }
}

// Keeps the two notifications apart, so that a missing or doubled call to either shows in its own
// list.
struct RecordingSink : LinkFailureSink {
    void ShowDeviceUnconnected(DevSlot id) override { rows.push_back(id); }
    void CloseWindowOfDevice(DevSlot id) override { closed.push_back(id); }
    std::vector<int> rows, closed;
};

// The port closed around the block read does not open again, before the read or after it: the
// device is out of reach, and while failures are reported it is dropped at once, exactly as a
// request's final failure drops it; the image stays as it was either way.
TEST_F(DeviceReadsTest, ImageReadWhosePortDoesNotOpenAgainDropsTheDeviceAtOnce) {
    struct Case {
        const char* name;
        bool failsAfterTheRead;
        bool showCommErrors;
    };
    // clang-format off
    const Case cases[] = {
        {"before the read, reported", false, true},
        {"after the read, reported", true, true},
        {"before the read, silent", false, false},
    };
    // clang-format on
    const RequestFrame block = BuildFrame(kId, CmdReadBlock, {kRunningSettings, 0, 0, 0, 0, 0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LinkRig fresh;
        RecordingSink sink;
        // The link is given only a pointer, so the sink has to live through the read.
        fresh.app.link.SetFailureSink(&sink);
        fresh.bus.AddDevice(kId).running.fill(0x42);
        fresh.app.state.link.ShowCommErrors = c.showCommErrors;
        DevImage& image = fresh.app.state.params.DevImage[kId];
        image.Bytes.fill(0xEE);
        // Set from the write hook, the failure comes once the port is already open for the block:
        // the request still goes out and only the next opening fails. Set directly, it hits the
        // first opening and nothing is sent.
        if (c.failsAfterTheRead)
            fresh.hooked.beforeWrite = [&](int) { fresh.port.failOpen = true; };
        else
            fresh.port.failOpen = true;

        EXPECT_FALSE(ReadDeviceImage(fresh.app, kId));

        EXPECT_EQ(fresh.Frames(), c.failsAfterTheRead ? std::vector<RequestFrame>{block} : std::vector<RequestFrame>{});
        EXPECT_TRUE(std::all_of(image.Bytes.begin(), image.Bytes.end(), [](auto b) { return b == 0xEE; }));
        EXPECT_TRUE(fresh.app.state.link.PortFault);
        EXPECT_FALSE(fresh.port.IsOpen());
        // The size goes back to one frame even though the port stays closed, so a later opening
        // does not start with the block's size.
        EXPECT_EQ(fresh.port.BufferSize(), kFrameSize);
        // Unlike a block that times out, a port that stays closed costs only this device and not
        // the whole program.
        EXPECT_FALSE(fresh.programEnd.ended);
        if (c.showCommErrors) {
            ASSERT_EQ(fresh.prompter.boxes.size(), 1u);
            EXPECT_EQ(fresh.prompter.boxes[0].text, kCommFailureText);
            EXPECT_EQ(fresh.prompter.boxes[0].title, kCommFailureTitle);
            EXPECT_EQ(fresh.prompter.boxes[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(fresh.prompter.boxes[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(fresh.prompter.boxes.empty());
        }
        // Both lists must hold the device exactly once when failures are reported, and nothing
        // when they are not.
        const std::vector<int> dropped = c.showCommErrors ? std::vector<int>{kId} : std::vector<int>{};
        EXPECT_EQ(sink.rows, dropped);
        EXPECT_EQ(sink.closed, dropped);
        // With reporting off the device is not marked offline, although the read failed and
        // PortFault is set.
        EXPECT_EQ(fresh.app.state.devices.DevOffline[kId], c.showCommErrors);
    }
}

}  // namespace
}  // namespace orvix
