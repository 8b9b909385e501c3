// Mute, phase, delay, delay units and channel names on a real control window: the frames on the
// wire, the image bytes that change (and that no other byte does), DevRec, the texts and tool
// tips, and the other control set that follows without a request of its own.
#include <map>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/params/fill_scope.h"

#include "ui/params/block_procedures.h"
#include "ui/params/channel_names.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"
#include "ui/window/up_down.h"

#include "../window/ctrl_rig.h"
#include "support/paint_counter.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
using ByteChanges = std::map<int, std::uint8_t>;  // DevImage record byte -> new value

constexpr DevSlot kDev = 5;
constexpr int kMuteRegisterByte = 433 + 0x12;   // 451
constexpr int kFlagsRegisterByte = 433 + 0x10;  // 449

RequestFrame F(std::uint8_t cmd, DataBytes d) { return BuildFrame(kDev, cmd, d); }
QString Q(const char* s) { return QString::fromUtf8(s); }

class BlocksCTest : public test::CtrlRig {
protected:
    void SetUp() override {
        // The window shows the output names of its device's image, up to a code 0: these show
        // "Out1".."Out6".
        for (int o = 0; o < 6; ++o) {
            const std::uint8_t name[6] = {'O', 'u', 't', static_cast<std::uint8_t>('1' + o), 0, 0};
            const int at = AddrName[static_cast<std::size_t>(o + 2)];
            for (int j = 0; j < 6; ++j) Image().ParamImage(at + j) = name[j];
        }
        frm = Open(kDev);
        // The window's own event wiring carries the clicks to the procedures.
        ASSERT_TRUE(frm);
        // Bytes no procedure here writes hold a pattern, so that a stray write shows.
        for (std::size_t i = 0; i < Image().Bytes.size(); ++i)
            Image().Bytes[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
        Image().RegMirror(0x12) = 0;
        Image().ParamImage(71) = 0;
        Image().RegMirror(0x10) = 0x20;
        bus.ClearLog();
    }

    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    Frames Log() const { return bus.FrameLog(); }

    // The whole image equals `before` with exactly these bytes changed.
    void ExpectImage(const DevImage& before, const ByteChanges& changes) {
        DevImage expected = before;
        for (const auto& [at, value] : changes) expected.Bytes[static_cast<std::size_t>(at)] = value;
        EXPECT_EQ(Image().Bytes, expected.Bytes);
    }

    // Up-down values as the entry rule writes them: with Loading raised, so nothing is sent.
    void SetDelayControls(int k, int coarse, int fine) {
        app.state.ctrl.Loading = true;
        frm->UpDown2[k]->SetValue(coarse);
        frm->UpDown1[k]->SetValue(fine);
        app.state.ctrl.Loading = false;
    }

    // A failed exchange: the one write is refused, the failure is reported, the window closes.
    // Afterwards nothing more was written: no retry, and no later request of the procedure.
    void FailNextRequest() {
        port.failNextWrite = true;
        writesBefore = port.WriteCount();
    }
    void ExpectFailureReported() {
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
        EXPECT_TRUE(frm->IsClosed());
        EXPECT_TRUE(bus.FrameLog().empty());
        EXPECT_EQ(port.WriteCount(), writesBefore);
    }

    QPointer<FrmCtrl> frm;
    int writesBefore = 0;
};

// ---- Mute ----

TEST_F(BlocksCTest, MuteFromTheGainsTabSendsTheChannelThenTheMaskAndTicksTheOtherButton) {
    const DevImage before = Image();
    frm->Check1[4]->click();  // Out 3

    EXPECT_EQ(Log(),
              (Frames{F(CmdMute, {4, 0, 0, 0, 0, 0, 0, 1}), F(CmdWriteRegister, {0x00, 0x12, 0, 0, 0x10, 0, 0, 0})}));
    EXPECT_TRUE(frm->Check1[12]->isChecked());
    ExpectImage(before, {{kMuteRegisterByte, 0x10}, {71, 0x10}});
    EXPECT_TRUE(Rec().Mute[4]);
    EXPECT_EQ(frm->Label300[4]->toolTip(), "Mute");
    EXPECT_FALSE(frm->Line6[4]->isHidden());
    EXPECT_FALSE(frm->Line7[4]->isHidden());

    bus.ClearLog();
    frm->Check1[12]->click();  // unmuted from the channel's own tab
    EXPECT_EQ(Log(),
              (Frames{F(CmdMute, {4, 0, 0, 0, 0, 0, 0, 0}), F(CmdWriteRegister, {0x00, 0x12, 0, 0, 0x00, 0, 0, 0})}));
    EXPECT_FALSE(frm->Check1[4]->isChecked());
    ExpectImage(before, {});
    EXPECT_EQ(frm->Label300[4]->toolTip(), "Unmute");
    EXPECT_TRUE(frm->Line6[4]->isHidden());
    EXPECT_TRUE(frm->Line7[4]->isHidden());
}

TEST_F(BlocksCTest, EveryButtonActsOnItsChannelAndTheMaskFollowsDevRec) {
    // Sets 0..7 mute the channels one by one, sets 8..15 unmute them again.
    const std::uint8_t masks[kDoubled] = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF,
                                          0xFE, 0xFC, 0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0x00};
    for (int k = 0; k < kDoubled; ++k) {
        SCOPED_TRACE(k);
        const int ch = k % 8;
        const bool mute = k < 8;
        const std::uint8_t mask = masks[k];
        bus.ClearLog();
        frm->Check1[k]->click();
        EXPECT_EQ(Log(), (Frames{F(CmdMute, {static_cast<std::uint8_t>(ch), 0, 0, 0, 0, 0, 0, mute}),
                                 F(CmdWriteRegister, {0x00, 0x12, 0, 0, mask, 0, 0, 0})}));
        EXPECT_EQ(Image().RegMirror(0x12), mask);
        EXPECT_EQ(Image().ParamImage(71), mask);
        EXPECT_EQ(frm->Check1[MirrorControl(k)]->isChecked(), mute);
        EXPECT_EQ(frm->Label300[ch]->toolTip(), mute ? "Mute" : "Unmute");
        EXPECT_EQ(frm->Line6[ch]->isHidden(), !mute);
    }
}

TEST_F(BlocksCTest, MuteSendsAgainForTheSameValue) {
    SetMute(app, *frm, 3);
    SetMute(app, *frm, 3);
    const RequestFrame mute = F(CmdMute, {3, 0, 0, 0, 0, 0, 0, 0});
    const RequestFrame mask = F(CmdWriteRegister, {0x00, 0x12, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Log(), (Frames{mute, mask, mute, mask}));
}

TEST_F(BlocksCTest, AFailedChannelMuteWritesNoMaskAndLeavesTheOtherButton) {
    const DevImage before = Image();
    FailNextRequest();
    frm->Check1[4]->click();

    ExpectFailureReported();  // no register write was tried
    ExpectImage(before, {});
    EXPECT_TRUE(Rec().Mute[4]);
    EXPECT_FALSE(frm->Check1[12]->isChecked());
    EXPECT_EQ(frm->Label300[4]->toolTip(), "Mute");
    EXPECT_FALSE(frm->Line6[4]->isHidden());
}

TEST_F(BlocksCTest, WithoutTrafficMuteStillStoresTheMaskAndTicksTheOtherButton) {
    app.state.link.DemoMode = true;
    frm->Check1[9]->click();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Image().RegMirror(0x12), 0x02);
    EXPECT_EQ(Image().ParamImage(71), 0x02);
    EXPECT_TRUE(frm->Check1[1]->isChecked());
}

// ---- Phase ----

TEST_F(BlocksCTest, PhaseOfOut4FromItsTabSendsAndTheGainsTabFollows) {
    const DevImage before = Image();
    frm->Check2[13]->click();
    EXPECT_EQ(Log(), (Frames{F(CmdPhase, {5, 0, 0, 0, 0, 0, 0, 1})}));
    EXPECT_TRUE(frm->Check2[5]->isChecked());
    ExpectImage(before, {{326, 1}});
    EXPECT_TRUE(Rec().Phase[5]);
    EXPECT_EQ(frm->Label100[29]->toolTip(), "180'");

    bus.ClearLog();
    frm->Check2[5]->click();
    EXPECT_EQ(Log(), (Frames{F(CmdPhase, {5, 0, 0, 0, 0, 0, 0, 0})}));
    EXPECT_FALSE(frm->Check2[13]->isChecked());
    ExpectImage(before, {{326, 0}});
    EXPECT_FALSE(Rec().Phase[5]);
    EXPECT_EQ(frm->Label100[29]->toolTip(), "0'");
}

TEST_F(BlocksCTest, PhaseLabelsAndBytesOfEveryChannel) {
    const int label[] = {4, 9, 14, 19, 24, 29, 34, 39};
    const int byte[] = {65, 137, 182, 230, 278, 326, 374, 422};
    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        const DevImage before = Image();
        bus.ClearLog();
        frm->Check2[ch]->click();
        EXPECT_EQ(Log(), (Frames{F(CmdPhase, {static_cast<std::uint8_t>(ch), 0, 0, 0, 0, 0, 0, 1})}));
        ExpectImage(before, {{byte[ch], 1}});
        EXPECT_EQ(frm->Label100[label[ch]]->toolTip(), "180'");
    }
}

TEST_F(BlocksCTest, AFailedPhaseLeavesTheOtherBox) {
    FailNextRequest();
    frm->Check2[13]->click();
    ExpectFailureReported();
    EXPECT_EQ(Image().ParamImage(326), 1);
    EXPECT_TRUE(Rec().Phase[5]);
    EXPECT_FALSE(frm->Check2[5]->isChecked());
}

// ---- Delay ----

struct DelayCase {
    int k;
    int coarse, fine;
    bool metres;
    const char* text;
    int offset;  // DelayRec of the channel
    int label;   // overview "Delay" label
};

TEST_F(BlocksCTest, DelayShowsStoresSendsAndMirrors) {
    // clang-format off
    const DelayCase cases[] = {
        {0, 0, 0, false, "0 ms", 2, 3},
        {8, 0, 0, true, "0 m", 2, 3},
        {2, 2500, 47, false, "2500.987 ms", 175, 11},
        {10, 2500, 47, true, "850.33558 m", 175, 11},
        {9, 1, 1, false, "1.021 ms", 74, 8},  // In B from its own tab
        {6, 1, 1, true, "0.34714 m", 367, 31},
        {15, 0, 1, true, "0.00714 m", 415, 36},
        {7, 0, 1, false, "0.021 ms", 415, 36},
        {4, 300, 3, false, "300.063 ms", 271, 21},
    };
    // clang-format on
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.text);
        const int ch = c.k % 8;
        const int m = MirrorControl(c.k);
        Rec().DelayUnits = c.metres;
        SetDelayControls(c.k, c.coarse, c.fine);
        const DevImage before = Image();
        bus.ClearLog();

        SetDelay(app, *frm, c.k);

        const auto hi = static_cast<std::uint8_t>(c.coarse >> 8);
        const auto lo = static_cast<std::uint8_t>(c.coarse & 0xFF);
        const auto fine = static_cast<std::uint8_t>(c.fine);
        EXPECT_EQ(Log(), (Frames{F(CmdDelay, {static_cast<std::uint8_t>(ch), 0, 0, 0, 0, hi, lo, fine})}));
        ExpectImage(before, {{c.offset, hi}, {c.offset + 1, lo}, {c.offset + 2, fine}});
        EXPECT_EQ(Rec().DelayCoarse[ch], c.coarse);
        EXPECT_EQ(Rec().DelayFine[ch], c.fine);
        EXPECT_EQ(frm->Text2[c.k]->text(), Q(c.text));
        EXPECT_EQ(frm->Text2[m]->text(), Q(c.text));
        EXPECT_EQ(frm->UpDown2[m]->Value(), c.coarse);
        EXPECT_EQ(frm->UpDown1[m]->Value(), c.fine);
        EXPECT_EQ(frm->Label100[c.label]->toolTip(), Q(c.text));
        EXPECT_FALSE(app.state.ctrl.Loading);
    }
    EXPECT_EQ(Image().ParamImage(175), 0x09);  // 2500 = 0x09C4
    EXPECT_EQ(Image().ParamImage(176), 0xC4);
    EXPECT_EQ(Image().ParamImage(177), 0x2F);
}

TEST_F(BlocksCTest, DelayArrowsSendOnceAndTheOtherSetFollowsSilently) {
    frm->UpDown2[3]->UpButton()->click();  // coarse of Out 2 on the "Delays" tab
    EXPECT_EQ(Log(), (Frames{F(CmdDelay, {3, 0, 0, 0, 0, 0, 1, 0})}));
    EXPECT_EQ(frm->UpDown2[11]->Value(), 1);
    EXPECT_EQ(frm->Text2[11]->text(), "1 ms");

    bus.ClearLog();
    frm->UpDown1[11]->UpButton()->click();  // fine, on the channel's tab: its Change sends
    EXPECT_EQ(Log(), (Frames{F(CmdDelay, {3, 0, 0, 0, 0, 0, 1, 1})}));
    EXPECT_EQ(frm->UpDown1[3]->Value(), 1);  // written with Loading: no second request
    EXPECT_EQ(frm->Text2[3]->text(), "1.021 ms");
    EXPECT_EQ(frm->Label100[16]->toolTip(), "1.021 ms");
}

using test::PaintCounter;

TEST_F(BlocksCTest, DelayTextsArePaintedAtOnceAndNotAfterTheExchange) {
    frm->SSTab1->setCurrentIndex(9);  // "Delays": set 3 is on screen
    QCoreApplication::processEvents();
    SetDelayControls(3, 7, 5);
    PaintCounter counter(*frm->Text2[3]);
    // No event is processed inside: only a paint made at once reaches the box.
    SetDelay(app, *frm, 3);
    EXPECT_EQ(frm->Text2[3]->text(), "7.105 ms");
    EXPECT_GT(counter.paints, 0);

    PaintCounter unitCounter(*frm->Text2[5]);
    SetDelayUnits(app, *frm, 1);
    EXPECT_EQ(frm->Text2[3]->text(), "2.4157 m");
    EXPECT_GT(unitCounter.paints, 0);
}

TEST_F(BlocksCTest, AFailedDelayKeepsTheOtherSetAndTheToolTip) {
    const QString otherText = frm->Text2[11]->text();
    const QString tip = frm->Label100[16]->toolTip();
    SetDelayControls(3, 7, 5);
    FailNextRequest();
    SetDelay(app, *frm, 3);

    ExpectFailureReported();
    EXPECT_EQ(frm->Text2[3]->text(), "7.105 ms");
    EXPECT_EQ(Rec().DelayCoarse[3], 7);
    EXPECT_EQ(Rec().DelayFine[3], 5);
    EXPECT_EQ(Image().ParamImage(223), 0);
    EXPECT_EQ(Image().ParamImage(224), 7);
    EXPECT_EQ(Image().ParamImage(225), 5);
    EXPECT_EQ(frm->UpDown2[11]->Value(), 0);
    EXPECT_EQ(frm->UpDown1[11]->Value(), 0);
    EXPECT_EQ(frm->Text2[11]->text(), otherText);
    EXPECT_EQ(frm->Label100[16]->toolTip(), tip);
}

// ---- Delay units ----

TEST_F(BlocksCTest, UnitsWriteBitSixAndShowEveryDelayInTheUnit) {
    SetDelayControls(0, 1, 1);
    SetDelayControls(5, 2500, 47);
    // Only the "Delays" tab's up-downs count; the channel tab's set of ch 5 differs on purpose.
    SetDelayControls(13, 9, 9);
    const DevImage before = Image();

    frm->Option1[1]->click();  // "Meter"
    EXPECT_EQ(Log(), (Frames{F(CmdWriteRegister, {0x00, 0x10, 0, 0, 0x60, 0, 0, 0})}));
    ExpectImage(before, {{kFlagsRegisterByte, 0x60}});
    EXPECT_TRUE(Rec().DelayUnits);
    EXPECT_EQ(frm->Text2[0]->text(), "0.34714 m");
    EXPECT_EQ(frm->Text2[8]->text(), "0.34714");
    EXPECT_EQ(frm->Text2[5]->text(), "850.33558 m");
    EXPECT_EQ(frm->Text2[13]->text(), "850.33558");
    EXPECT_EQ(frm->Text2[1]->text(), "0 m");
    EXPECT_EQ(frm->Text2[9]->text(), "0");
    EXPECT_EQ(frm->Label100[3]->toolTip(), "0.34714 m");
    EXPECT_EQ(frm->Label100[26]->toolTip(), "850.33558 m");
    EXPECT_EQ(frm->UpDown2[13]->Value(), 9);  // no up-down changes

    bus.ClearLog();
    frm->Option1[0]->click();  // "Time"
    EXPECT_EQ(Log(), (Frames{F(CmdWriteRegister, {0x00, 0x10, 0, 0, 0x20, 0, 0, 0})}));
    ExpectImage(before, {});
    EXPECT_FALSE(Rec().DelayUnits);
    EXPECT_EQ(frm->Text2[5]->text(), "2500.987 ms");
    EXPECT_EQ(frm->Text2[13]->text(), "2500.987");
    EXPECT_EQ(frm->Label100[3]->toolTip(), "1.021 ms");
}

TEST_F(BlocksCTest, UnitsKeepTheOtherFlagBitsAndResendTheSameUnit) {
    // clang-format off
    const std::uint8_t flags[][3] = {
        // before, after "Meter", after "Time"
        {0xA0, 0xE0, 0xA0},
        {0xFF, 0xFF, 0xBF},
        {0x00, 0x40, 0x00},
    };
    // clang-format on
    for (const auto& f : flags) {
        Image().RegMirror(0x10) = f[0];
        bus.ClearLog();
        SetDelayUnits(app, *frm, 1);
        SetDelayUnits(app, *frm, 1);
        SetDelayUnits(app, *frm, 0);
        EXPECT_EQ(Log(), (Frames{F(CmdWriteRegister, {0x00, 0x10, 0, 0, f[1], 0, 0, 0}),
                                 F(CmdWriteRegister, {0x00, 0x10, 0, 0, f[1], 0, 0, 0}),
                                 F(CmdWriteRegister, {0x00, 0x10, 0, 0, f[2], 0, 0, 0})}));
        EXPECT_EQ(Image().RegMirror(0x10), f[2]);
    }
}

TEST_F(BlocksCTest, AFailedUnitsRequestKeepsTheTextsInTheOldUnit) {
    SetDelayControls(0, 1, 1);
    SetDelay(app, *frm, 0);
    bus.ClearLog();
    FailNextRequest();
    SetDelayUnits(app, *frm, 1);
    ExpectFailureReported();
    EXPECT_TRUE(Rec().DelayUnits);
    EXPECT_EQ(Image().RegMirror(0x10), 0x60);
    EXPECT_EQ(frm->Text2[0]->text(), "1.021 ms");
    EXPECT_EQ(frm->Text2[8]->text(), "1.021 ms");
}

// ---- Channel names ----

ChannelNames SomeNames() {
    return {"Left",
            "Right",
            "",
            "ABC",
            "X",
            "FIVE5",
            "SEVENCH",
            "S\xC3\xBC"
            "d"};
}

TEST_F(BlocksCTest, NamesAreSentCentredAndShownAsTyped) {
    const ChannelNames names = SomeNames();
    const DevImage before = Image();
    ApplyChannelNames(app, *frm, names);

    auto name = [](int ch, const char(&six)[7]) {
        DataBytes d{static_cast<std::uint8_t>(ch), 0};
        for (int j = 0; j < 6; ++j) d[static_cast<std::size_t>(2 + j)] = static_cast<std::uint8_t>(six[j]);
        return F(CmdChannelName, d);
    };
    EXPECT_EQ(Log(),
              (Frames{name(2, "      "), name(3, "  ABC "), name(4, "   X  "), name(5, " FIVE5"), name(6, "SEVENC"),
                      name(7,
                           "  S\xFC"
                           "d ")}));
    ByteChanges changes;
    const char* stored[] = {"      ",
                            "  ABC ",
                            "   X  ",
                            " FIVE5",
                            "SEVENC",
                            "  S\xFC"
                            "d "};
    const int at[] = {186, 234, 282, 330, 378, 426};
    for (int o = 0; o < 6; ++o)
        for (int j = 0; j < 6; ++j) changes[at[o] + j] = static_cast<std::uint8_t>(stored[o][j]);
    ExpectImage(before, changes);  // the inputs' gate records at 66 and 138 keep their bytes

    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        const QString shown = QString::fromStdString(names[static_cast<std::size_t>(ch)]);
        EXPECT_EQ(frm->Label300[ch]->text(), shown);
        EXPECT_EQ(frm->Frame1[ch]->title(), shown);
        EXPECT_EQ(frm->Frame3[ch]->title(), shown);
        EXPECT_EQ(frm->SSTab1->tabText(ch), shown);
        EXPECT_EQ(app.state.ChanName[kDev][static_cast<std::size_t>(ch)], names[static_cast<std::size_t>(ch)]);
    }
    EXPECT_EQ(frm->SSTab1->currentIndex(), 7);
    for (int o = 0; o < 6; ++o) {
        EXPECT_EQ(frm->Option2[3 * o]->text(), "Out only");
        EXPECT_EQ(frm->Option2[3 * o + 1]->text(), "Out + Left");
        EXPECT_EQ(frm->Option2[3 * o + 2]->text(), "Out + Right");
    }
    // The boxes of tab t show the other outputs in ascending order.
    EXPECT_EQ(frm->Check4[0]->text(), "ABC");
    EXPECT_EQ(frm->Check5[2]->text(), "ABC");
    EXPECT_EQ(frm->Check4[1]->text(), "");
    EXPECT_EQ(frm->Check8[0]->text(), Q("S\xC3\xBC"
                                        "d"));
    EXPECT_EQ(frm->Check8[5]->text(), "SEVENCH");
}

// A user's names walk the tabs 0..7 as they are sent; a fill that neither sends nor draws (the
// window's load, a preset read, which put their own tab back) names every tab straight away and
// leaves the current tab as it is.
TEST_F(BlocksCTest, NamesWalkTheTabsOnlyWhenTheyAreSentOrDrawn) {
    const struct {
        const char* what;
        bool quietFill;
        std::vector<int> selected;
        // clang-format off
    } cases[] = {
        {"sent", false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"quiet fill", true, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frm->SSTab1->setCurrentIndex(10);
        std::vector<int> selected;
        const auto spy =
            QObject::connect(frm->SSTab1, &QTabWidget::currentChanged, [&](int tab) { selected.push_back(tab); });
        bus.ClearLog();
        const ChannelNames names = SomeNames();
        {
            std::optional<FillScope> fill;
            if (c.quietFill) fill.emplace(app.state, apply::FillVariant::WindowLoad);
            ApplyChannelNames(app, *frm, names);
        }
        QObject::disconnect(spy);

        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(Log().size(), c.quietFill ? 0u : 6u);
        for (int ch = 0; ch < 8; ++ch)
            EXPECT_EQ(frm->SSTab1->tabText(ch), QString::fromStdString(names[static_cast<std::size_t>(ch)])) << ch;
    }
}

TEST_F(BlocksCTest, ANewInputNameRelabelsWithoutARequest) {
    ChannelNames names = ShownChannelNames(*frm);
    EXPECT_EQ(names, (ChannelNames{"In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"}));
    names[0] = "Kick";
    ApplyChannelNames(app, *frm, names);
    ASSERT_EQ(Log().size(), 6u);  // the six outputs only
    EXPECT_EQ(Log()[0][frame::kD1], 2);
    EXPECT_EQ(frm->Label300[0]->text(), "Kick");
    EXPECT_EQ(frm->SSTab1->tabText(0), "Kick");
    for (int o = 0; o < 6; ++o) EXPECT_EQ(frm->Option2[3 * o + 1]->text(), "Out + Kick");
}

TEST_F(BlocksCTest, ViewOutBoxesOfAnOutputCarryItsGraphView) {
    app.state.ctrl.Graph.ViewMode[1] = 1;  // Out 2 shown with In A
    ApplyChannelNames(app, *frm, SomeNames());
    EXPECT_EQ(frm->Check4[0]->text(), "ABC+InA");
    for (int t = 2; t < 6; ++t) EXPECT_EQ(frm->Check5[t]->text(), "ABC+InA") << t;
    EXPECT_EQ(frm->Check4[1]->text(), "");  // Out 1 keeps its plain name
}

// The next output's request holds the interface, so each caption is painted as it is written.
// Only In A's captions are on screen: the procedure selects the channel tabs as it goes.
TEST_F(BlocksCTest, NameCaptionsArePaintedAtOnce) {
    struct Case {
        int tab;
        QWidget* (*caption)(FrmCtrl&);
    };
    // clang-format off
    const Case cases[] = {
        {10, [](FrmCtrl& w) -> QWidget* { return w.Label300[0]; }},  // "Overview"
        {8, [](FrmCtrl& w) -> QWidget* { return w.Frame1[0]; }},     // "Gains"
        {9, [](FrmCtrl& w) -> QWidget* { return w.Frame3[0]; }},     // "Delays"
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        frm->SSTab1->setCurrentIndex(c.tab);
        QCoreApplication::processEvents();
        PaintCounter counter(*c.caption(*frm));
        ApplyChannelNames(app, *frm, SomeNames());
        EXPECT_GT(counter.paints, 0);
    }
}

TEST_F(BlocksCTest, AFailedNameRequestStopsBeforeThatOutputsCaptions) {
    const ChannelNames names = SomeNames();
    FailNextRequest();
    ApplyChannelNames(app, *frm, names);

    ExpectFailureReported();                                                   // no later output was tried
    for (int j = 0; j < 6; ++j) EXPECT_EQ(Image().ParamImage(186 + j), 0x20);  // Out 1 is stored
    EXPECT_EQ(frm->Label300[1]->text(), "Right");                              // the inputs came before it
    // As the window's load named them.
    EXPECT_EQ(frm->Label300[2]->text(), "Out1");
    EXPECT_EQ(frm->SSTab1->tabText(2), "Out1");
    EXPECT_EQ(frm->Option2[1]->text(), "Out + In A");
    EXPECT_EQ(frm->Check4[0]->text(), "Out2");
}

}  // namespace
}  // namespace orvix
