// Copying one input onto the other and one output onto another: the destination's controls take
// the source's, its blocks go out in the copy's order (once more where a changed list, check box
// or bandwidth raised its own event), the dialogs' questions, and a copy that a failed request
// stops.
#include <set>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/common/index.h"
#include "core/params/param_image.h"
#include "core/presets/copy_plan.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/params/channel_names.h"
#include "ui/presets/FrmCopyIn.h"
#include "ui/presets/FrmCopyOut.h"
#include "ui/presets/copy_procedures.h"
#include "ui/window/click_label.h"
#include "ui/window/up_down.h"

#include "../window/ctrl_rig.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
constexpr DevSlot kDev = 6;

// The numbers show how the index set is derived. Inputs are channels 0 and 1, output n is channel
// n + 2, and a channel's second control set lies eight higher. An input has ten bands, from 0 or
// 10, and two shelves, from 0 or 2. Output n has four bands from 20 + 4n, one shelf at 4 + n and a
// crossover pair from 2n, so output 5 gives channel 7, mirror 15, band 40, shelf 9 and crossover
// 10.
TEST(CopyPlanTest, EachMemberNamesItsChannelsAndFilterPairs) {
    struct Case {
        CopyPlan plan;
        int s, d, dMirror, band, destBand, bands, shelf, destShelf, shelves, xover, destXover;
        bool output;
    };
    // clang-format off
    const Case cases[] = {
        {InputCopyPlan(true), 0, 1, 9, 0, 10, 10, 0, 2, 2, 0, 0, false},
        {InputCopyPlan(false), 1, 0, 8, 10, 0, 10, 2, 0, 2, 0, 0, false},
        {*OutputCopyPlan(0, 5), 2, 7, 15, 20, 40, 4, 4, 9, 1, 0, 10, true},
        {*OutputCopyPlan(3, 1), 5, 3, 11, 32, 24, 4, 7, 5, 1, 6, 2, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CopyPlan& p = c.plan;
        EXPECT_EQ(p.S, c.s);
        EXPECT_EQ(p.D, c.d);
        EXPECT_EQ(p.DMirror, c.dMirror);
        EXPECT_EQ(p.SourceBand, c.band);
        EXPECT_EQ(p.DestBand, c.destBand);
        EXPECT_EQ(p.Bands, c.bands);
        EXPECT_EQ(p.SourceShelf, c.shelf);
        EXPECT_EQ(p.DestShelf, c.destShelf);
        EXPECT_EQ(p.Shelves, c.shelves);
        EXPECT_EQ(p.SourceCrossover, c.xover);
        EXPECT_EQ(p.DestCrossover, c.destXover);
        EXPECT_EQ(p.Output, c.output);
    }
    // An index just past either end of 0 to 5 yields an empty result, which a caller has to test
    // for before dereferencing; the table above can skip that because its indexes are in range.
    EXPECT_FALSE(OutputCopyPlan(6, 0));
    EXPECT_FALSE(OutputCopyPlan(0, -1));
}

// A channel's block settings as its controls hold them.
struct Settings {
    // Gain, threshold, release and attack are slider positions, not the bytes sent: gain position
    // 40 goes out as 120 - 40 = 80. Routing is a list index.
    int gain, routing, threshold, release, attack;
    const char* hp;
    int hpSlope;
    const char* lp;
    int lpSlope;
    int bandGain, bandWidth;  // band k: gain + k, width + k
    int shelfGain;
    const char* shelfFreq;
    int shelfType;
    bool phase;
    // The coarse delay spans two bytes of the request, high byte first: 300 is sent as 1 and 44,
    // since 1 * 256 + 44 = 300. The fine value follows in a byte of its own.
    int coarse, fine;
    bool mute;
};

// Opens a window for device 6 and gives the tests tools to fill a channel, cut the bus log into
// pieces and build the frames to expect. The log is the main evidence, so helpers that may send on
// the side clear it before they return.
class CopyTest : public test::CtrlRig {
protected:
    void SetUp() override {
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        ApplyChannelNames(app, *frm, kNames);
        bus.ClearLog();
    }

    // Channel 7 is called Sub rather than Out6, so a copy that took the name along, or lost it,
    // shows in the label and list checks.
    static inline const ChannelNames kNames = {"In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Sub"};

    // Returns the frames logged since the log was last cleared and empties it, so successive calls
    // split the traffic into groups without overlap. A second call straight after the first
    // returns nothing.
    Frames Take() {
        Frames f = bus.FrameLog();
        bus.ClearLog();
        return f;
    }

    // The channel's block settings, written as program code writes them with Loading raised;
    // nothing is stored or sent for them (the routing list's event is not guarded, so its
    // request is dropped from the log).
    void Write(ChannelIndex ch, const Settings& s) {
        // The channel is planned as a copy onto itself, which turns it into control indexes; just
        // the source side of the plan is read below.
        const CopyPlan p = ChannelCopyPlan(ch, ch);
        app.state.ctrl.Loading = true;
        SetSliderValue(*frm->Slider1[At(ch)], s.gain);
        SetSliderValue(*frm->Slider4[At(ch)], s.threshold);
        SetSliderValue(*frm->Slider5[At(ch)], s.release);
        SetSliderValue(*frm->Slider6[At(ch)], s.attack);
        if (p.Output) {
            SetListIndex(*frm->Combo3[At(p.Src)], s.routing);
            frm->Text8[At(p.SourceCrossover)]->setText(s.hp);
            SetListIndex(*frm->Combo2[At(p.SourceCrossover)], s.hpSlope);
            frm->Text8[At(p.SourceCrossover + 1)]->setText(s.lp);
            SetListIndex(*frm->Combo2[At(p.SourceCrossover + 1)], s.lpSlope);
        }
        for (int k = 0; k < p.Bands; ++k) {
            // Bands differ by k, so a copy that mixed up two bands of a channel would show: with
            // gain 80 and width 10, band 3 gets 83 and 13.
            SetSliderValue(*frm->Slider2[At(p.SourceBand + k)], s.bandGain + k);
            frm->UpDown3[At(p.SourceBand + k)]->SetValue(s.bandWidth + k);
        }
        for (int k = 0; k < p.Shelves; ++k) {
            SetSliderValue(*frm->Slider3[At(p.SourceShelf + k)], s.shelfGain);
            frm->Text7[At(p.SourceShelf + k)]->setText(s.shelfFreq);
            SetListIndex(*frm->Combo1[At(p.SourceShelf + k)], s.shelfType);
        }
        SetCheckValue(*frm->Check2[At(ch)], s.phase);
        frm->UpDown2[At(ch)]->SetValue(s.coarse);
        frm->UpDown1[At(ch)]->SetValue(s.fine);
        SetCheckValue(*frm->Check1[At(ch)], s.mute);
        app.state.ctrl.Loading = false;
        bus.ClearLog();
    }

    // The frame of the same block for channel `to`: every block request names its channel in d1.
    static RequestFrame For(RequestFrame f, ChannelIndex to) {
        f[frame::kD1] = static_cast<std::uint8_t>(to);
        return f;
    }
    // The mute register holds one bit per channel for the whole device and its write names no
    // channel, so For can't be applied to it. Channels 2 and 7 muted give 4 | 128 = 132.
    RequestFrame MaskWrite(std::uint8_t mask) const {
        return BuildFrame(kDev, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, mask));
    }

    QString Text(QLineEdit* box) const { return box->text(); }

    FrmCtrl* frm = nullptr;
};

// Out 1 with every block set apart from Out 6; bandwidths differ except in band 1.
const Settings kOut1 = {40, 1, 50, 7, 12, "125", 3, "8000", 6, 80, 10, 20, "2000", 2, true, 300, 7, true};
const Settings kOut6 = {60, 0, 20, 3, 5, "1000", 1, "1000", 1, 75, 9, 10, "1000", 0, false, 0, 0, false};

// The copy is compared with the requests that Out 1's own procedures send, readdressed to channel
// 7, then with the destination's controls and finally with the stored image. Sixteen requests make
// a plain copy; ten more come from controls whose events fire on a change: routing, two slopes,
// three bandwidths, shelf type, phase, and mute with its mask write, 26 in all.
TEST_F(CopyTest, OutputCopySendsEveryBlockOfTheDestinationInOrder) {
    Write(7, kOut6);
    // Runs with Loading down, so it may send a request; the Write that follows clears the log. Out
    // 6's widths would otherwise run 9 to 12 against 10 to 13 and differ in each band.
    frm->UpDown3[41]->SetValue(kOut1.bandWidth + 1);  // band 1 already equal
    Write(2, kOut1);
    // The source's own requests, from its block procedures, are the oracle for the payloads.
    SetGain(app, *frm, 2);
    const Frames gain = Take();
    SetRouting(app, *frm, 0);
    const Frames routing = Take();
    SetDynThreshold(app, *frm, 2);
    SetDynRelease(app, *frm, 2);
    SetDynAttack(app, *frm, 2);
    const Frames dyn = Take();
    SetCrossover(app, *frm, 0);
    SetCrossover(app, *frm, 1);
    const Frames xover = Take();
    for (int b = 20; b < 24; ++b) SetPeqBand(app, *frm, b);
    const Frames bands = Take();
    SetShelving(app, *frm, 4);
    SetPhase(app, *frm, 2);
    SetDelay(app, *frm, 2);
    SetMute(app, *frm, 2);
    const Frames rest = Take();  // shelf, phase, delay, mute, mask
    // The groups add up as 1 + 1 + 3 + 2 + 4 + 5. The check is fatal because the indexes used
    // below would otherwise read past the end of a short group.
    ASSERT_EQ(gain.size() + routing.size() + dyn.size() + xover.size() + bands.size() + rest.size(), 16u);
    EXPECT_EQ(gain[0], BuildFrame(kDev, CmdGain, {2, 0, 0, 0, 0, 0, 0, 80}));
    EXPECT_EQ(rest[2], BuildFrame(kDev, CmdDelay, {2, 0, 0, 0, 0, 1, 44, 7}));

    // Copied after the source's procedures have stored Out 1 and its mute bit, so a later
    // difference comes from the copy alone.
    const DevImage before = app.state.params.DevImage[kDev];
    CopyOutput(app, *frm, 0, 5);

    // A changed routing, slope, bandwidth, shelf type, phase or mute sent its block once more.
    // clang-format off
    const Frames expected = {
        For(gain[0], 7),
        For(routing[0], 7), For(routing[0], 7),
        For(dyn[0], 7), For(dyn[1], 7), For(dyn[2], 7),
        For(xover[0], 7), For(xover[0], 7), For(xover[1], 7), For(xover[1], 7),
        For(bands[0], 7), For(bands[0], 7), For(bands[1], 7), For(bands[2], 7), For(bands[2], 7),
        For(bands[3], 7), For(bands[3], 7),
        For(rest[0], 7), For(rest[0], 7),
        For(rest[1], 7), For(rest[1], 7),
        For(rest[2], 7),
        For(rest[3], 7), MaskWrite(4 | 128), For(rest[3], 7), MaskWrite(4 | 128),
    };
    // clang-format on
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(app.state.ctrl.Loading);
    EXPECT_TRUE(prompter.boxes.empty());

    // The destination's controls, both of its control sets, are the source's.
    EXPECT_EQ(frm->Slider1[7]->value(), 40);
    EXPECT_EQ(frm->Slider1[15]->value(), 40);
    EXPECT_EQ(Text(frm->Text1[15]), Text(frm->Text1[2]));
    EXPECT_EQ(frm->Combo3[5]->currentIndex(), 1);
    EXPECT_EQ(frm->Slider4[7]->value(), 50);
    EXPECT_EQ(frm->Slider5[7]->value(), 7);
    EXPECT_EQ(frm->Slider6[7]->value(), 12);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Text(frm->Text8[At(10 + k)]), Text(frm->Text8[At(k)]));
        EXPECT_EQ(frm->Combo2[At(10 + k)]->currentIndex(), frm->Combo2[At(k)]->currentIndex());
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(frm->Slider2[At(40 + k)]->value(), 80 + k);
        EXPECT_EQ(frm->UpDown3[At(40 + k)]->Value(), 10 + k);
        EXPECT_EQ(Text(frm->Text4[At(40 + k)]), Text(frm->Text4[At(20 + k)]));
        EXPECT_EQ(Text(frm->Text5[At(40 + k)]), Text(frm->Text5[At(20 + k)]));
    }
    EXPECT_EQ(frm->Slider3[9]->value(), 20);
    EXPECT_EQ(Text(frm->Text7[9]), "2000");
    EXPECT_EQ(frm->Combo1[9]->currentIndex(), 2);
    for (int k : {7, 15}) {
        EXPECT_TRUE(frm->Check2[At(k)]->isChecked());
        EXPECT_TRUE(frm->Check1[At(k)]->isChecked());
        EXPECT_EQ(frm->UpDown2[At(k)]->Value(), 300);
        EXPECT_EQ(frm->UpDown1[At(k)]->Value(), 7);
    }
    EXPECT_EQ(Text(frm->Text2[15]), Text(frm->Text2[2]));
    EXPECT_EQ(Text(frm->Text2[7]), Text(frm->Text2[2]));
    EXPECT_EQ(frm->Label300[7]->text(), "Sub");

    // In the image only Out 6's settings and the mute bytes change, and they become Out 1's.
    const DevImage& after = app.state.params.DevImage[kDev];
    const int out1 = layout::BlockBase(2), out6 = layout::BlockBase(7);
    // The mute state is stored in two places outside the channel's settings, and muting channel 7
    // changes both; the rest of the image has to stay as it was.
    const std::set<int> muteBytes = {layout::kMuteCopy, DevImage::kRegMirrorBase + reg::RegMuteMask};
    for (int i = 0; i < DevImage::kSize; ++i) {
        // The name starts at offset kName, where the settings end, so this range leaves the
        // destination's name outside and the loop requires it unchanged.
        const bool inOut6Settings = i >= out6 && i < out6 + layout::output::kName;
        if (!inOut6Settings && !muteBytes.count(i)) {
            EXPECT_EQ(after.Bytes[At(i)], before.Bytes[At(i)]) << i;
        }
    }
    for (int i = 0; i < layout::output::kName; ++i)
        EXPECT_EQ(after.Bytes[At(out6 + i)], after.Bytes[At(out1 + i)]) << i;
}

// The first copy changes In B's controls and so sends repeats: ten bandwidths, two shelf types and
// one phase on top of twenty, 33 in all. Mute is off on both sides and adds none. With the
// controls equal, the second copy shows the plain sequence.
TEST_F(CopyTest, InputCopyOfEqualInputsSendsTheTwentyRequestsOnly) {
    const Settings inA = {30, 0, 4, 9, 17, "", 0, "", 0, 40, 20, 10, "500", 1, true, 12, 3, false};
    Write(0, inA);
    CopyInputAToB(app, *frm);
    const Frames first = Take();
    // The ten bands whose bandwidth changed, both shelving types (In B had none chosen) and the
    // phase went out twice.
    EXPECT_EQ(first.size(), 20u + 10u + 2u + 1u);

    CopyInputAToB(app, *frm);
    const Frames again = Take();
    // clang-format off
    const std::vector<std::uint8_t> order = {CmdGain, CmdPeq, CmdPeq, CmdPeq, CmdPeq, CmdPeq, CmdPeq, CmdPeq,
                                             CmdPeq, CmdPeq, CmdPeq, CmdShelf, CmdShelf, CmdPhase, CmdDelay,
                                             CmdDynamics, CmdDynamics, CmdDynamics, CmdMute, CmdWriteRegister};
    // clang-format on
    ASSERT_EQ(again.size(), order.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i][frame::kCmd], order[i]) << i;
        if (order[i] != CmdWriteRegister) {
            EXPECT_EQ(again[i][frame::kD1], 1) << "In B, request " << i;
        }
    }
    // Band k of In B goes out as band k of its channel.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(again[At(1 + k)][frame::kD1 + 1], k);
    // Bytes 8 and 11 are taken from the frame itself, so they go unchecked here; the line fixes
    // channel 1, band 0 and width 20.
    EXPECT_EQ(again[1], BuildFrame(kDev, CmdPeq, {1, 0, 0, 0, again[1][8], 20, 0, again[1][11]}));
    EXPECT_EQ(again[14], BuildFrame(kDev, CmdDelay, {1, 0, 0, 0, 0, 0, 12, 3}));
    EXPECT_EQ(again[19], MaskWrite(0));
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(frm->Slider2[At(10 + b)]->value(), 40 + b);
        EXPECT_EQ(frm->UpDown3[At(10 + b)]->Value(), 20 + b);
    }
    EXPECT_EQ(frm->Combo1[2]->currentIndex(), 1);
    EXPECT_EQ(Text(frm->Text7[3]), "500");
    EXPECT_TRUE(frm->Check2[9]->isChecked());
    EXPECT_EQ(frm->Slider6[1]->value(), 17);

    // In B's record is what In A's own procedures store for In A, up to the noise gate.
    SetGain(app, *frm, 0);
    // Write stored nothing for In A, so its record has to be filled by its procedures before the
    // two records can be compared.
    for (int b = 0; b < 10; ++b) SetPeqBand(app, *frm, b);
    for (int s = 0; s < 2; ++s) SetShelving(app, *frm, s);
    SetPhase(app, *frm, 0);
    SetDelay(app, *frm, 0);
    SetDynThreshold(app, *frm, 0);
    SetDynRelease(app, *frm, 0);
    SetDynAttack(app, *frm, 0);
    const DevImage& image = app.state.params.DevImage[kDev];
    for (int i = 0; i < layout::input::kSpare; ++i)
        EXPECT_EQ(image.Bytes[At(layout::kInputBlockSize + i)], image.Bytes[At(i)]) << i;
}

// Writes are counted from 1 once the failure is armed. The order is gain, routing twice, three
// dynamics, two crossovers twice, then the bands: write 3 is the second routing request, and write
// 11 the first band request, with a crossover request as number 10.
TEST_F(CopyTest, ACopyStopsWhereARequestFails) {
    struct Case {
        int failingWrite;
        std::uint8_t lastSent;  // the command of the last frame that reached the line
    };
    // The copy's own routing request, and the band request of the first bandwidth's event.
    for (const Case c : {Case{3, CmdRouting}, Case{11, CmdCrossover}}) {
        SCOPED_TRACE(c.failingWrite);
        // A new slot per round, 10 and then 18, since the window of a failed request is gone. The
        // QPointer turns null when the window is deleted.
        QPointer<FrmCtrl> window = Open(kDev + 1 + c.failingWrite);
        ASSERT_TRUE(window);
        frm = window;
        Write(7, kOut6);
        Write(2, kOut1);
        prompter.boxes.clear();
        port.failAtWrite = c.failingWrite;
        CopyOutput(app, *frm, 0, 5);

        const Frames wire = Take();
        ASSERT_EQ(wire.size(), At(c.failingWrite - 1));
        EXPECT_EQ(wire.back()[frame::kCmd], c.lastSent);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
        // The window is closed but not yet deleted, which is why its controls can still be read
        // below; Flush carries out the deletion.
        EXPECT_TRUE(window->IsClosed());
        EXPECT_FALSE(app.state.ctrl.Loading);
        // What follows the failed request was never written.
        EXPECT_EQ(window->Check1[7]->isChecked(), false);
        EXPECT_EQ(window->UpDown2[7]->Value(), 0);
        Flush();
        EXPECT_TRUE(window.isNull());
    }
}

// Answers are used up in order, and a question with none left gets its default. So the first three
// boxes here receive Ok, No and, by default, No.
TEST_F(CopyTest, CopyOutputRefusesSourceEqualsDestAndAsksBeforeCopying) {
    prompter.answers = {MsgAnswer::Ok, MsgAnswer::No};
    const auto clickCopyOutput = [&] { QTest::mouseClick(frm->Command2[9], Qt::LeftButton); };
    WhileShown<FrmCopyOut>(clickCopyOutput, [&](FrmCopyOut& d) {
        EXPECT_EQ(d.windowTitle(), "Orvix-A Copy Output");
        EXPECT_EQ(d.Label1[0]->text(), "Output  Source ");
        EXPECT_EQ(d.Label1[1]->text(), "Output  Destination");
        for (QComboBox* list : d.Combo1) {
            ASSERT_EQ(list->count(), 6);
            EXPECT_EQ(list->itemText(0), "Out1");
            EXPECT_EQ(list->itemText(5), "Sub");
        }
        EXPECT_EQ(d.Combo1[0]->currentIndex(), 0);
        EXPECT_EQ(d.Combo1[1]->currentIndex(), 1);

        d.Combo1[1]->setCurrentIndex(0);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "Copy not possible, Source=Dest");
        EXPECT_EQ(prompter.boxes[0].title, "Copy Output");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(d.isVisible());

        d.Combo1[1]->setCurrentIndex(5);
        QTest::mouseClick(d.Command1, Qt::LeftButton);  // No
        QTest::mouseClick(d.Command1, Qt::LeftButton);  // Enter: the default answer
        ASSERT_EQ(prompter.boxes.size(), 3u);
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(prompter.boxes[i].text, "               Are you sure ? ");
            EXPECT_EQ(prompter.boxes[i].title, "Copy Output");
            EXPECT_EQ(prompter.boxes[i].icon, MsgIcon::None);
            EXPECT_EQ(prompter.boxes[i].buttons, MsgButtons::YesNo);
            EXPECT_EQ(prompter.boxes[i].defaultButton, MsgAnswer::No);
        }
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(bus.FrameLog().empty());

    prompter.answers = {MsgAnswer::Yes};
    bool closed = false;
    WhileShown<FrmCopyOut>(clickCopyOutput, [&](FrmCopyOut& d) {
        // Index 5 to index 2 copies channel 7 onto channel 4, and the first request is gain, 120
        // minus the slider of channel 7.
        d.Combo1[0]->setCurrentIndex(5);
        d.Combo1[1]->setCurrentIndex(2);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    const Frames wire = bus.FrameLog();
    ASSERT_FALSE(wire.empty());
    EXPECT_EQ(wire[0], BuildFrame(kDev, CmdGain,
                                  {4, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(120 - frm->Slider1[7]->value())}));
    // Out 3 took Out 6's settings but kept its name.
    EXPECT_EQ(frm->Label300[4]->text(), "Out3");
    const auto showDialog = [&] { ShowFrmCopyOut(app, *frm); };
    WhileShown<FrmCopyOut>(showDialog, [&](FrmCopyOut& d) {
        EXPECT_EQ(d.Combo1[0]->itemText(2), "Out3");
        EXPECT_EQ(d.Combo1[0]->itemText(5), "Sub");
    });
}

TEST_F(CopyTest, CopyInputAsksWithTheDirectionAsTitle) {
    // The slider is set in code, which sends nothing: the log is still empty after the No below.
    SetSliderValue(*frm->Slider1[1], 10);
    prompter.answers = {MsgAnswer::No, MsgAnswer::Yes};
    bool closed = false;
    const auto open = [&] { QTest::mouseClick(frm->Command2[8], Qt::LeftButton); };
    WhileShown<FrmCopyIn>(open, [&](FrmCopyIn& d) {
        EXPECT_EQ(d.windowTitle(), "Orvix-A Copy Input");
        EXPECT_EQ(d.Command1[0]->text(), "Copy InputA to InputB");
        EXPECT_EQ(d.Command1[1]->text(), "Copy InputB to InputA");
        QTest::mouseClick(d.Command1[0], Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(bus.FrameLog().empty());
        // The answers go No, then Yes: the first button's question left the dialog open and the
        // log empty, while this one copies B to A and closes it.
        QTest::mouseClick(d.Command1[1], Qt::LeftButton);
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].title, "Copy InA to InB");
    EXPECT_EQ(prompter.boxes[1].title, "Copy InB to InA");
    EXPECT_EQ(prompter.boxes[1].defaultButton, MsgAnswer::No);
    const Frames wire = bus.FrameLog();
    // A lower bound, since a control that changes may repeat its request beyond the plain twenty.
    ASSERT_GE(wire.size(), 20u);
    EXPECT_EQ(wire[0], BuildFrame(kDev, CmdGain, {0, 0, 0, 0, 0, 0, 0, 110}));
    EXPECT_EQ(frm->Slider1[0]->value(), 10);
    EXPECT_EQ(frm->Slider1[8]->value(), 10);
}

}  // namespace
}  // namespace orvix
