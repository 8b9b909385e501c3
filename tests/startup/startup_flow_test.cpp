// From the splash to the main window and out again, on real windows over the simulated bus: what
// the load asks, finds and sends, and what each way of leaving writes to the port.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/link/speakers_file.h"
#include "core/startup/config_files.h"
#include "core/startup/exit_request.h"
#include "core/startup/main_load.h"
#include "core/startup/resolution.h"

#include "ui/startup/FrmSelect.h"
#include "ui/startup/program.h"

#include "sim/sim_bus.h"
#include "sim/speakers_file_writer.h"
#include "startup/temp_folder.h"
#include "support/fake_platform.h"

namespace orvix {
namespace {

using test::Bytes;
using test::ShownBox;

// Runs the start-up and exit paths of a real Program against the fakes of FakePlatform. A test
// first sets the choice in app.state.select, the files in the temp folder and the scripted
// answers, because the load runs to its end inside one call and takes all of these on its way. It
// then reads the outcome from app.state, the recorded boxes, the recorded writes and the program
// end. Tests that try several cases against one load build a separate Program for each, so that
// state does not carry over.
const Bytes kExitFrame{0xF0, 0xC3, 0x00, 0x8F, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};

// The ID is the third byte: ProbeFrame(4) is F0 C3 04 00, eight zero bytes and F7. That makes 13
// bytes, the same number the load is expected to set as the port's buffer size.
Bytes ProbeFrame(std::uint8_t id) { return Bytes{0xF0, 0xC3, id, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}; }

// Compares everything a box was shown with, but not the answer it got; a test judges the answer by
// what follows from it.
void ExpectBox(const ShownBox& box, const std::string& text, const std::string& title, MsgButtons buttons,
               MsgAnswer defaultButton) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.defaultButton, defaultButton);
}

void ExpectDemoQuestion(const ShownBox& box) {
    ExpectBox(box, kDemoQuestion, "Warning", MsgButtons::YesNo, MsgAnswer::Yes);
    // The literal pins the wording itself; the check against kDemoQuestion alone would still pass
    // if the constant were changed.
    EXPECT_EQ(box.text, "COM not found or Devices unconnected, do you want continue in demo mode?");
}

void ExpectExitQuestion(const ShownBox& box) {
    // The default is No, so an exit test with a used-up script would stay in the program. Each
    // test that wants to leave has to script a Yes.
    ExpectBox(box, "               Are you sure ? ", "Exit", MsgButtons::YesNo, MsgAnswer::No);
}

// The fakes come in as a base class because bases are built before members and destroyed after
// them. The references that Services() hands to program are therefore valid for its whole life.
class StartupFlowTest : public test::TempFolderTest, protected test::FakePlatform {
protected:
    void SetUp() override {
        // The folder is created here, so Dir() is an empty path before this call and AppPath can
        // only be set after it.
        TempFolderTest::SetUp();
        app.state.startup.AppPath = Dir();
    }

    void ChooseSeveral(int commPort) {
        app.state.select.MultiDevice = true;
        // The tests use port 0 for no port chosen and 1 for COM1.
        app.state.select.InitCfg.CommPort = static_cast<std::int16_t>(commPort);
    }
    void ChooseOne(int id, int commPort) {
        app.state.select.MultiDevice = false;
        app.state.select.SelectedId = id;
        app.state.select.InitCfg.CommPort = static_cast<std::int16_t>(commPort);
    }
    // Speakers.cfg listing records 2 and 9 (IDs 2 and 9).
    void ListDemoDevices() {
        std::vector<SpeakerRecord> records(kDevCount);
        records.at(2) = SpeakerRecord{2, {}, 1};
        records.at(9) = SpeakerRecord{9, {}, 1};
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // without the file.
        ASSERT_TRUE(WriteSpeakersCfg(Dir(), records));
    }

    // Step 5 of the start-up: the splash shows the main window.
    void ShowMainWindow() { program.mainWindow.LoadAndShow(program.splash.Label2Progress()); }

    // The writes that reached the line since the last call.
    std::vector<Bytes> TakeWrites() {
        // Starts at the first write not yet handed out. This works because the port's list only
        // grows, and it covers only the fixture's own port, not the ports some tests create for
        // themselves.
        std::vector<Bytes> w(port.Writes().begin() + static_cast<long>(seen_), port.Writes().end());
        seen_ = port.Writes().size();
        return w;
    }

    // LastFound is the index of the last entry, not a count: 1 gives the entries 0 and 1, and -1
    // gives an empty vector.
    std::vector<int> Found() const {
        const DeviceListState& d = app.state.devices;
        return std::vector<int>(d.FoundId.begin(), d.FoundId.begin() + d.LastFound + 1);
    }

    // Has to stay above app and mainWindow, which are references into it and are bound in the
    // order of declaration.
    Program program{Services()};
    App& app = program.app;
    MDIFrmMain& mainWindow = program.mainWindow;

private:
    std::size_t seen_ = 0;
};

TEST(ResolutionRule, OnlyAScreenSmallerBothWaysIsWarnedAbout) {
    struct Case {
        int w, h;
        bool warn;
    };
    // Both sides have to be below 800x600. 1024x480 is low but wide enough and 640x600 is narrow
    // but high enough, so neither warns; 799x599 is one short both ways and does; 800x600 itself
    // is not smaller.
    const Case cases[] = {{1024, 480, false}, {640, 480, true},  {800, 600, false},
                          {799, 599, true},   {640, 600, false}, {1920, 1080, false}};
    for (const Case& c : cases) EXPECT_EQ(NeedsResolutionWarning(c.w, c.h), c.warn) << c.w << "x" << c.h;
}

TEST_F(StartupFlowTest, SplashLoadWarnsOfASmallScreenAndStartsTheTwoSecondTimer) {
    for (const QSize screen : {QSize(1024, 480), QSize(640, 480)}) {
        // The prompter is shared by both passes, so a box left from one would be counted in the
        // other.
        prompter.boxes.clear();
        program.splash.Form_Load(screen);
        if (screen.width() == 640) {
            ASSERT_EQ(prompter.boxes.size(), 1u);
            ExpectBox(prompter.boxes[0], "Minimum display resolution is 800x600", "Warning", MsgButtons::Ok,
                      MsgAnswer::Ok);
        } else {
            EXPECT_TRUE(prompter.boxes.empty());
        }
        EXPECT_FALSE(program.splash.Label1->isVisibleTo(&program.splash));
        EXPECT_FALSE(program.splash.Label2->isVisibleTo(&program.splash));
        // Form_Load replaces the temp folder set in SetUp with the current folder. A test that
        // needs its own files has to set AppPath again afterwards.
        EXPECT_EQ(app.state.startup.AppPath, std::filesystem::current_path());
        EXPECT_TRUE(program.splash.Timer1->isActive());
        EXPECT_EQ(program.splash.Timer1->interval(), 2000);
    }
    EXPECT_FALSE(programEnd.Ended());
}

TEST_F(StartupFlowTest, MainWindowHasItsCaptionMenuAndClientArea) {
    EXPECT_EQ(mainWindow.windowTitle(), QString("Orvix-A Multi Device Remote Control"));
    const QList<QAction*> menus = mainWindow.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QString("File"));
    ASSERT_EQ(mainWindow.mnuFile->actions().size(), 1);
    EXPECT_EQ(mainWindow.mnuFile->actions()[0]->text(), QString("Exit"));
    mainWindow.show();
    // The layout gets its final size from the events that follow show(), so they have to run
    // before the client area is measured.
    QCoreApplication::processEvents();
    // At 15 twips to a pixel, 15240 / 15 = 1016 and 8610 / 15 = 574.
    EXPECT_EQ(mainWindow.MdiArea->size(), QSize(1016, 574));  // 15240 x 8610 twips
}

TEST_F(StartupFlowTest, SeveralDevicesFoundOpenTheMainWindowWithoutAQuestion) {
    bus.AddDevice(3);
    bus.AddDevice(7);
    ChooseSeveral(1);
    std::vector<std::string> progress;
    // The label is hidden again by the time the load returns, so its text can only be sampled from
    // inside, at the moments when the load lets messages run.
    pump.onPump = [&] {
        if (program.splash.Label2->isVisibleTo(&program.splash))
            progress.push_back(program.splash.Label2->text().toStdString());
    };
    ShowMainWindow();

    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Found(), (std::vector<int>{3, 7}));
    EXPECT_FALSE(app.state.link.DemoMode);
    EXPECT_EQ(port.OpenedPort(), 1);
    EXPECT_EQ(port.BufferSize(), 13);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(app.state.startup.FirstLoad);
    // The scan's progress is on the splash while it runs, and gone afterwards.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "0 %");
    EXPECT_FALSE(program.splash.Label2->isVisibleTo(&program.splash));
}

TEST_F(StartupFlowTest, NoBusAndYesGivesTheDemoDevicesOfSpeakersCfg) {
    struct Case {
        const char* what;
        int commPort;
    };
    const Case cases[] = {{"no port chosen", 0}, {"no device answers", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimBus emptyBus;
        // These are declared before the Program that refers to them, so they outlive it in each
        // pass. Only the clock and the pump are shared with the fixture.
        test::FakeSerialPort emptyPort{emptyBus, clock};
        test::ScriptedPrompter answers;
        answers.answers = {MsgAnswer::Yes};
        test::FakeProgramEnd end;
        Program p{LinkServices{emptyPort, clock, answers, end, pump}};
        p.app.state.startup.AppPath = Dir();
        p.app.state.select.MultiDevice = true;
        p.app.state.select.InitCfg.CommPort = static_cast<std::int16_t>(c.commPort);
        ListDemoDevices();

        p.mainWindow.LoadAndShow(p.splash.Label2Progress());

        ASSERT_EQ(answers.boxes.size(), 1u);
        ExpectDemoQuestion(answers.boxes[0]);
        EXPECT_TRUE(p.app.state.link.DemoMode);
        // Two devices, at the indexes 0 and 1.
        EXPECT_EQ(p.app.state.devices.LastFound, 1);
        EXPECT_EQ(p.app.state.devices.FoundId[0], 2);
        EXPECT_EQ(p.app.state.devices.FoundId[1], 9);
        EXPECT_FALSE(end.Ended());
        EXPECT_TRUE(p.mainWindow.isVisible());
        // A port that opened stays open, unused.
        EXPECT_EQ(emptyPort.IsOpen(), c.commPort == 1);
    }
}

TEST_F(StartupFlowTest, DecliningDemoModeEndsTheProgramWithoutTheExitQuestion) {
    ChooseSeveral(0);
    ListDemoDevices();
    prompter.answers = {MsgAnswer::No};
    ShowMainWindow();

    ASSERT_EQ(prompter.boxes.size(), 1u);  // the demo question only
    ExpectDemoQuestion(prompter.boxes[0]);
    EXPECT_TRUE(app.state.startup.QuitNoAsk);
    // Counts the calls instead of asking Ended(), so that ending twice would fail as well.
    EXPECT_EQ(programEnd.calls, 1);
    EXPECT_FALSE(app.state.link.DemoMode);
    // The listed devices are on disk, but declining leaves the found list empty.
    EXPECT_EQ(app.state.devices.LastFound, -1);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(port.Writes().empty());
}

TEST_F(StartupFlowTest, OneDevicePresentIsListedAfterOneProbe) {
    bus.AddDevice(4);
    ChooseOne(4, 1);
    ShowMainWindow();

    EXPECT_TRUE(prompter.boxes.empty());
    // Nothing was taken before, so this is every write since the port was made: one probe for the
    // chosen ID and no scan of the others.
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{ProbeFrame(4)});
    EXPECT_EQ(app.state.devices.SpkRec[4].Id, 4);
    EXPECT_EQ(app.state.devices.SpkRec[4].Present, 1);
    EXPECT_EQ(Found(), std::vector<int>{4});
    EXPECT_TRUE(app.state.link.PortOpenOk);
    EXPECT_FALSE(app.state.link.DemoMode);
    EXPECT_EQ(port.BufferSize(), 13);
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_F(StartupFlowTest, OneDeviceAbsentAsksForDemoModeAfterTheProbeTimeOut) {
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        sim::SimBus otherBus;
        // Device 5 is there so that the bus is not empty: an answer from some other ID must not
        // count as the chosen device.
        otherBus.AddDevice(5);
        test::FakeClock fakeClock;
        test::FakeSerialPort onePort{otherBus, fakeClock};
        test::ScriptedPrompter answers;
        answers.answers = {answer};
        test::FakeProgramEnd end;
        Program p{LinkServices{onePort, fakeClock, answers, end, pump}};
        p.app.state.startup.AppPath = Dir();
        p.app.state.select.SelectedId = 4;
        p.app.state.select.InitCfg.CommPort = 1;
        ListDemoDevices();

        p.mainWindow.LoadAndShow(p.splash.Label2Progress());

        // The fake clock moves only while the port is polled, so this is the time spent waiting
        // for the reply. A single time-out of 0.2 s fits the range; a second probe with its own
        // time-out would bring it to 0.4 s or more.
        const double waited = fakeClock.Now() - test::FakeClock::kStart;
        EXPECT_GE(waited, 0.2);
        EXPECT_LT(waited, 0.3);
        EXPECT_EQ(onePort.Writes(), std::vector<Bytes>{ProbeFrame(4)});
        ASSERT_EQ(answers.boxes.size(), 1u);
        ExpectDemoQuestion(answers.boxes[0]);
        // False although the port did open: the probe is among the writes, and the fake port
        // records none while closed.
        EXPECT_FALSE(p.app.state.link.PortOpenOk);
        if (answer == MsgAnswer::Yes) {
            // The single demo device carries the chosen ID.
            EXPECT_TRUE(p.app.state.link.DemoMode);
            EXPECT_EQ(p.app.state.devices.LastFound, 0);
            EXPECT_EQ(p.app.state.devices.FoundId[0], 4);
            // The first listed record, number 2, is given the ID 4, so in this mode a record's
            // index and its ID can differ.
            EXPECT_EQ(p.app.state.devices.SpkRec[2].Id, 4);
            EXPECT_FALSE(end.Ended());
            EXPECT_TRUE(p.mainWindow.isVisible());
        } else {
            EXPECT_TRUE(end.Ended());
            EXPECT_TRUE(p.app.state.startup.QuitNoAsk);
            EXPECT_FALSE(p.mainWindow.isVisible());
        }
    }
}

TEST_F(StartupFlowTest, OneDeviceWithoutAPortAsksWithoutProbing) {
    ChooseOne(4, 0);
    ListDemoDevices();
    prompter.answers = {MsgAnswer::Yes};
    ShowMainWindow();

    ASSERT_EQ(prompter.boxes.size(), 1u);
    ExpectDemoQuestion(prompter.boxes[0]);
    // With no port there is nothing to probe, and the demo question comes at once.
    EXPECT_TRUE(port.Writes().empty());
    EXPECT_TRUE(app.state.link.DemoMode);
    EXPECT_EQ(Found(), std::vector<int>{4});
}

// The two ways out of the main window: its close and File > Exit.
enum class Way { Close, MenuExit };

// Both ways run their handlers before returning, and the scripted prompter answers without
// waiting, so a test can check the outcome right after this call.
void Leave(MDIFrmMain& w, Way way) {
    if (way == Way::Close)
        w.close();
    else
        w.mnuExit->trigger();
}

class ExitTest : public StartupFlowTest, public ::testing::WithParamInterface<Way> {
protected:
    // A main window over the one device 1.
    void LoadWithDevice() {
        bus.AddDevice(1);
        ChooseOne(1, 1);
        ShowMainWindow();
        ASSERT_TRUE(mainWindow.isVisible());
        // Drops the probe of the load, so that the next TakeWrites returns only what leaving
        // wrote.
        TakeWrites();
    }
};

TEST_P(ExitTest, YesSendsTheExitRequestToIdZeroAndEnds) {
    LoadWithDevice();
    prompter.answers = {MsgAnswer::Yes};
    Leave(mainWindow, GetParam());

    ASSERT_EQ(prompter.boxes.size(), 1u);
    ExpectExitQuestion(prompter.boxes[0]);
    // The request carries ID 0 although the device in use has ID 1.
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{kExitFrame});
    EXPECT_EQ(programEnd.calls, 1);
}

TEST_P(ExitTest, NoSendsNothingAndKeepsTheWindow) {
    LoadWithDevice();
    prompter.answers = {MsgAnswer::No};
    Leave(mainWindow, GetParam());

    ASSERT_EQ(prompter.boxes.size(), 1u);
    ExpectExitQuestion(prompter.boxes[0]);
    EXPECT_TRUE(TakeWrites().empty());
    EXPECT_FALSE(programEnd.Ended());
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_P(ExitTest, InDemoModeYesEndsWithoutWriting) {
    ChooseSeveral(1);  // the port opens, no device answers
    ListDemoDevices();
    // The first Yes accepts demo mode during the load, the second answers the exit question, which
    // is therefore box 1.
    prompter.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ShowMainWindow();
    ASSERT_TRUE(app.state.link.DemoMode);
    // The port has to be open here; otherwise the missing write below could come from a closed
    // port and would prove nothing about demo mode.
    ASSERT_TRUE(port.IsOpen());
    TakeWrites();

    Leave(mainWindow, GetParam());
    ASSERT_EQ(prompter.boxes.size(), 2u);
    ExpectExitQuestion(prompter.boxes[1]);
    EXPECT_TRUE(TakeWrites().empty());
    EXPECT_EQ(programEnd.calls, 1);
}

TEST_P(ExitTest, AReportedWriteFailureKeepsTheProgramRunning) {
    LoadWithDevice();
    app.state.link.ShowCommErrors = true;
    // Set after the load, because the switch fails the very next write and would otherwise hit the
    // probe.
    port.failNextWrite = true;
    // One answer is enough: it goes to the exit question, and the error box that follows gets its
    // default button.
    prompter.answers = {MsgAnswer::Yes};
    Leave(mainWindow, GetParam());

    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].title, "Communication problem");
    EXPECT_FALSE(programEnd.Ended());
    EXPECT_TRUE(mainWindow.isVisible());
}

// The generator names the runs Close and FileExit in place of the indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothWays, ExitTest, ::testing::Values(Way::Close, Way::MenuExit),
                         [](const auto& info) { return info.param == Way::Close ? "Close" : "FileExit"; });

// Presses a button of the connection dialog once its modal loop runs; `meanwhile` runs first.
void PressInSelect(int index, std::function<void()> meanwhile = {}) {
    // Only queues the press, so it has to be called before the step that opens the dialog: that
    // step blocks in the modal loop, which then fires this timer. The lambda copies its arguments
    // because this function has returned by then.
    QTimer::singleShot(0, [index, meanwhile] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<FrmSelect*>(w); dialog && dialog->isVisible()) {
                // Has to come before the click, which may end the dialog and with it the state to
                // be observed.
                if (meanwhile) meanwhile();
                dialog->Command1.at(static_cast<std::size_t>(index))->click();
                return;
            }
        ADD_FAILURE() << "the connection dialog is not shown";
    });
}

TEST_F(StartupFlowTest, TheSequenceRunsFromTheDialogToTheMainWindowAndClosesTheSplash) {
    bus.AddDevice(0);  // the dialog opens on one device, ID 0
    InitCfgRecord init;
    init.CommPort = 1;
    // The file has to exist before the dialog opens, as the port number for the load comes from
    // it.
    ASSERT_EQ(WriteInitCfg(Dir(), init), CfgResult::Ok);
    program.Start();
    app.state.startup.AppPath = Dir();
    ASSERT_TRUE(program.splash.isVisible());

    // Starts as the arrow, so the check for the busy cursor fails if the dialog was never reached.
    Qt::CursorShape whileSelecting = Qt::ArrowCursor;
    PressInSelect(0, [&] { whileSelecting = program.splash.cursor().shape(); });  // ">>"
    // Calls the handler directly instead of waiting two seconds for the timer. It returns once the
    // dialog is answered and the main window is loaded.
    program.splash.Timer1_Timer();

    EXPECT_FALSE(program.splash.Timer1->isActive());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(TakeWrites(), std::vector<Bytes>{ProbeFrame(0)});
    EXPECT_EQ(Found(), std::vector<int>{0});
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(program.splash.isVisible());
    EXPECT_EQ(whileSelecting, Qt::BusyCursor);
    EXPECT_EQ(program.splash.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StartupFlowTest, QuittingInTheDialogStopsTheSequenceThere) {
    program.Start();
    app.state.startup.AppPath = Dir();
    prompter.answers = {MsgAnswer::Yes};

    PressInSelect(1);  // "Exit", then Yes
    program.splash.Timer1_Timer();

    EXPECT_TRUE(programEnd.Ended());
    // The port was never opened, so the sequence ended before the load got to it.
    EXPECT_EQ(port.OpenCount(), 0);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_FALSE(app.state.startup.FirstLoad);
}

}  // namespace
}  // namespace orvix
