// A link failure's message box, held open the way a real one is: timers tick and queued events
// run behind it. Whichever routine found the failure, nothing reaches the line while the box is
// open (no meter poll, no name pass, no second box over it), and a dropped device's row and
// window change only after it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/startup/app.h"

#include "ui/link/FrmSearchNet.h"
#include "ui/presets/FrmRead.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "support/event_loop_prompter.h"
#include "support/fake_platform.h"
#include "support/grid_clicks.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;

constexpr DevSlot kDev = 4;     // on the bus; its window shows the "Gains" tab
constexpr DevSlot kSilent = 9;  // listed, never answers
constexpr int kSlot = 2;        // a preset the device holds

const std::string kOverwrite = "Overwrite current editing, are you sure ? ";

RequestFrame MaskRead() { return BuildFrame(kDev, CmdReadRegister, ReadRegisterData(reg::RegMuteMask)); }
RequestFrame BlockRead() { return BuildFrame(kDev, CmdReadBlock, DataBytes{kSlot, 0, 0, 0, 0, 0, 0, 0}); }

using test::DoubleClickRow;

// The program as the user has it: the device list, its name pass still to come, and the window of
// kDev opened from it by a double click, on its "Gains" tab, so that its meters poll.
struct Session : test::FakePlatform {
    Session() {
        bus.AddDevice(kDev);
        DeviceListState& dev = app.state.devices;
        dev.LastFound = 1;
        dev.FoundId[0] = kDev;
        dev.FoundId[1] = kSilent;
        app.state.select.InitCfg.CommPort = 1;
        app.link.OpenComPort(1);
        app.link.SetPortBuffers(kFrameSize);
        area.resize(1000, 800);
        area.show();
        list.Form_Load();
        list.show();

        DoubleClickRow(*list.MSFlexGrid1, 0);
        frm = windows.CtrlWin(0);
        if (!frm) return;
        QTabBar* bar = frm->SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(ctrl::kTabGains).center());
        app.state.params.DevRec[kDev].PresetUsed[kSlot] = reg::SlotMarker;

        // A question the user answers at once; a failure's box stays open while everything runs.
        boxes.letsEventsRun = [](const test::ShownBox& b) { return b.buttons == MsgButtons::Ok; };
        boxes.count = [this] { return bus.FrameLog().size(); };
        bus.ClearLog();
    }
    ~Session() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // "Read" on the Read Preset dialog for kSlot, and "Yes" to its question.
    void ReadPreset() {
        FrmRead d(app, *frm);
        d.show();
        d.List1->setCurrentRow(kSlot);
        boxes.answers = {MsgAnswer::Yes};
        QTest::mouseClick(d.Command1[1], Qt::LeftButton);
    }

    std::string RowText(int row) const { return list.MSFlexGrid1->item(row, 0)->text().toStdString(); }

    test::EventLoopPrompter boxes;
    App app{Services(boxes)};
    QMdiArea area;
    ControlWindows windows{app, &area};
    FrmSearchNet list{app, &windows, [](int) {}};
    QPointer<FrmCtrl> frm;
};

TEST(FailureBoxTest, NothingRunsBehindAFailuresBoxAndOnlyOneOpens) {
    struct Case {
        const char* what;
        std::function<void(Session&)> fault;
        std::function<void(Session&)> action;
        std::vector<std::string> boxes;  // the last one is the failure's
        Frames wire;
        bool dropped;  // the device is marked unconnected and its window closes
    };
    const RequestFrame poll = BuildFrame(kDev, CmdReadMeters, {});
    const RequestFrame probe = BuildFrame(kSilent, CmdProbe, {});
    Frames blockTimesOut{MaskRead()};
    blockTimesOut.insert(blockTimesOut.end(), 6, BlockRead());
    const Case cases[] = {
        {"a preset read whose port does not open again for the block",
         [](Session& s) { s.port.failOpen = true; },
         [](Session& s) { s.ReadPreset(); },
         {kOverwrite, kCommFailureText},
         {MaskRead()},
         true},
        // The line is back at 13 bytes behind the box, where a poll would find the device.
        {"a preset read whose port does not open for the block but opens after it",
         [](Session& s) { s.port.failNextOpen = true; },
         [](Session& s) { s.ReadPreset(); },
         {kOverwrite, kCommFailureText},
         {MaskRead()},
         true},
        {"a meter poll the device leaves unanswered",
         [](Session& s) { s.bus.DropNextAnswers(1000); },
         [](Session& s) { s.frm->Timer1_Timer(); },
         {kCommFailureText},
         Frames(5, poll),
         true},
        {"the presence check before a silent device's first window",
         [](Session&) {},
         [](Session& s) { DoubleClickRow(*s.list.MSFlexGrid1, 1); },
         {"Time-Out: Communication problem with device ID:9"},
         {probe, probe},
         false},
        {"a preset block that never arrives whole",
         [](Session& s) { s.bus.ShortNextBlocks(6, 100); },
         [](Session& s) { s.ReadPreset(); },
         {kOverwrite, "Time out"},
         blockTimesOut,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        ASSERT_NE(s.frm, nullptr);
        ASSERT_EQ(s.frm->SSTab1->currentIndex(), ctrl::kTabGains);
        ASSERT_TRUE(s.list.Timer1->isActive()) << "the name pass has not run yet";
        s.boxes.boxes.clear();
        s.boxes.whileOpen.clear();
        c.fault(s);

        c.action(s);

        std::vector<std::string> shown;
        for (const test::ShownBox& b : s.boxes.boxes) shown.push_back(b.text);
        EXPECT_EQ(shown, c.boxes);
        ASSERT_FALSE(s.boxes.whileOpen.empty());
        const test::EventLoopPrompter::WhileOpen& open = s.boxes.whileOpen.back();
        EXPECT_EQ(open.counted, 0u) << "frames written while the failure's box was open";
        // The window's meter timer and the list's name pass timer both ticked behind the box (the
        // window was still open then: its timer stops when it closes).
        EXPECT_EQ(std::count(open.timers.begin(), open.timers.end(), "orvix::FrmCtrl"), 1);
        EXPECT_EQ(std::count(open.timers.begin(), open.timers.end(), "orvix::FrmSearchNet"), 1);
        for (const auto& w : s.boxes.whileOpen) EXPECT_EQ(w.boxesAlreadyOpen, 0);
        EXPECT_TRUE(s.list.Timer1->isActive()) << "a name pass ran inside the box";
        EXPECT_EQ(s.bus.FrameLog(), c.wire);
        EXPECT_FALSE(s.app.state.link.ExchangeInProgress);
        EXPECT_TRUE(s.app.state.link.LinkIdle);

        EXPECT_EQ(s.app.state.devices.DevOffline[kDev], c.dropped);
        EXPECT_EQ(s.RowText(0), c.dropped ? " Unconnected      ID:4" : "");
        ASSERT_NE(s.frm, nullptr);
        EXPECT_EQ(s.frm->IsClosed(), c.dropped);
        EXPECT_EQ(s.windows.CtrlWin(0) == nullptr, c.dropped);
    }
}

}  // namespace
}  // namespace orvix
