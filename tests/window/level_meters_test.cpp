// The level meters on real windows: a tick's meter request on the wire, the lamps and limiter
// boxes it paints, the ticks that send nothing, the end of a tick at a reported failure, a reply
// that is not this request's own never shown, and one poll per period however many windows tick.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include "ui/window/lamp_shape.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

constexpr DevSlot kDev = 5;
constexpr int kGainsTab = 8;
const QColor kGreen(0, 255, 0), kYellow(255, 255, 0), kRed(255, 0, 0), kWhite(255, 255, 255);

using Levels = std::array<std::uint8_t, 8>;

class LevelMetersTest : public test::CtrlRig {
protected:
    void SetUp() override {
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        unlit = frm->Shape1[0]->palette().color(QPalette::Button);
        frm->SSTab1->setCurrentIndex(kGainsTab);
        bus.ClearLog();
    }

    void DeviceReports(DevSlot dev, const Levels& levels) { bus.Find(static_cast<std::uint8_t>(dev))->meters = levels; }
    static std::array<QColor, 6> Lamps(const FrmCtrl& f, ChannelIndex ch) {
        std::array<QColor, 6> c;
        for (int k = 0; k < 6; ++k)
            c[static_cast<std::size_t>(k)] = f.Shape1[static_cast<std::size_t>(6 * ch + k)]->FillColor();
        return c;
    }
    // The lamps of level L as the meter shows them, bottom lamp first.
    std::array<QColor, 6> Lit(int level) const {
        const std::array<QColor, 6> on = {kGreen, kGreen, kGreen, kGreen, kYellow, kRed};
        std::array<QColor, 6> c;
        for (int k = 0; k < 6; ++k)
            c[static_cast<std::size_t>(k)] = k < level ? on[static_cast<std::size_t>(k)] : unlit;
        return c;
    }
    static QColor Box(const FrmCtrl& f, ChannelIndex ch) {
        return f.Text9[static_cast<std::size_t>(ch)]->palette().color(QPalette::Base);
    }
    static std::vector<RequestFrame> Polls(DevSlot dev, int n) {
        return std::vector<RequestFrame>(static_cast<std::size_t>(n), BuildFrame(dev, CmdReadMeters, {}));
    }

    FrmCtrl* frm = nullptr;
    QColor unlit;
};

TEST_F(LevelMetersTest, APollAsksForTheMetersAndLightsEachChannelsLamps) {
    EXPECT_EQ(frm->Timer1->interval(), 2000) << "the first tick comes 2 s after the load";
    EXPECT_TRUE(frm->Timer1->isActive());
    DeviceReports(kDev, {6, 5, 4, 3, 2, 1, 0, 6});

    frm->Timer1_Timer();

    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 1));
    const Levels shown = {6, 5, 4, 3, 2, 1, 0, 6};
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch)
        EXPECT_EQ(Lamps(*frm, ch), Lit(shown[static_cast<std::size_t>(ch)])) << ch;
    for (ChannelIndex ch = 2; ch < 7; ++ch) EXPECT_NE(Box(*frm, ch), kYellow) << ch;
    EXPECT_EQ(Box(*frm, 7), kYellow) << "Out 6 at 6 is in its limiter's range";
    EXPECT_EQ(app.state.ctrl.MeterLevel[kDev][7], 6);
    EXPECT_EQ(frm->Timer1->interval(), 30);
}

TEST_F(LevelMetersTest, AMutedOutputShowsNothingAndAMutedInputItsLevel) {
    app.state.params.DevRec[kDev].Mute[0] = true;
    app.state.params.DevRec[kDev].Mute[2] = true;
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 0), Lit(6));
    EXPECT_EQ(Lamps(*frm, 2), Lit(0));
    EXPECT_NE(Box(*frm, 2), kYellow);
    EXPECT_EQ(Box(*frm, 3), kYellow);
}

TEST_F(LevelMetersTest, AnOutputReachingLevel5LightsItsLimitLampAndItsThresholdBox) {
    DeviceReports(kDev, {0, 0, 4, 0, 0, 0, 0, 0});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 2), Lit(4));
    const QColor before = Box(*frm, 2);
    EXPECT_NE(before, kYellow);

    DeviceReports(kDev, {0, 0, 5, 0, 0, 0, 0, 0});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 2), Lit(5));
    EXPECT_EQ(Box(*frm, 2), kYellow);

    DeviceReports(kDev, {0, 0, 4, 0, 0, 0, 0, 0});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 2), Lit(4));
    EXPECT_EQ(Box(*frm, 2), kWhite);
    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 3));
}

TEST_F(LevelMetersTest, OnlyAChangedLevelIsPaintedAndALevelAbove6LeavesTheLamps) {
    DeviceReports(kDev, {3, 3, 3, 3, 3, 3, 3, 3});
    frm->Timer1_Timer();
    // Marks on the lamps of In B and Out 1 show whether anything paints them again.
    const QColor mark(0, 0, 255);
    for (int k = 6; k < 18; ++k) frm->Shape1[static_cast<std::size_t>(k)]->SetFillColor(mark);
    const std::array<QColor, 6> marked = {mark, mark, mark, mark, mark, mark};

    frm->Timer1_Timer();  // the same levels again
    EXPECT_EQ(Lamps(*frm, 1), marked);
    EXPECT_EQ(Lamps(*frm, 2), marked);

    DeviceReports(kDev, {3, 7, 200, 3, 3, 3, 3, 3});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 1), marked);
    EXPECT_EQ(Lamps(*frm, 2), marked);
    EXPECT_EQ(app.state.ctrl.MeterLevel[kDev][1], 7) << "stored all the same";
    EXPECT_EQ(Box(*frm, 2), kYellow) << "200 is in the limiter's range";

    DeviceReports(kDev, {3, 2, 2, 3, 3, 3, 3, 3});
    frm->Timer1_Timer();
    EXPECT_EQ(Lamps(*frm, 1), Lit(2));
    EXPECT_EQ(Lamps(*frm, 2), Lit(2));
    EXPECT_EQ(Box(*frm, 2), kWhite);
    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 4));
}

TEST_F(LevelMetersTest, TicksThatSendNothing) {
    struct Case {
        std::string what;
        std::function<void(bool)> set;  // true: into the case, false: back
        int interval;                   // the timer's interval after the tick
    };
    AppState& s = app.state;
    const std::vector<Case> cases = {
        {"another tab", [&](bool on) { frm->SSTab1->setCurrentIndex(on ? 0 : kGainsTab); }, 30},
        {"an exchange routine runs", [&](bool on) { s.link.ExchangeInProgress = on; }, 30},
        {"an exchange waits", [&](bool on) { s.link.LinkIdle = !on; }, 30},
        {"device unconnected", [&](bool on) { s.devices.DevOffline[kDev] = on; }, 2000},
        {"slot free", [&](bool on) { s.windows.WinTab[static_cast<std::size_t>(SlotOf(frm))].InUse = !on; }, 2000},
    };
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    for (const Case& c : cases) {
        frm->Timer1->setInterval(2000);
        c.set(true);
        frm->Timer1_Timer();
        c.set(false);
        EXPECT_TRUE(bus.FrameLog().empty()) << c.what;
        EXPECT_EQ(Lamps(*frm, 0), Lit(0)) << c.what;
        EXPECT_EQ(frm->Timer1->interval(), c.interval) << c.what;
    }
    frm->Timer1_Timer();
    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 1)) << "each case put back";
}

TEST_F(LevelMetersTest, AReportedFailureEndsTheTickAndTheWindow) {
    QPointer<FrmCtrl> window = frm;
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    bus.DropNextAnswers(5);

    frm->Timer1_Timer();

    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 5));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(window->Timer1->interval(), 2000);
    EXPECT_EQ(Lamps(*window, 0), Lit(0));
    EXPECT_EQ(app.state.ctrl.MeterLevel[kDev][0], 0);
    window->Timer1_Timer();  // a late tick of the closed window
    EXPECT_EQ(bus.FrameLog().size(), 5u);
    Flush();
    EXPECT_TRUE(window.isNull());
}

TEST_F(LevelMetersTest, BytesThatAnswerNoPollAreNeverShown) {
    DeviceReports(kDev, {3, 3, 3, 3, 3, 3, 3, 3});
    frm->Timer1_Timer();
    ASSERT_EQ(Lamps(*frm, 0), Lit(3));
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    // Old bytes in the receive buffer that look like a reply of other levels.
    for (int i = 4; i < 12; ++i) app.state.link.RxBuffer[static_cast<std::size_t>(i)] = 6;

    app.state.link.DemoMode = true;  // the request is not sent
    frm->Timer1_Timer();
    app.state.link.DemoMode = false;
    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 1));

    app.state.link.ShowCommErrors = false;  // the request fails silently
    bus.DropNextAnswers(5);
    frm->Timer1_Timer();
    EXPECT_EQ(bus.FrameLog(), Polls(kDev, 6));
    EXPECT_TRUE(prompter.boxes.empty());

    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) EXPECT_EQ(Lamps(*frm, ch), Lit(3)) << ch;
    EXPECT_EQ(app.state.ctrl.MeterLevel[kDev][0], 3);
    EXPECT_EQ(Box(*frm, 7), Box(*frm, 2));
    EXPECT_NE(Box(*frm, 7), kYellow);
}

TEST_F(LevelMetersTest, OnlyTheCurrentWindowsOwnTickPolls) {
    constexpr DevSlot kOther = 9;
    FrmCtrl* first = frm;
    QPointer<FrmCtrl> second = Open(kOther);
    ASSERT_TRUE(second);
    ASSERT_EQ(app.state.windows.CurrentWindow, SlotOf(second));
    second->SSTab1->setCurrentIndex(kGainsTab);
    bus.ClearLog();
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    DeviceReports(kOther, {2, 2, 2, 2, 2, 2, 2, 2});

    // The other window's tick sends nothing and paints nothing, but runs at the poll interval.
    first->Timer1_Timer();
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(first->Timer1->interval(), 30);
    EXPECT_EQ(Lamps(*first, 0), Lit(0));
    EXPECT_EQ(Lamps(*second, 0), Lit(0));

    second->Timer1_Timer();
    EXPECT_EQ(bus.FrameLog(), Polls(kOther, 1));
    EXPECT_EQ(Lamps(*second, 0), Lit(2));
    EXPECT_EQ(Lamps(*first, 0), Lit(0));

    // The user clicks into the first window: now its tick polls, for its own device.
    first->Form_Activate();
    second->Timer1_Timer();
    first->Timer1_Timer();
    EXPECT_EQ(bus.FrameLog(),
              (std::vector<RequestFrame>{BuildFrame(kOther, CmdReadMeters, {}), BuildFrame(kDev, CmdReadMeters, {})}));
    EXPECT_EQ(Lamps(*first, 0), Lit(6));
    EXPECT_EQ(Lamps(*second, 0), Lit(2));

    // The current window on another tab: no window polls, though the other one shows "Gains".
    second->Form_Activate();
    second->SSTab1->setCurrentIndex(0);
    first->Timer1_Timer();
    second->Timer1_Timer();
    EXPECT_EQ(bus.FrameLog().size(), 2u);

    // A device marked unconnected keeps every window's timer where it was.
    second->SSTab1->setCurrentIndex(kGainsTab);
    first->Timer1->setInterval(2000);
    app.state.devices.DevOffline[kOther] = true;
    first->Timer1_Timer();
    EXPECT_EQ(first->Timer1->interval(), 2000);
    EXPECT_EQ(bus.FrameLog().size(), 2u);
}

// The windows' meter timers on the fake clock, fired the way Qt fires a repeating timer: at its
// due time, or as soon as the handler running then has returned; the next tick is due one
// interval later (one interval after the handler returned, when it ran past that). A new interval
// restarts the timer from the moment it is set. The real QTimers never fire: the test runs no
// event loop.
class MeterTimers {
public:
    explicit MeterTimers(test::FakeClock& clock) : clock_(clock) {}

    // Follows `frm`'s timer, started by its load now.
    void Add(FrmCtrl* frm) { timers_.push_back({frm, clock_.Now() + Seconds(*frm), Seconds(*frm)}); }

    // Fires every tick due in the next `span` seconds, each in its turn; returns the clock times
    // of the ticks that put a request on the bus.
    std::vector<double> RunFor(const sim::SimBus& bus, double span) {
        const double until = clock_.Now() + span;
        std::vector<double> polls;
        for (;;) {
            Timer* next = nullptr;
            for (Timer& t : timers_)
                if (t.frm && t.frm->Timer1->isActive() && (!next || t.due < next->due)) next = &t;
            if (!next || next->due > until) break;
            if (clock_.Now() < next->due) clock_.Set(next->due);
            const double at = clock_.Now();
            const std::size_t sent = bus.FrameLog().size();
            next->frm->Timer1_Timer();
            if (bus.FrameLog().size() > sent) polls.push_back(at);
            if (!next->frm) continue;
            const double interval = Seconds(*next->frm);
            next->due = interval != next->interval ? clock_.Now() + interval : next->due + interval;
            if (next->due < clock_.Now()) next->due = clock_.Now() + interval;
            next->interval = interval;
        }
        if (clock_.Now() < until) clock_.Set(until);
        return polls;
    }

private:
    struct Timer {
        QPointer<FrmCtrl> frm;
        double due;
        double interval;
    };
    static double Seconds(const FrmCtrl& frm) { return frm.Timer1->interval() / 1000.0; }

    test::FakeClock& clock_;
    std::vector<Timer> timers_;
};

// However many windows show "Gains", the bus carries the current window's poll, once a period.
TEST_F(LevelMetersTest, OneWindowOrElevenPutTheSameMeterPollsOnTheBus) {
    constexpr double kPeriod = 0.030;
    constexpr double kSpan = 3.0;
    MeterTimers timers(clock);
    timers.Add(frm);
    // Past the first tick and the poll it sends, into the middle of the next period, so that each
    // span below holds the same number of periods.
    const std::vector<double> first = timers.RunFor(bus, 2.015);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], test::FakeClock::kStart + 2.0) << "the first tick comes 2 s after the load";

    std::vector<std::size_t> counts;
    DevSlot dev = kDev;
    for (const int windows : {1, 3, 11}) {
        while (app.state.windows.OpenWindows + 1 < windows) {
            FrmCtrl* more = Open(++dev);
            ASSERT_NE(more, nullptr);
            more->SSTab1->setCurrentIndex(kGainsTab);
            timers.Add(more);
        }
        frm->Form_Activate();  // the first window stays the current one
        bus.ClearLog();
        const std::vector<double> polls = timers.RunFor(bus, kSpan);
        counts.push_back(polls.size());
        EXPECT_EQ(bus.FrameLog(), Polls(kDev, static_cast<int>(polls.size()))) << windows << " windows";
        for (std::size_t i = 1; i < polls.size(); ++i)
            ASSERT_GE(polls[i] - polls[i - 1], kPeriod - 1e-9) << windows << " windows, poll " << i;
    }
    EXPECT_EQ(counts[0], static_cast<std::size_t>(kSpan / kPeriod + 0.5)) << "one poll a period";
    EXPECT_EQ(counts[1], counts[0]) << "3 windows";
    EXPECT_EQ(counts[2], counts[0]) << "11 windows";
}

// Every other window already ticks at 30 ms; a window opened now still polls first 2 s after its
// load, and from then on every period.
TEST_F(LevelMetersTest, ANewCurrentWindowPollsFirstTwoSecondsAfterItsLoad) {
    MeterTimers timers(clock);
    timers.Add(frm);
    timers.RunFor(bus, 2.5);
    ASSERT_FALSE(bus.FrameLog().empty());
    FrmCtrl* second = Open(9);
    ASSERT_NE(second, nullptr);
    second->SSTab1->setCurrentIndex(kGainsTab);
    timers.Add(second);
    const double opened = clock.Now();
    bus.ClearLog();

    EXPECT_TRUE(timers.RunFor(bus, 1.999).empty());
    const std::vector<double> polls = timers.RunFor(bus, 0.1);
    ASSERT_FALSE(polls.empty());
    EXPECT_DOUBLE_EQ(polls[0], opened + 2.0);
    EXPECT_EQ(bus.FrameLog(), Polls(9, static_cast<int>(polls.size())));
}

}  // namespace
}  // namespace orvix
