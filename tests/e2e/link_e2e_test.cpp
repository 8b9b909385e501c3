// The exchange routines through the real QSerialPort on a pty, against orvix-devsim: the frames
// reach the device byte for byte, and every byte value of an answer comes back unchanged, also
// after the port is closed and reopened around a block read; a reopen after the COM1 link has
// gone, or leads to another pty, opens nothing.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"
#include "core/link/device_reads.h"
#include "core/link/exchange.h"
#include "core/startup/app.h"
#include "sim/devsim_process.h"
#include "support/fake_program_end.h"
#include "support/frame_log.h"
#include "support/scripted_prompter.h"

namespace orvix {
namespace {

constexpr int kServedId = 3;
constexpr int kAbsentId = 2;

// The settings the device runs: every byte value, so that a line that is not raw (CR/LF
// translation, XON/XOFF, interrupt characters) shows up as a changed byte.
std::array<std::uint8_t, kBlockSize> RunningPattern() {
    std::array<std::uint8_t, kBlockSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 256);
    return bytes;
}

TEST(LinkEndToEnd, ExchangesFramesWithTheDeviceOverAPty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runningFile = dir.filePath("running.bin");
    const QString logFile = dir.filePath("frames.log");
    const auto running = RunningPattern();
    {
        QFile f(runningFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(running.data()), running.size());
    }

    sim::DevsimProcess devsim;
    ASSERT_TRUE(devsim.Start(ORVIX_DEVSIM_PATH,
                             {"--dir", dir.path(), "--com", "1", "--ids", "1,3", "--name",
                              "3=Stage Left", "--running", runningFile, "--log", logFile}))
        << devsim.ErrorOutput().toStdString();

    LinkState state;
    DeviceListState devices;
    QtSerialPort port(dir.path().toStdString());
    SteadyClock clock;
    test::ScriptedPrompter prompter;
    test::FakeProgramEnd programEnd;
    QtMessagePump pump;
    Link link(state, devices, {port, clock, prompter, programEnd, pump});

    link.OpenComPort(1);
    ASSERT_TRUE(state.PortOpenOk);
    ASSERT_TRUE(link.SetPortBuffers(1, kFrameSize));

    EXPECT_TRUE(link.ProbeDevice(kServedId, CmdProbe));

    EXPECT_FALSE(link.SendCommand(kServedId, CmdReadRegister, ReadRegisterData(reg::RegDevName)));
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], 'S');

    const DataBytes runningSettings{kRunningSettings, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(link.SetPortBuffers(1, kBlockSize));
    EXPECT_TRUE(link.ReadMemoryBlock(kServedId, CmdReadBlock, runningSettings));
    EXPECT_TRUE(std::equal(running.begin(), running.end(), state.RxBuffer.begin()));
    ASSERT_TRUE(link.SetPortBuffers(1, kFrameSize));

    // After the reopen: the line still works, and a silent ID ends its probe unanswered.
    EXPECT_FALSE(link.SendCommand(kServedId, CmdReadRegister,
                                  ReadRegisterData(reg::RegDevName + 15)));
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], ' ');
    EXPECT_FALSE(link.ProbeDevice(kAbsentId, CmdProbe));

    // Awaits no answer: the frame must still leave before the port closes (the program may end).
    EXPECT_FALSE(link.SendCommand(kServedId, CmdUnconnect));
    port.Close();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(programEnd.Ended());

    ASSERT_TRUE(devsim.Stop());
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(dir.filePath("COM1").toStdString())));
    const std::vector<std::string> expected = {
        test::HexLine(BuildFrame(kServedId, CmdProbe, {})),
        test::HexLine(BuildFrame(kServedId, CmdReadRegister, ReadRegisterData(reg::RegDevName))),
        test::HexLine(BuildFrame(kServedId, CmdReadBlock, runningSettings)),
        test::HexLine(BuildFrame(kServedId, CmdReadRegister, ReadRegisterData(reg::RegDevName + 15))),
        test::HexLine(BuildFrame(kAbsentId, CmdProbe, {})),
        test::HexLine(BuildFrame(kServedId, CmdUnconnect, {})),
    };
    EXPECT_EQ(test::ReadLogLines(logFile.toStdString()), expected);
}

TEST(LinkEndToEnd, AReopenAfterTheLinkIsGoneOrMovedOpensNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path link = dir.filePath("COM1").toStdString();
    const QString logFile = dir.filePath("frames.log");
    const QString otherLog = dir.filePath("other.log");
    sim::DevsimProcess devsim;
    ASSERT_TRUE(devsim.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", "3", "--log", logFile}))
        << devsim.ErrorOutput().toStdString();

    QtSerialPort port(dir.path().toStdString());
    SteadyClock clock;
    test::ScriptedPrompter prompter;
    test::FakeProgramEnd programEnd;
    QtMessagePump pump;
    App app({port, clock, prompter, programEnd, pump});
    app.state.select.InitCfg.CommPort = 1;
    app.link.OpenComPort(1);
    ASSERT_TRUE(app.state.link.PortOpenOk);
    ASSERT_TRUE(app.link.SetPortBuffers(1, kFrameSize));
    const std::string pty = std::filesystem::canonical(link).string();
    EXPECT_EQ(port.OpenedDevice(), pty);
    const DataBytes name = ReadRegisterData(reg::RegDevName);
    app.link.SendCommand(kServedId, CmdReadRegister, name);
    ASSERT_TRUE(app.link.Answered());

    // The block read closes and reopens the port: with the link gone nothing opens, so no
    // request goes anywhere and the read fails at once, without "Time out" and without the end.
    std::filesystem::remove(link);
    EXPECT_FALSE(ReadDeviceImage(app, kServedId));
    EXPECT_TRUE(app.state.link.PortFault);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.OpenedDevice(), "") << "never /dev/ttyS0";
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(programEnd.Ended());

    // A link made again to another device is not followed.
    {
        sim::DevsimProcess other;
        ASSERT_TRUE(other.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", "3", "--log", otherLog}))
            << other.ErrorOutput().toStdString();
        ASSERT_NE(std::filesystem::canonical(link).string(), pty);
        EXPECT_FALSE(app.link.SetPortBuffers(1, kFrameSize));
        EXPECT_FALSE(port.IsOpen());
        // The next request of a window meets the closed port: the link's own failure report.
        app.state.link.ShowCommErrors = true;
        EXPECT_TRUE(app.link.SendCommand(kServedId, CmdReadRegister, name));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].title, kCommFailureTitle);
        EXPECT_TRUE(app.state.devices.DevOffline[kServedId]);
        ASSERT_TRUE(other.Stop());
    }
    EXPECT_TRUE(test::ReadLogLines(otherLog.toStdString()).empty());

    // Linked to the same pty again, the port opens again.
    std::filesystem::create_symlink(pty, link);
    ASSERT_TRUE(app.link.SetPortBuffers(1, kFrameSize));
    EXPECT_EQ(port.OpenedDevice(), pty);
    app.link.SendCommand(kServedId, CmdReadRegister, name);
    EXPECT_TRUE(app.link.Answered());
    port.Close();

    ASSERT_TRUE(devsim.Stop());
    const std::string read = test::HexLine(BuildFrame(kServedId, CmdReadRegister, name));
    EXPECT_EQ(test::ReadLogLines(logFile.toStdString()), (std::vector<std::string>{read, read}));
}

} // namespace
} // namespace orvix
