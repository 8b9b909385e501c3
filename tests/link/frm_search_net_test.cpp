// The device list on the simulated bus: the name pass's requests and row texts, a silent device,
// the opening of a device (reconnection, presence check, window table, setup read, the window),
// every way an opening fails, and the list's refusal to close.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/link/FrmSearchNet.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "link/link_rig.h"
#include "support/bus_requests.h"
#include "support/fake_await_hook.h"
#include "support/grid_clicks.h"

namespace orvix {
namespace {

using test::Frames;

const char* const kTimeOutText = "Time-Out: Communication problem with device ID:";

using test::ImageRead;
using test::NameReads;
using test::Probe;

void Append(Frames& to, const Frames& more) { to.insert(to.end(), more.begin(), more.end()); }

// The window table's slots and count, to compare before and after a refused opening.
struct TableShot {
    std::array<WinTabEntry, kWindowCount> tab;
    int openWindows;
    bool operator==(const TableShot& o) const {
        for (std::size_t w = 0; w < tab.size(); ++w)
            if (tab[w].InUse != o.tab[w].InUse || tab[w].DevSlot != o.tab[w].DevSlot) return false;
        return openWindows == o.openWindows;
    }
};

class FrmSearchNetTest : public ::testing::Test {
protected:
    App& app() { return rig.app; }
    DeviceListState& devices() { return rig.app.state.devices; }
    WindowTable& table() { return rig.app.state.windows; }

    // A device on the bus with its 16-byte name and a running memory of its own.
    sim::SimDevice& AddDevice(int id, const std::string& name) {
        sim::SimDevice& d = rig.bus.AddDevice(static_cast<std::uint8_t>(id));
        for (std::size_t c = 0; c < name.size() && c < 16; ++c)
            d.memory.at(reg::RegDevName + c) = static_cast<std::uint8_t>(name[c]);
        for (std::size_t i = 0; i < d.running.size(); ++i) d.running[i] = static_cast<std::uint8_t>(i * 7 + id);
        return d;
    }

    // The list as the bus scan leaves it: one row per ID, every device offline until read.
    void List(const std::vector<int>& ids) {
        devices().LastFound = static_cast<int>(ids.size()) - 1;
        for (std::size_t r = 0; r < ids.size(); ++r) {
            devices().FoundId.at(r) = ids[r];
            devices().SpkRec.at(static_cast<std::size_t>(ids[r])) =
                SpeakerRecord{static_cast<std::int16_t>(ids[r]), {}, 1};
        }
        devices().DevOffline.fill(true);
    }

    // Loads the list (shown, so that rows can be clicked) and runs the name pass.
    void LoadAndReadNames() {
        Load();
        frm.Timer1_Timer();
    }
    void Load() {
        frm.Form_Load();
        frm.show();
    }

    std::string RowText(int r) const {
        const QTableWidgetItem* item = frm.MSFlexGrid1->item(r, 0);
        return item ? item->text().toStdString() : std::string("<no item>");
    }

    void DoubleClickRow(int r) {
        ASSERT_NE(frm.MSFlexGrid1->item(r, 0), nullptr);
        test::DoubleClickRow(*frm.MSFlexGrid1, r);
    }

    Frames FramesSince(std::size_t from) const {
        return Frames(rig.Frames().begin() + static_cast<std::ptrdiff_t>(from), rig.Frames().end());
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> t;
        for (const auto& b : rig.prompter.boxes) t.push_back(b.text);
        return t;
    }

    TableShot Shot() { return TableShot{table().WinTab, table().OpenWindows}; }

    // The list's idle look after an opening that opened nothing.
    void ExpectIdleLook() {
        EXPECT_TRUE(frm.Label2->isHidden());
        EXPECT_EQ(frm.cursor().shape(), Qt::ArrowCursor);
    }

    test::LinkRig rig;
    std::vector<int> pauses;
    std::vector<std::size_t> framesAtPause;  // requests sent when each pause began
    QMdiArea area;
    ControlWindows windows{rig.app, &area};
    FrmSearchNet frm{rig.app, &windows, [this](int ms) {
                         pauses.push_back(ms);
                         framesAtPause.push_back(rig.Frames().size());
                     }};
};

// ---- The name pass ----

TEST_F(FrmSearchNetTest, LoadPreparesOneEmptyRowPerDeviceAndTheTimer) {
    List({1, 5, 7});
    table().OpenWindows = 4;
    Load();
    EXPECT_EQ(frm.windowTitle().toStdString(), " List ID");
    EXPECT_EQ(frm.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(frm.MSFlexGrid1->columnCount(), 1);
    EXPECT_EQ(frm.MSFlexGrid1->toolTip().toStdString(), "Double Click to edit parameters");
    EXPECT_TRUE(frm.Label2->isHidden());
    EXPECT_FALSE(frm.Label1->isHidden());
    EXPECT_EQ(frm.Label2->text().toStdString(), "Please wait, Loading controls ......");
    EXPECT_TRUE(frm.Timer1->isActive());
    EXPECT_EQ(frm.Timer1->interval(), 1000);
    EXPECT_EQ(table().OpenWindows, -1);
    EXPECT_EQ(devices().GridRow[5], 1);
    EXPECT_EQ(devices().GridRow[7], 2);
    EXPECT_TRUE(rig.Frames().empty());
}

TEST_F(FrmSearchNetTest, NamePassReadsEachNameAndImageAndFillsTheRows) {
    // 0xE9 and 0x80 are single bytes on the wire and show as their Windows-1252 characters.
    AddDevice(1, "Front left      ");
    AddDevice(5, std::string("Caf\xE9 \x80 stage    "));
    AddDevice(7, "Sub             ");
    List({1, 5, 7});
    LoadAndReadNames();

    Frames expected;
    for (int id : {1, 5, 7}) {
        Append(expected, NameReads(id));
        expected.push_back(ImageRead(id));
    }
    EXPECT_EQ(rig.Frames(), expected);
    EXPECT_EQ(RowText(0), "Front left        ID:1");
    EXPECT_EQ(RowText(1), "Caf\u00e9 \u20ac stage      ID:5");
    EXPECT_EQ(RowText(2), "Sub               ID:7");
    EXPECT_EQ(devices().DevName[5], std::string("Caf\xE9 \x80 stage    "));
    for (int id : {1, 5, 7}) {
        EXPECT_FALSE(devices().DevOffline[id]) << id;
        EXPECT_EQ(app().state.params.DevImage[id].ParamImage(431), rig.bus.Find(id)->running[431]) << id;
    }
    // Each device's 16 name reads and its image read, then the pause: the last device's too.
    EXPECT_EQ(pauses, (std::vector<int>{50, 50, 50}));
    EXPECT_EQ(framesAtPause, (std::vector<std::size_t>{17, 34, 51}));
    EXPECT_TRUE(frm.Label1->isHidden());
    EXPECT_FALSE(frm.Timer1->isActive());
    EXPECT_EQ(rig.port.BufferSize(), kFrameSize);
    EXPECT_TRUE(rig.prompter.boxes.empty());
}

TEST_F(FrmSearchNetTest, DemoRowsShowTheDemoNameWithoutTraffic) {
    app().state.link.DemoMode = true;
    List({2, 9});
    LoadAndReadNames();
    EXPECT_TRUE(rig.Frames().empty());
    EXPECT_EQ(RowText(0), "  Device Demo     ID:2");
    EXPECT_EQ(RowText(1), "  Device Demo     ID:9");
    EXPECT_FALSE(devices().DevOffline[9]);
    EXPECT_TRUE(frm.Label1->isHidden());
}

// A device that stops answering, before any window (silent) or after one (reported): its row
// shows it unconnected instead of stale bytes, nothing more is asked of it, and the pass goes on.
TEST_F(FrmSearchNetTest, SilentDeviceGetsTheUnconnectedRowAndThePassGoesOn) {
    struct Case {
        bool showCommErrors;
        std::vector<std::string> boxes;
    };
    // clang-format off
    const Case cases[] = {
        {false, {}},
        {true, {kCommFailureText}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showCommErrors ? "reported" : "silent");
        test::LinkRig local;
        local.app.state.link.ShowCommErrors = c.showCommErrors;
        sim::SimBus& bus = local.bus;
        for (int id : {1, 5, 7}) {
            sim::SimDevice& d = bus.AddDevice(static_cast<std::uint8_t>(id));
            for (int k = 0; k < 16; ++k) d.memory.at(reg::RegDevName + k) = static_cast<std::uint8_t>('A' + id);
        }
        DeviceListState& dev = local.app.state.devices;
        dev.LastFound = 2;
        dev.FoundId[0] = 1;
        dev.FoundId[1] = 5;
        dev.FoundId[2] = 7;
        dev.DevOffline.fill(true);
        std::vector<int> localPauses;
        FrmSearchNet list(local.app, nullptr, [&](int ms) { localPauses.push_back(ms); });
        list.Form_Load();
        // Device 5 answers its first three name reads, then none of the five writes of the fourth.
        const int fourthNameReadOf5 = 16 + 1 + 3;
        local.hooked.beforeWrite = [&](int writes) {
            if (writes == fourthNameReadOf5) bus.DropNextAnswers(5);
        };
        list.Timer1_Timer();

        Frames expected = NameReads(1);
        expected.push_back(ImageRead(1));
        const Frames five = NameReads(5);
        expected.insert(expected.end(), five.begin(), five.begin() + 3);
        for (int k = 0; k < 5; ++k) expected.push_back(five[3]);  // written five times, then given up
        Append(expected, NameReads(7));
        expected.push_back(ImageRead(7));
        EXPECT_EQ(bus.FrameLog(), expected);

        EXPECT_EQ(list.MSFlexGrid1->item(1, 0)->text().toStdString(), " Unconnected      ID:5");
        EXPECT_EQ(list.MSFlexGrid1->item(2, 0)->text().toStdString(), std::string(16, 'H') + "  ID:7");
        EXPECT_TRUE(dev.DevOffline[5]);
        EXPECT_FALSE(dev.DevOffline[7]);
        std::vector<std::string> boxes;
        for (const auto& b : local.prompter.boxes) boxes.push_back(b.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(localPauses.size(), 3u);  // after each device, the dropped one too
        EXPECT_TRUE(list.Label1->isHidden());
        EXPECT_FALSE(list.Timer1->isActive());
        EXPECT_FALSE(local.programEnd.Ended());
    }
}

TEST_F(FrmSearchNetTest, FailureBeforeTheFirstPassWritesTheDevicesOwnRow) {
    AddDevice(3, "Three           ");
    List({3, 8});  // 8 is not on the bus
    Load();
    app().state.link.ShowCommErrors = true;
    EXPECT_TRUE(app().link.SendCommand(8, CmdReadRegister, ReadRegisterData(reg::RegFlags)));
    EXPECT_EQ(RowText(0), "");
    EXPECT_EQ(RowText(1), " Unconnected      ID:8");
}

TEST_F(FrmSearchNetTest, TimerTickDuringAnExchangeSendsNothing) {
    AddDevice(4, "Four            ");
    List({4});
    Load();
    app().state.link.ExchangeInProgress = true;
    frm.Timer1_Timer();
    EXPECT_TRUE(rig.Frames().empty());
    EXPECT_TRUE(frm.Timer1->isActive());
    app().state.link.ExchangeInProgress = false;
    frm.Timer1_Timer();
    EXPECT_EQ(RowText(0), "Four              ID:4");
}

// ---- Opening a device ----

TEST_F(FrmSearchNetTest, FirstOpeningChecksPresenceReadsTheSetupAndShowsTheWindow) {
    AddDevice(6, "Six             ");
    List({6});
    LoadAndReadNames();
    const std::size_t before = rig.Frames().size();

    DoubleClickRow(0);

    const Frames sent = FramesSince(before);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), Probe(6));  // the presence check
    EXPECT_EQ(sent.at(1), BuildFrame(6, CmdReadRegister, ReadRegisterData(reg::RegFlags)));
    EXPECT_EQ(sent.size(), 1u + 32u);  // no stored preset: 32 register reads
    EXPECT_TRUE(devices().DevChecked[6]);
    EXPECT_TRUE(table().WinTab[0].InUse);
    EXPECT_EQ(table().WinTab[0].DevSlot, 6);
    EXPECT_EQ(table().NewWindowIndex, 0);
    EXPECT_EQ(table().OpenWindows, 0);
    ASSERT_NE(windows.CtrlWin(0), nullptr);
    EXPECT_TRUE(windows.CtrlWin(0)->IsLoaded());
    ExpectIdleLook();
    EXPECT_TRUE(rig.prompter.boxes.empty());
}

TEST_F(FrmSearchNetTest, LaterOpeningsSkipThePresenceCheck) {
    AddDevice(6, "Six             ");
    List({6});
    LoadAndReadNames();
    devices().DevChecked[6] = true;
    const std::size_t before = rig.Frames().size();
    DoubleClickRow(0);
    const Frames sent = FramesSince(before);
    ASSERT_EQ(sent.size(), 32u);
    EXPECT_EQ(sent.front(), BuildFrame(6, CmdReadRegister, ReadRegisterData(reg::RegFlags)));
}

// The slot is taken before the setup is read, and the setup is read for the row's device.
TEST_F(FrmSearchNetTest, SlotIsReservedWhileTheSetupIsRead) {
    AddDevice(2, "Two             ");
    List({2});
    LoadAndReadNames();
    devices().DevChecked[2] = true;
    table().WinTab[0].InUse = true;  // slot 0 taken by another window
    table().WinTab[0].DevSlot = 9;
    table().OpenWindows = 0;
    bool reservedDuringRead = false;
    rig.hooked.beforeWrite = [&](int) {
        reservedDuringRead = table().WinTab[1].InUse && table().WinTab[1].DevSlot == 2 &&
                             table().WinTab[1].WinIndex == 1 && table().NewWindowIndex == 1 &&
                             table().OpenWindows == 1 && !frm.Label2->isHidden() &&
                             frm.cursor().shape() == Qt::BusyCursor;
    };
    DoubleClickRow(0);
    EXPECT_TRUE(reservedDuringRead);
}

TEST_F(FrmSearchNetTest, ClosedSlotIsReusedByTheNextOpening) {
    AddDevice(1, "One             ");
    AddDevice(2, "Two             ");
    AddDevice(3, "Three           ");
    List({1, 2, 3});
    LoadAndReadNames();
    devices().DevChecked.fill(true);
    DoubleClickRow(0);
    DoubleClickRow(1);
    ASSERT_NE(windows.CtrlWin(1), nullptr);
    ASSERT_EQ(table().OpenWindows, 1);
    windows.CtrlWin(0)->UnloadWithoutQuestion();  // the first window goes
    ASSERT_FALSE(table().WinTab[0].InUse);

    DoubleClickRow(2);
    EXPECT_EQ(table().WinTab[0].DevSlot, 3);
    EXPECT_TRUE(table().WinTab[0].InUse);
    EXPECT_EQ(table().OpenWindows, 1);
}

// With a single demo device the listed record is not the one at the device's ID: the window still
// belongs to the row's device.
TEST_F(FrmSearchNetTest, SingleDemoDeviceOpensForItsOwnId) {
    app().state.link.DemoMode = true;
    devices().SpkRec[2] = SpeakerRecord{4, {}, 1};  // the listed record carries SelectedId 4
    devices().SpkRec[4] = SpeakerRecord{0, {}, 0};
    devices().LastFound = 0;
    devices().FoundId[0] = 4;
    LoadAndReadNames();
    DoubleClickRow(0);
    EXPECT_TRUE(table().WinTab[0].InUse);
    EXPECT_EQ(table().WinTab[0].DevSlot, 4);
    EXPECT_EQ(app().state.params.DevRec[4].CurrentPresetName, "Factory Preset");
    EXPECT_TRUE(rig.Frames().empty());
}

// A demo device that was unconnected has no port to probe: it reconnects at once and opens.
TEST_F(FrmSearchNetTest, UnconnectedDemoDeviceReconnects) {
    app().state.link.DemoMode = true;
    List({2});
    LoadAndReadNames();
    devices().DevOffline[2] = true;
    rig.prompter.answers = {MsgAnswer::Yes};
    DoubleClickRow(0);
    ASSERT_EQ(rig.prompter.boxes.size(), 1u);
    EXPECT_EQ(rig.prompter.boxes[0].title, "Connect device");
    EXPECT_FALSE(devices().DevOffline[2]);
    EXPECT_EQ(devices().SpkRec[2].Present, 1);
    EXPECT_TRUE(table().WinTab[0].InUse);
    EXPECT_TRUE(rig.Frames().empty());
}

TEST_F(FrmSearchNetTest, RefusalsLeaveTheWindowTableAsItWas) {
    AddDevice(5, "Five            ");
    List({5});
    LoadAndReadNames();
    devices().DevChecked[5] = true;
    struct Case {
        const char* name;
        int openWindows;    // before the double click
        int slotOfDevice5;  // -1: device 5 has no window
        int expectedOpen;   // after
        const char* text;
        const char* title;
    };
    // clang-format off
    const Case cases[] = {
        // Eleven windows: the twelfth is refused, the count stays capped at 10.
        {"twelfth window", 10, -1, 10, "Out of memory: max number of window open is 32", "Out of memory"},
        {"already open", 2, 1, 2, "The window is already open", "Speakers Edit"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int w = 0; w < kWindowCount; ++w) {
            table().WinTab[w] = WinTabEntry{w <= c.openWindows, 20 + w, w};
        }
        if (c.slotOfDevice5 >= 0) table().WinTab[c.slotOfDevice5].DevSlot = 5;
        table().OpenWindows = c.openWindows;
        const TableShot before = Shot();
        const std::size_t frames = rig.Frames().size();
        rig.prompter.boxes.clear();

        DoubleClickRow(0);

        ASSERT_EQ(rig.prompter.boxes.size(), 1u);
        EXPECT_EQ(rig.prompter.boxes[0].text, c.text);
        EXPECT_EQ(rig.prompter.boxes[0].title, c.title);
        EXPECT_EQ(rig.prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(table().OpenWindows, c.expectedOpen);
        EXPECT_TRUE(Shot() == before);
        EXPECT_EQ(rig.Frames().size(), frames);
        ExpectIdleLook();
    }
}

// ---- Reconnecting a dropped device ----

TEST_F(FrmSearchNetTest, ReconnectionAskedForADroppedDevice) {
    sim::SimDevice& d = AddDevice(5, "Old name        ");
    List({5});
    LoadAndReadNames();
    devices().DevChecked[5] = true;
    devices().DevOffline[5] = true;
    frm.SetRowText(0, UnconnectedRowText(5));

    // No: nothing happens.
    rig.prompter.answers = {MsgAnswer::No};
    const std::size_t before = rig.Frames().size();
    DoubleClickRow(0);
    ASSERT_EQ(rig.prompter.boxes.size(), 1u);
    EXPECT_EQ(rig.prompter.boxes[0].text, "Do you want connect this device, are you sure ? ");
    EXPECT_EQ(rig.prompter.boxes[0].title, "Connect device");
    EXPECT_EQ(rig.prompter.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(rig.prompter.boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(rig.Frames().size(), before);
    EXPECT_FALSE(table().WinTab[0].InUse);

    // Yes with the device answering: the port is reopened, the row and image read again, the
    // window opens.
    for (int c = 0; c < 16; ++c) d.memory.at(reg::RegDevName + c) = static_cast<std::uint8_t>("New name        "[c]);
    d.running[10] = 0xAB;
    rig.prompter.answers = {MsgAnswer::Yes};
    const int opens = rig.port.OpenCount();
    DoubleClickRow(0);
    Frames expected{Probe(5)};
    Append(expected, NameReads(5));
    expected.push_back(ImageRead(5));
    const Frames sent = FramesSince(before);
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(Frames(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(sent.size(), expected.size() + 32u);   // then the setup read
    EXPECT_EQ(rig.port.OpenCount(), opens + 2 + 2);  // the reconnect's two openings, the dump's two
    EXPECT_EQ(RowText(0), "New name          ID:5");
    EXPECT_FALSE(devices().DevOffline[5]);
    EXPECT_EQ(devices().SpkRec[5].Present, 1);
    EXPECT_EQ(app().state.params.DevImage[5].ParamImage(10), 0xAB);
    EXPECT_TRUE(table().WinTab[0].InUse);
    EXPECT_NE(windows.CtrlWin(0), nullptr);
}

TEST_F(FrmSearchNetTest, ReconnectionWithoutAnAnswerShowsDeviceUnconnected) {
    List({5});  // nothing on the bus
    Load();
    rig.prompter.answers = {MsgAnswer::Yes};
    // A tick while the probe lets timers run must not send anything.
    rig.pump.onPump = [&] { frm.Timer1_Timer(); };
    DoubleClickRow(0);
    rig.pump.onPump = nullptr;
    EXPECT_EQ(rig.Frames(), Frames{Probe(5)});
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Do you want connect this device, are you sure ? ", "Device unconnected"}));
    EXPECT_EQ(rig.prompter.boxes[1].title, "Communication problem");
    EXPECT_EQ(devices().SpkRec[5].Present, 0);
    EXPECT_TRUE(frm.Timer1->isActive());
    EXPECT_EQ(table().OpenWindows, -1);
    ExpectIdleLook();
}

// ---- Failed presence checks and setup reads ----

TEST_F(FrmSearchNetTest, FailedPresenceCheckOpensNothingAndChecksAgainNextTime) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> boxes;
        std::size_t writes;
    };
    // clang-format off
    const Case cases[] = {
        {"time-out", [this] { rig.bus.DropNextAnswers(2); },
         {std::string(kTimeOutText) + "5"}, 2},
        {"wrong answer", [this] { rig.bus.WrongProbeByteNext(1); }, {"Device unconnected"}, 1},
        {"port error", [this] { rig.port.failNextWrite = true; }, {}, 0},
    };
    // clang-format on
    AddDevice(5, "Five            ");
    List({5});
    LoadAndReadNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.prompter.boxes.clear();
        const std::size_t before = rig.Frames().size();
        c.arrange();
        DoubleClickRow(0);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(FramesSince(before), Frames(c.writes, Probe(5)));
        EXPECT_FALSE(devices().DevChecked[5]);
        EXPECT_EQ(table().OpenWindows, -1);
        EXPECT_FALSE(table().WinTab[0].InUse);
        EXPECT_EQ(windows.CtrlWin(0), nullptr);
        ExpectIdleLook();
    }
    // The device answers again: the next double click checks once more and opens.
    rig.prompter.boxes.clear();
    const std::size_t before = rig.Frames().size();
    DoubleClickRow(0);
    EXPECT_EQ(FramesSince(before).front(), Probe(5));
    EXPECT_TRUE(table().WinTab[0].InUse);
}

// The device answers the presence check, then not its setup read: the slot is given back, the
// device is marked unconnected, and exactly one message says so.
TEST_F(FrmSearchNetTest, FailedSetupReadReleasesTheSlotAndMarksTheDevice) {
    struct Case {
        bool showCommErrors;
        std::string box;
    };
    // clang-format off
    const Case cases[] = {
        {false, "Device unconnected"},
        {true, kCommFailureText},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showCommErrors ? "reported" : "silent");
        test::LinkRig local;
        QMdiArea localArea;
        ControlWindows localWindows{local.app, &localArea};
        FrmSearchNet list(local.app, &localWindows, [](int) {});
        local.bus.AddDevice(5);
        DeviceListState& dev = local.app.state.devices;
        dev.LastFound = 0;
        dev.FoundId[0] = 5;
        list.Form_Load();
        list.show();
        list.Timer1_Timer();
        local.app.state.link.ShowCommErrors = c.showCommErrors;
        // Silence the bus from the fourth register read of the setup on.
        const int checkWrite = local.port.WriteCount();
        local.hooked.beforeWrite = [&](int writes) {
            if (writes == checkWrite + 1 + 3) local.bus.DropNextAnswers(1000);
        };
        test::DoubleClickRow(*list.MSFlexGrid1, 0);

        std::vector<std::string> boxes;
        for (const auto& b : local.prompter.boxes) boxes.push_back(b.text);
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(local.prompter.boxes.at(0).title, "Communication problem");
        EXPECT_FALSE(local.app.state.windows.WinTab[0].InUse);
        EXPECT_EQ(local.app.state.windows.OpenWindows, -1);
        EXPECT_EQ(localWindows.CtrlWin(0), nullptr);
        EXPECT_TRUE(dev.DevOffline[5]);
        EXPECT_EQ(list.MSFlexGrid1->item(0, 0)->text().toStdString(), " Unconnected      ID:5");
        EXPECT_TRUE(list.Label2->isHidden());
        EXPECT_EQ(list.cursor().shape(), Qt::ArrowCursor);
    }
}

// ---- The window built during the setup reads ----

// The control windows hosted in `area`, shown or not.
std::vector<FrmCtrl*> HostedWindows(QMdiArea& area) {
    const QList<FrmCtrl*> found = area.findChildren<FrmCtrl*>();
    return std::vector<FrmCtrl*>(found.begin(), found.end());
}

// The window is built a part per wait while the registers are read, not after the last reply, and
// it is the window the slot then shows. A part is at most one tab page per wait.
TEST_F(FrmSearchNetTest, WindowIsBuiltDuringTheSetupReadsAndThenShown) {
    area.show();  // as the main window's area is: a window added to it stays hidden until shown
    AddDevice(6, "Six             ");
    List({6});
    LoadAndReadNames();
    std::vector<int> tabsAtWrite;  // the built window's tab pages at each write; -1: none yet
    QPointer<FrmCtrl> built;
    bool inSlotBeforeShown = false;
    rig.hooked.beforeWrite = [&](int) {
        const std::vector<FrmCtrl*> hosted = HostedWindows(area);
        if (hosted.size() == 1 && hosted.front()->SSTab1) {
            built = hosted.front();
            ASSERT_NE(built->SubWindow(), nullptr);
            EXPECT_TRUE(built->SubWindow()->isHidden());
            EXPECT_FALSE(built->IsLoaded());
        }
        tabsAtWrite.push_back(built ? built->SSTab1->count() : -1);
        inSlotBeforeShown = inSlotBeforeShown || windows.CtrlWin(0) != nullptr;
    };

    DoubleClickRow(0);

    ASSERT_EQ(tabsAtWrite.size(), 1u + 32u);  // the presence check and the register reads
    EXPECT_EQ(tabsAtWrite.at(0), -1);         // nothing is built for a check that may refuse
    EXPECT_EQ(tabsAtWrite.back(), ctrl::kTabCount);
    for (std::size_t i = 1; i < tabsAtWrite.size(); ++i)
        EXPECT_LE(tabsAtWrite[i] - std::max(tabsAtWrite[i - 1], 0), 1) << "write " << i;
    EXPECT_FALSE(inSlotBeforeShown);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(windows.CtrlWin(0), built.data());
    EXPECT_TRUE(built->IsLoaded());
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(built->SSTab1->currentIndex(), ctrl::kTabOverview);
    EXPECT_EQ(HostedWindows(area).size(), 1u);
}

// A setup read that fails throws the window built meanwhile away: nothing is left hosted, the
// slot is free, and the next opening builds and shows a window of its own.
TEST_F(FrmSearchNetTest, FailedSetupReadLeavesNoBuiltWindowAndAFreeSlot) {
    AddDevice(5, "Five            ");
    List({5});
    LoadAndReadNames();
    devices().DevChecked[5] = true;
    QPointer<FrmCtrl> built;
    const int firstWrite = rig.port.WriteCount();
    rig.hooked.beforeWrite = [&](int writes) {
        const std::vector<FrmCtrl*> hosted = HostedWindows(area);
        if (!hosted.empty()) built = hosted.front();
        if (writes == firstWrite + 6) rig.bus.DropNextAnswers(1000);
    };
    DoubleClickRow(0);
    ASSERT_NE(built, nullptr);  // the reads got far enough to build a part
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Device unconnected"});
    EXPECT_FALSE(table().WinTab[0].InUse);
    EXPECT_EQ(table().OpenWindows, -1);
    EXPECT_EQ(windows.CtrlWin(0), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(built, nullptr);
    EXPECT_TRUE(HostedWindows(area).empty());
    EXPECT_TRUE(area.subWindowList().isEmpty());

    // The device answers again and is reconnected: the new opening ends with one shown window.
    rig.hooked.beforeWrite = nullptr;
    rig.bus.DropNextAnswers(0);
    rig.prompter.answers.push_back(MsgAnswer::Yes);
    DoubleClickRow(0);
    ASSERT_NE(windows.CtrlWin(0), nullptr);
    EXPECT_TRUE(windows.CtrlWin(0)->IsLoaded());
    EXPECT_EQ(HostedWindows(area).size(), 1u);
}

// ---- The opening as one procedure of the device list, on a host that records ----

// The list window as the opening writes it.
struct RecordingWindow : DeviceListWindow {
    void SetRowText(int row, const std::string& text) override { rows.emplace_back(row, text); }
    void HideLoadingLabel() override { loading = false; }
    void ReturnFocus() override {}
    void RepaintGrid() override {}
    void ShowLoadingLabel() override { loading = true; }
    void SetBusyPointer(bool on) override { busy = on; }
    std::vector<std::pair<int, std::string>> rows;
    bool loading = false;
    bool busy = false;
};

// Control windows that record what the opening asks of them; the build is a hook that counts
// its runs and the request each one waits for.
struct RecordingHost : ControlWindowHost {
    explicit RecordingHost(const test::LinkRig& r) : rig(r) {}
    AwaitHook* BuildDuringReads(WindowIndex w) override {
        calls.push_back("build " + std::to_string(w));
        build.onRun = [this] { framesAtRuns.push_back(rig.Frames().size()); };
        return &build;
    }
    void DropBuild() override { calls.push_back("drop"); }
    bool ShowReserved(WindowIndex w) override {
        calls.push_back("show " + std::to_string(w));
        return shows;
    }
    void CloseWindowOfDevice(DevSlot id) override { closed.push_back(id); }

    const test::LinkRig& rig;
    test::FakeAwaitHook build;
    bool shows = true;
    std::vector<std::string> calls;
    std::vector<std::size_t> framesAtRuns;  // requests on the line when the build ran
    std::vector<int> closed;
};

class DeviceOpeningTest : public ::testing::Test {
protected:
    DeviceOpeningTest() {
        rig.bus.AddDevice(5);
        rig.bus.AddDevice(7);
        DeviceListState& dev = rig.app.state.devices;
        dev.LastFound = 1;
        dev.FoundId[0] = 7;
        dev.FoundId[1] = 5;
        // Both images read, as the name pass leaves them.
        dev.DevImageRead[5] = true;
        dev.DevImageRead[7] = true;
        list.Load();
        rig.app.link.SetFailureSink(&list);
    }

    test::LinkRig rig;
    RecordingWindow window;
    RecordingHost host{rig};
    DeviceList list{rig.app, window, [](int) {}, &host};
};

// One call runs the whole opening: the presence check, the slot, the setup reads with the host's
// build in each of their waits (and in no other), the window shown; a window the host cannot show,
// or a setup read that fails, drops the build and gives the slot back.
TEST_F(DeviceOpeningTest, OneCallChecksReadsWhileBuildingAndShows) {
    struct Case {
        const char* what;
        bool shows;
        bool readsFail;
        std::vector<std::string> calls;
        bool opened;
    };
    // clang-format off
    const Case cases[] = {
        {"shown", true, false, {"build 0", "show 0"}, true},
        {"not shown", false, false, {"build 0", "show 0", "drop"}, false},
        {"reads fail", true, true, {"build 0", "drop"}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LinkRig& r = rig;
        WindowTable& t = r.app.state.windows;
        t = WindowTable{};
        list.Load();
        r.app.state.devices.DevChecked[5] = false;
        r.app.state.devices.DevOffline[5] = false;
        r.bus.DropNextAnswers(0);
        host.calls.clear();
        host.framesAtRuns.clear();
        host.shows = c.shows;
        const std::size_t start = r.Frames().size();
        r.hooked.beforeWrite = [&](int) {
            if (c.readsFail && r.Frames().size() == start + 4) r.bus.DropNextAnswers(1000);
        };

        EXPECT_EQ(list.OpenDevice(1), c.opened);

        EXPECT_EQ(host.calls, c.calls);
        ASSERT_GE(r.Frames().size(), start + 2);
        EXPECT_EQ(r.Frames().at(start), Probe(5));  // the presence check, which builds nothing
        std::vector<std::size_t> expectedRuns;
        for (std::size_t n = start + 2; n <= r.Frames().size(); ++n) expectedRuns.push_back(n);
        if (c.readsFail) {
            ASSERT_FALSE(host.framesAtRuns.empty());
            EXPECT_EQ(host.framesAtRuns.front(), start + 2);
        } else {
            EXPECT_EQ(host.framesAtRuns, expectedRuns);  // one run per setup request
        }
        EXPECT_EQ(t.WinTab[0].InUse, c.opened);
        EXPECT_EQ(t.OpenWindows, c.opened ? 0 : -1);
        EXPECT_FALSE(window.busy);
        EXPECT_EQ(window.loading, c.opened);  // a shown window's load hides the label
        r.hooked.beforeWrite = nullptr;

        // Whatever follows the opening builds nothing.
        const std::size_t runs = host.framesAtRuns.size();
        r.bus.DropNextAnswers(0);
        r.app.link.SendCommand(7, CmdReadRegister, ReadRegisterData(reg::RegFlags));
        EXPECT_EQ(host.framesAtRuns.size(), runs);
    }
}

// A refused opening asks nothing of the host.
TEST_F(DeviceOpeningTest, RefusedOpeningLeavesTheHostAlone) {
    rig.app.state.devices.DevChecked[5] = true;
    rig.app.state.windows.WinTab[3] = WinTabEntry{true, 5, 3};
    rig.app.state.windows.OpenWindows = 0;
    EXPECT_FALSE(list.OpenDevice(1));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(window.loading);
    EXPECT_FALSE(window.busy);
}

// A reported failure while an opening holds a reserved slot must not close anything for that
// slot: the opening gives the slot back itself.
TEST_F(DeviceOpeningTest, ReservedSlotIsNotClosedByAReportedFailure) {
    DeviceListState& dev = rig.app.state.devices;
    dev.DevChecked[5] = true;
    rig.app.state.link.ShowCommErrors = true;

    // The window of device 7 is loaded in slot 0; device 5's setup read fails.
    rig.app.state.windows.WinTab[0] = WinTabEntry{true, 7, 0};
    rig.app.state.windows.OpenWindows = 0;
    rig.hooked.beforeWrite = [&](int) { rig.bus.DropNextAnswers(1000); };
    EXPECT_FALSE(list.OpenDevice(1));
    EXPECT_TRUE(host.closed.empty());
    EXPECT_FALSE(rig.app.state.windows.WinTab[1].InUse);
    EXPECT_TRUE(rig.app.state.windows.WinTab[0].InUse);
    EXPECT_EQ(rig.app.state.windows.OpenWindows, 0);
    EXPECT_EQ(window.rows.back(), (std::pair<int, std::string>{1, " Unconnected      ID:5"}));

    // A failure of the loaded window's device still closes it.
    rig.app.link.SendCommand(7, CmdReadRegister, ReadRegisterData(reg::RegFlags));
    EXPECT_EQ(host.closed, std::vector<int>{7});
}

// ---- The list's refusal to close ----

TEST(FrmSearchNetCloseTest, CloseMinimizesAndRestoresInsteadOfClosing) {
    test::LinkRig rig;
    rig.app.state.devices.LastFound = 0;
    QMdiArea area;
    area.resize(800, 700);
    area.show();
    QPointer<FrmSearchNet> list = ShowFrmSearchNet(rig.app, area, nullptr);
    ASSERT_TRUE(list);
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(sub, nullptr);

    sub->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list);
    EXPECT_TRUE(sub->isMinimized());

    sub->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(sub->isVisible());
    list->Timer1->stop();
}

}  // namespace
}  // namespace orvix
