// The exchange routines through the real QSerialPort on a pty, against orvix-devsim: the frames
// reach the device byte for byte, and every byte value of an answer comes back unchanged, also
// after the port is closed and reopened around a block read; a reopen follows a stable name to
// wherever it leads at that moment, and opens nothing once the COM1 link has gone or names
// another target.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/link/device_reads.h"
#include "core/link/exchange.h"
#include "core/startup/app.h"

#include "ui/common/qt_message_pump.h"
#include "ui/common/qt_serial_port.h"
#include "ui/common/steady_clock.h"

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
    ASSERT_TRUE(devsim.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--com", "1", "--ids", "1,3", "--name",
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
    ASSERT_TRUE(link.SetPortBuffers(kFrameSize));

    EXPECT_TRUE(link.ProbeDevice(kServedId, CmdProbe));

    EXPECT_FALSE(link.SendCommand(kServedId, CmdReadRegister, ReadRegisterData(reg::RegDevName)));
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], 'S');

    const DataBytes runningSettings{kRunningSettings, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(link.SetPortBuffers(kBlockSize));
    EXPECT_TRUE(link.ReadMemoryBlock(kServedId, CmdReadBlock, runningSettings));
    EXPECT_TRUE(std::equal(running.begin(), running.end(), state.RxBuffer.begin()));
    ASSERT_TRUE(link.SetPortBuffers(kFrameSize));

    // After the reopen: the line still works, and a silent ID ends its probe unanswered.
    EXPECT_FALSE(link.SendCommand(kServedId, CmdReadRegister, ReadRegisterData(reg::RegDevName + 15)));
    EXPECT_TRUE(link.Answered());
    EXPECT_EQ(state.RxBuffer[frame::kRegisterValue], ' ');
    EXPECT_FALSE(link.ProbeDevice(kAbsentId, CmdProbe));

    // Awaits no answer: the frame must still leave before the port closes (the program may end).
    EXPECT_FALSE(link.SendCommand(kServedId, CmdUnconnect));
    port.Close();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(programEnd.Ended());

    ASSERT_TRUE(devsim.Stop());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.filePath("COM1").toStdString())));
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

// The program's link on the real port of `folder`, COM 1 open at 13-byte buffers when it can be.
struct ProgramOnPty {
    explicit ProgramOnPty(const std::string& folder) : port(folder) {
        app.state.select.InitCfg.CommPort = 1;
        app.link.OpenComPort(1);
        if (app.state.link.PortOpenOk) app.link.SetPortBuffers(kFrameSize);
    }
    QtSerialPort port;
    SteadyClock clock;
    test::ScriptedPrompter prompter;
    test::FakeProgramEnd programEnd;
    QtMessagePump pump;
    App app{LinkServices{port, clock, prompter, programEnd, pump}};
};

TEST(LinkEndToEnd, AReopenAfterTheLinkIsGoneOrMovedOpensNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path link = dir.filePath("COM1").toStdString();
    const QString logFile = dir.filePath("frames.log");
    const QString otherLog = dir.filePath("other.log");
    sim::DevsimProcess devsim;
    ASSERT_TRUE(devsim.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", "3", "--log", logFile}))
        << devsim.ErrorOutput().toStdString();

    ProgramOnPty rig(dir.path().toStdString());
    ASSERT_TRUE(rig.port.IsOpen());
    QtSerialPort& port = rig.port;
    App& app = rig.app;
    test::ScriptedPrompter& prompter = rig.prompter;
    const std::string pty = std::filesystem::read_symlink(link).string();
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
    EXPECT_FALSE(rig.programEnd.Ended());

    // A link made again to another device is not followed.
    {
        sim::DevsimProcess other;
        ASSERT_TRUE(other.Start(ORVIX_DEVSIM_PATH, {"--dir", dir.path(), "--ids", "3", "--log", otherLog}))
            << other.ErrorOutput().toStdString();
        ASSERT_NE(std::filesystem::read_symlink(link).string(), pty);
        EXPECT_FALSE(app.link.SetPortBuffers(kFrameSize));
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
    ASSERT_TRUE(app.link.SetPortBuffers(kFrameSize));
    EXPECT_EQ(port.OpenedDevice(), pty);
    app.link.SendCommand(kServedId, CmdReadRegister, name);
    EXPECT_TRUE(app.link.Answered());
    port.Close();

    ASSERT_TRUE(devsim.Stop());
    const std::string read = test::HexLine(BuildFrame(kServedId, CmdReadRegister, name));
    EXPECT_EQ(test::ReadLogLines(logFile.toStdString()), (std::vector<std::string>{read, read}));
}

// The pty a devsim serves, as its COM1 link names it.
std::string PtyOf(const QTemporaryDir& devsimDir) {
    return std::filesystem::read_symlink(devsimDir.filePath("COM1").toStdString()).string();
}

void Repoint(const std::filesystem::path& link, const std::string& target) {
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
}

// COM1 -> a stable name of the adapter -> pty A; the adapter comes back as pty B and the stable
// name leads there. The block read's reopen reaches B; COM1 itself re-pointed opens nothing, even
// to that same pty.
TEST(LinkEndToEnd, AReopenFollowsTheStableNameToWhereItLeadsNow) {
    QTemporaryDir dir, dirA, dirB;
    ASSERT_TRUE(dir.isValid() && dirA.isValid() && dirB.isValid());
    const QString logA = dir.filePath("a.log"), logB = dir.filePath("b.log");
    const QString runningFile = dir.filePath("running.bin");
    const auto running = RunningPattern();
    {
        QFile f(runningFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(running.data()), running.size());
    }
    sim::DevsimProcess a, b;
    ASSERT_TRUE(a.Start(ORVIX_DEVSIM_PATH, {"--dir", dirA.path(), "--ids", "3", "--log", logA}))
        << a.ErrorOutput().toStdString();
    ASSERT_TRUE(
        b.Start(ORVIX_DEVSIM_PATH, {"--dir", dirB.path(), "--ids", "3", "--running", runningFile, "--log", logB}))
        << b.ErrorOutput().toStdString();
    const std::filesystem::path folder = dir.path().toStdString();
    const std::filesystem::path stable = folder / "by-id" / "usb-Orvix_RS485-if00-port0";
    std::filesystem::create_directory(stable.parent_path());
    std::filesystem::create_symlink(PtyOf(dirA), stable);
    std::filesystem::create_symlink(stable, folder / "COM1");

    ProgramOnPty rig(folder.string());
    ASSERT_TRUE(rig.port.IsOpen());
    QtSerialPort& port = rig.port;
    App& app = rig.app;
    EXPECT_EQ(port.OpenedDevice(), stable.string());
    const DataBytes name = ReadRegisterData(reg::RegDevName);
    app.link.SendCommand(kServedId, CmdReadRegister, name);
    EXPECT_TRUE(app.link.Answered());

    // Unplugged and plugged in again: the stable name now leads to B.
    Repoint(stable, PtyOf(dirB));
    ASSERT_TRUE(ReadDeviceImage(app, kServedId));
    EXPECT_TRUE(std::equal(running.begin(), running.end(), app.state.params.DevImage[kServedId].Bytes.begin()));
    EXPECT_EQ(port.OpenedDevice(), stable.string());
    app.link.SendCommand(kServedId, CmdReadRegister, name);
    EXPECT_TRUE(app.link.Answered());

    // COM1 is the user's choice of port: re-pointed, even to the pty it led to, it opens nothing,
    // and the block read drops the device at once.
    Repoint(folder / "COM1", PtyOf(dirB));
    app.state.link.ShowCommErrors = true;
    EXPECT_FALSE(ReadDeviceImage(app, kServedId));
    EXPECT_FALSE(port.IsOpen());
    ASSERT_EQ(rig.prompter.boxes.size(), 1u);
    EXPECT_EQ(rig.prompter.boxes[0].title, kCommFailureTitle);
    EXPECT_TRUE(app.state.devices.DevOffline[kServedId]);
    EXPECT_FALSE(rig.programEnd.Ended());

    ASSERT_TRUE(a.Stop());
    ASSERT_TRUE(b.Stop());
    const std::string read = test::HexLine(BuildFrame(kServedId, CmdReadRegister, name));
    const DataBytes runningSettings{kRunningSettings, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(test::ReadLogLines(logA.toStdString()), std::vector<std::string>{read});
    EXPECT_EQ(test::ReadLogLines(logB.toStdString()),
              (std::vector<std::string>{test::HexLine(BuildFrame(kServedId, CmdReadBlock, runningSettings)), read}));
}

}  // namespace
}  // namespace orvix
