// The level meters on real windows: a tick's meter request on the wire, the lamps and limiter
// boxes it paints, the ticks that send nothing, the end of a tick at a reported failure, and a
// reply that is not this request's own never shown.
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ctrl_rig.h"
#include "window/lamp_shape.h"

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
        for (int k = 0; k < 6; ++k) c[static_cast<std::size_t>(k)] = f.Shape1[static_cast<std::size_t>(6 * ch + k)]->FillColor();
        return c;
    }
    // The lamps of level L as the meter shows them, bottom lamp first.
    std::array<QColor, 6> Lit(int level) const {
        const std::array<QColor, 6> on = {kGreen, kGreen, kGreen, kGreen, kYellow, kRed};
        std::array<QColor, 6> c;
        for (int k = 0; k < 6; ++k) c[static_cast<std::size_t>(k)] = k < level ? on[static_cast<std::size_t>(k)] : unlit;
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
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) EXPECT_EQ(Lamps(*frm, ch), Lit(shown[static_cast<std::size_t>(ch)])) << ch;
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

TEST_F(LevelMetersTest, EveryWindowsTickPollsForTheCurrentWindow) {
    constexpr DevSlot kOther = 9;
    FrmCtrl* first = frm;  // shows "Gains", then loses the current window to the second
    QPointer<FrmCtrl> second = Open(kOther);
    ASSERT_TRUE(second);
    ASSERT_EQ(app.state.windows.CurrentWindow, SlotOf(second));
    second->SSTab1->setCurrentIndex(kGainsTab);
    first->SSTab1->setCurrentIndex(0);
    bus.ClearLog();
    DeviceReports(kDev, {6, 6, 6, 6, 6, 6, 6, 6});
    DeviceReports(kOther, {2, 2, 2, 2, 2, 2, 2, 2});

    first->Timer1_Timer();

    EXPECT_EQ(bus.FrameLog(), Polls(kOther, 1));
    EXPECT_EQ(Lamps(*second, 0), Lit(2));
    EXPECT_EQ(Lamps(*first, 0), Lit(0));
    EXPECT_EQ(first->Timer1->interval(), 30) << "the timer that ticked";
    EXPECT_EQ(second->Timer1->interval(), 2000);

    // The current window's failure closes it; the window that ticked keeps its interval.
    first->Timer1->setInterval(2000);
    bus.DropNextAnswers(5);
    first->Timer1_Timer();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_FALSE(first->IsClosed());
    EXPECT_EQ(first->Timer1->interval(), 2000);
}

} // namespace
} // namespace orvix
