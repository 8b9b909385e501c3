// The link's reads on the simulated bus: a register read gives the register's byte or nothing,
// the block read has the port at 432-byte buffers for its own request only, and every reopen,
// the reconnection's included, opens the port the link was opened on.
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "link/link_rig.h"

namespace orvix {
namespace {

constexpr int kId = 4;

const RequestFrame kMaskRead = BuildFrame(kId, CmdReadRegister, ReadRegisterData(reg::RegMuteMask));

// What RxBuffer holds from an earlier reply never passes for the register's value.
TEST(LinkReadsTest, RegisterReadGivesTheByteOrNothing) {
    struct Case {
        const char* name;
        std::uint8_t stored;
        void (*set)(test::LinkRig&);
        std::optional<std::uint8_t> value;
        std::size_t writes;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"answered", 0x81, [](test::LinkRig&) {}, 0x81, 1, 0},
        {"answered with 0", 0x00, [](test::LinkRig&) {}, 0x00, 1, 0},
        {"silent", 0x81, [](test::LinkRig& r) { r.bus.DropNextAnswers(5); }, std::nullopt, 5, 0},
        {"silent, reported", 0x81,
         [](test::LinkRig& r) {
             r.bus.DropNextAnswers(5);
             r.app.state.link.ShowCommErrors = true;
         },
         std::nullopt, 5, 1},
        {"port error", 0x81, [](test::LinkRig& r) { r.port.failNextWrite = true; }, std::nullopt, 0, 0},
        {"demo", 0x81, [](test::LinkRig& r) { r.app.state.link.DemoMode = true; }, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LinkRig rig;
        rig.bus.AddDevice(kId).memory[reg::RegMuteMask] = c.stored;
        rig.app.state.link.RxBuffer.fill(0xAA);
        c.set(rig);

        EXPECT_EQ(rig.app.link.ReadRegister(kId, reg::RegMuteMask), c.value);

        EXPECT_EQ(rig.Frames(), std::vector<RequestFrame>(c.writes, kMaskRead));
        EXPECT_EQ(rig.prompter.boxes.size(), c.boxes);
        EXPECT_EQ(rig.app.state.devices.DevOffline[kId], c.boxes > 0);
    }
}

// The requests before and after a block read find the port at 13-byte buffers, the block read
// at 432; the port stays open after it.
TEST(LinkReadsTest, BlockReadHasTheLargeBuffersForItsOwnRequestOnly) {
    test::LinkRig rig;
    sim::SimDevice& device = rig.bus.AddDevice(kId);
    for (std::size_t i = 0; i < device.running.size(); ++i) device.running[i] = static_cast<std::uint8_t>(i * 5 + 1);
    std::vector<int> buffersAtWrite;
    rig.hooked.beforeWrite = [&](int) { buffersAtWrite.push_back(rig.port.BufferSize()); };

    EXPECT_TRUE(rig.app.link.ReadRegister(kId, reg::RegMuteMask));
    EXPECT_TRUE(rig.app.link.ReadBlock(kId, kRunningSettings));
    const std::vector<std::uint8_t> block(rig.app.state.link.RxBuffer.begin(),
                                          rig.app.state.link.RxBuffer.begin() + kBlockSize);
    EXPECT_TRUE(rig.app.link.ReadRegister(kId, reg::RegMuteMask));

    EXPECT_EQ(buffersAtWrite, (std::vector<int>{kFrameSize, kBlockSize, kFrameSize}));
    EXPECT_EQ(block, std::vector<std::uint8_t>(device.running.begin(), device.running.end()));
    EXPECT_EQ(rig.Frames().at(1), BuildFrame(kId, CmdReadBlock, {kRunningSettings, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(rig.port.IsOpen());
    EXPECT_EQ(rig.port.BufferSize(), kFrameSize);
    EXPECT_FALSE(rig.app.state.link.PortFault);
}

// The reconnection's reopen opens the link's port twice, the second time with 13-byte buffers,
// and leaves LinkOpen and PortOpenOk as they were, whether it succeeds or not.
TEST(LinkReadsTest, ReconnectionReopenLeavesTheLinkFlagsAlone) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "the port opens" : "the port does not open");
        test::LinkRig rig;
        rig.app.link.OpenComPort(7);
        rig.app.link.SetPortBuffers(kBlockSize);
        LinkState& link = rig.app.state.link;
        link.LinkOpen = false;
        link.PortOpenOk = false;
        rig.port.failOpen = !opens;
        const int openings = rig.port.OpenCount();

        EXPECT_EQ(rig.app.link.ReopenPort(), opens);

        EXPECT_EQ(rig.port.IsOpen(), opens);
        EXPECT_EQ(rig.port.OpenCount(), openings + (opens ? 2 : 0));
        if (opens) {
            EXPECT_EQ(rig.port.OpenedPort(), 7);
            EXPECT_EQ(rig.port.BufferSize(), kFrameSize);
        }
        EXPECT_FALSE(link.LinkOpen);
        EXPECT_FALSE(link.PortOpenOk);
    }
}

// A block read reopens the port the link was opened on, twice.
TEST(LinkReadsTest, BlockReadReopensThePortOfTheLink) {
    test::LinkRig rig;
    rig.bus.AddDevice(kId);
    rig.app.link.OpenComPort(9);
    ASSERT_TRUE(rig.app.link.SetPortBuffers(kFrameSize));
    const int openings = rig.port.OpenCount();

    EXPECT_TRUE(rig.app.link.ReadBlock(kId, 3));

    EXPECT_EQ(rig.port.OpenedPort(), 9);
    EXPECT_EQ(rig.port.OpenCount(), openings + 2);
    EXPECT_EQ(rig.Frames(), std::vector<RequestFrame>{BuildFrame(kId, CmdReadBlock, {3, 0, 0, 0, 0, 0, 0, 0})});
}

}  // namespace
}  // namespace orvix
