// The equaliser bands, the shelving filters, the flat equaliser and the band markers: what each
// shows, what it stores in DevRec and DevImage, and the exact request it puts on the wire.
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>

#include "core/common/index.h"
#include "core/common/number_text.h"
#include "core/params/conversions.h"
#include "core/params/fill_scope.h"
#include "core/params/peq_values.h"

#include "ui/common/qt_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/band_marker.h"
#include "ui/window/click_label.h"
#include "ui/window/up_down.h"

#include "window/ctrl_rig.h"

namespace orvix {
namespace {

// A number of hundredths written as the shortest decimal text, by whole-number arithmetic only.
std::string HundredthsText(int h) {
    // The sign is written separately because whole-number division would lose it for small values:
    // -20 / 100 is 0, yet the text must be "-0.2".
    std::string text = h < 0 ? "-" : "";
    const int a = h < 0 ? -h : h;
    text += std::to_string(a / 100);
    int frac = a % 100;
    // A whole number gets no point at all. Otherwise the tenths digit is always written and the
    // hundredths digit only when it is not zero, so 5 gives "0.05", 1180 gives "11.8" and 1500
    // gives "15".
    if (frac != 0) {
        text += '.';
        text += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
    }
    return text;
}

// The positions at which two images differ.
std::vector<int> ChangedBytes(const DevImage& before, const DevImage& after) {
    // Positions are collected in ascending order, so an expected list must be ascending too. A
    // byte rewritten with the value it already had is not reported.
    std::vector<int> changed;
    for (int i = 0; i < DevImage::kSize; ++i)
        if (before.Bytes[At(i)] != after.Bytes[At(i)]) changed.push_back(i);
    return changed;
}

// Every step of the three slider and up-down texts, against texts built from whole numbers: the
// band gain in particular has one decimal at most at all 151 positions (-15, -14.8 .. 15), and what
// is stored is the number read back from the text.
TEST(PeqTexts, EveryStepShowsItsExactShortestText) {
    for (int v = 0; v <= kPeqGainByteMax; ++v) {
        // The slider runs downwards: position 0 gives 10 * (300 - 150) = 1500, "15"; 75 gives "0";
        // 76 gives -20, "-0.2".
        const std::string want = HundredthsText(10 * (2 * (150 - v) - 150));
        const peq::Shown s = peq::BandGain(v);
        EXPECT_EQ(s.Text, want) << "band gain slider " << v;
        // Exact equality of doubles is intended: both sides must come from reading the same
        // decimal text, so a value computed by floating-point steps could miss in its last bit.
        EXPECT_EQ(s.Value, *ParseNumber(want)) << v;
    }
    for (int u = 0; u <= kBwCodeMax; ++u) {
        // Codes count steps of 0.05 starting at one step, not at zero: code 0 is "0.05", 19 is "1"
        // and 59 is "3".
        const std::string want = HundredthsText(5 * (u + 1));
        const peq::Shown s = peq::Bandwidth(u);
        EXPECT_EQ(s.Text, want) << "bandwidth code " << u;
        EXPECT_EQ(s.Value, *ParseNumber(want)) << u;
    }
    for (int v = 0; v <= kShelfGainByteMax; ++v) {
        // Half-decibel steps, again downwards: slider 0 gives 1800 - 1200 = 600, "6"; 11 gives 50,
        // "0.5"; 12 gives "0"; 36 gives "-12".
        const std::string want = HundredthsText(50 * (36 - v) - 1200);
        const peq::Shown s = peq::ShelfGain(v);
        EXPECT_EQ(s.Text, want) << "shelf gain slider " << v;
        EXPECT_EQ(s.Value, *ParseNumber(want)) << v;
    }
}

// 1031 lies exactly halfway between the grid values 1000 and 1062 and goes to the lower one, while
// 1032 goes up. An entry below the grid, such as 5, is raised to its lowest value, 20.
TEST(PeqTexts, TypedFrequenciesSnapToTheGrid) {
    struct Case {
        double typed;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {1031, "1000"}, {1032, "1062"}, {1000, "1000"}, {20, "20"}, {5, "20"}, {20000, "20000"},
        {19999, "20000"}, {21.5, "21"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(peq::SnappedFreq(c.typed).Text, c.text) << c.typed;
}

TEST(PeqMarker, PlacesTheMarkerByGainAndFrequency) {
    // The top falls by 48 units for each decibel from 1502.7 at zero gain: 15 dB gives 1502.7 -
    // 720 = 782.7, and 0.2 dB gives 1502.7 - 9.6 = 1493.1.
    EXPECT_FLOAT_EQ(peq::MarkerTop(0), 1502.7f);
    EXPECT_FLOAT_EQ(peq::MarkerTop(15), 782.7f);
    EXPECT_FLOAT_EQ(peq::MarkerTop(-15), 2222.7f);
    EXPECT_FLOAT_EQ(peq::MarkerTop(0.2), 1493.1f);
    // The left edge follows the logarithm of the frequency, 2885 units a decade from -60 at 20 Hz.
    // For 1000 Hz, log10(50) is about 1.699, so -60 + 1.699 * 2885 is about 4841.5. The logarithm
    // makes the other two checks need a tolerance.
    EXPECT_FLOAT_EQ(peq::MarkerLeft(20), -60.0f);
    EXPECT_NEAR(peq::MarkerLeft(20000), 8595.0f, 0.002);
    EXPECT_NEAR(peq::MarkerLeft(1000), 4841.5f, 0.05);
    // Fifteen units make one pixel: 1502.7 / 15 = 100.18, which rounds to 100, and negative
    // positions are kept as negative pixels.
    EXPECT_EQ(peq::MarkerPixels(1502.7f), 100);
    EXPECT_EQ(peq::MarkerPixels(-60.0f), -4);
    EXPECT_EQ(peq::MarkerPixels(22.5f), 2);  // 1.5 pixels: a half goes to the even neighbour
    EXPECT_EQ(peq::MarkerPixels(37.5f), 2);
}

// Each test works on one open window and on the record and image of a single device slot. The
// tests call the block procedures directly and then compare controls, stored values and logged
// frames.
class BlocksBTest : public test::CtrlRig {
protected:
    static constexpr DevSlot kDev = 5;

    void SetUp() override {
        // The window must open first: opening may touch the image, the record and the bus log, and
        // the three resets that follow give each test a known start whatever it left there.
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        // A pattern outside every range: each byte a procedure writes shows as a change.
        image().Bytes.fill(0xAA);
        rec() = DevRec{};
        bus.ClearLog();
    }

    DevImage& image() { return app.state.params.DevImage[At(kDev)]; }
    DevRec& rec() { return app.state.params.DevRec[At(kDev)]; }

    // Band controls as the user or a fill leaves them; no handler acts meanwhile.
    void SetBand(BandIndex b, int slider, int bw, const char* freq) {
        // The flag is always left false afterwards, not put back to its earlier value. Only the
        // inputs are set here; the gain and bandwidth texts are left for SetPeqBand to write.
        app.state.ctrl.Loading = true;
        SetSliderValue(*frm->Slider2[At(b)], slider);
        frm->UpDown3[At(b)]->SetValue(bw);
        frm->Text4[At(b)]->setText(freq);
        app.state.ctrl.Loading = false;
    }
    void SetShelf(ShelfIndex s, int slider, int type, const char* freq) {
        // As with SetBand, the gain text is not set, so a correct one afterwards can only come
        // from SetShelving.
        app.state.ctrl.Loading = true;
        SetSliderValue(*frm->Slider3[At(s)], slider);
        SetListIndex(*frm->Combo1[At(s)], type);
        frm->Text7[At(s)]->setText(freq);
        app.state.ctrl.Loading = false;
    }
    std::string Tip(int label) const { return frm->Label100[At(label)]->toolTip().toStdString(); }
    // Both equaliser tool tips get a known text, so a test can tell a tip that was left alone from
    // one that was rewritten.
    void SetTips(const char* tip) {
        frm->Label100[2]->setToolTip(tip);
        frm->Label100[7]->setToolTip(tip);
    }

    FrmCtrl* frm = nullptr;
};

// Every row uses a different band, so the three bytes it should write still hold the fill pattern
// and each write is visible as a change.
TEST_F(BlocksBTest, SetPeqBandShowsStoresAndSendsTheBand) {
    struct Case {
        BandIndex b;
        int slider, bw;
        const char* typed;
        const char* gain;
        const char* width;
        const char* freq;
        // d1 is the channel and d2 the band's position within it: band 13 is the fourth band of
        // channel 1, so 1 and 3. The gain byte is 150 minus the slider, so slider 58 gives 92,
        // which is (92 - 75) * 0.2 = 3.4 dB.
        int code, d1, d2, gainByte;
        QPoint marker;  // pixels: left, top
    };
    // clang-format off
    const Case cases[] = {
        {0, 75, 19, "1000", "0", "1", "1000", 68, 0, 0, 75, {323, 100}},
        {13, 0, 0, "1031", "15", "0.05", "1000", 68, 1, 3, 150, {323, 52}},
        {31, 150, 59, "1032", "-15", "3", "1062", 69, 4, 3, 0, {328, 148}},
        {43, 74, 2, "20", "0.2", "0.15", "20", 0, 7, 3, 76, {-4, 100}},
        {20, 76, 3, "20000", "-0.2", "0.2", "20000", 120, 2, 0, 74, {573, 101}},
        {27, 58, 10, "100", "3.4", "0.55", "100", 28, 3, 3, 92, {130, 89}},
        {9, 90, 7, "1250", "-3", "0.4", "1250", 72, 0, 9, 60, {341, 110}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.b);
        SetBand(c.b, c.slider, c.bw, c.typed);
        // Cleared for each row, so that the count of one frame below refers to this call alone.
        bus.ClearLog();
        const DevImage before = image();
        const DevRec recBefore = rec();

        SetPeqBand(app, *frm, c.b);

        // A fatal check, because the next statement indexes the first frame and would read past
        // the end of an empty log.
        ASSERT_EQ(bus.FrameLog().size(), 1u);
        EXPECT_EQ(bus.FrameLog()[0], BuildFrame(kDev, CmdPeq,
                                                {static_cast<std::uint8_t>(c.d1), static_cast<std::uint8_t>(c.d2), 0, 0,
                                                 static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.bw), 0,
                                                 static_cast<std::uint8_t>(c.gainByte)}));
        const int at = AddrPeq[At(c.b)];
        // Offset 3 must stay untouched: the image keeps frequency code, bandwidth and gain at 1, 2
        // and 4, which is not the order they have in the frame's data bytes.
        EXPECT_EQ(ChangedBytes(before, image()), (std::vector<int>{at + 1, at + 2, at + 4}));
        EXPECT_EQ(image().ParamImage(at + 1), c.code);
        EXPECT_EQ(image().ParamImage(at + 2), c.bw);
        EXPECT_EQ(image().ParamImage(at + 4), c.gainByte);

        EXPECT_EQ(frm->Text3[At(c.b)]->text().toStdString(), c.gain);
        EXPECT_EQ(frm->Text5[At(c.b)]->text().toStdString(), c.width);
        EXPECT_EQ(frm->Text4[At(c.b)]->text().toStdString(), c.freq);
        // The expected record is the earlier one with this band's three values replaced. Comparing
        // whole arrays also catches a write to a neighbouring band.
        DevRec want = recBefore;
        want.PeqGain[At(c.b)] = *ParseNumber(c.gain);
        want.PeqFreq[At(c.b)] = *ParseNumber(c.freq);
        want.PeqBandwidth[At(c.b)] = *ParseNumber(c.width);
        EXPECT_EQ(rec().PeqGain, want.PeqGain);
        EXPECT_EQ(rec().PeqFreq, want.PeqFreq);
        EXPECT_EQ(rec().PeqBandwidth, want.PeqBandwidth);
        // The position follows from the snapped frequency and the gain: for band 13, 782.7 / 15 is
        // about 52 from the top and 4841.5 / 15 about 323 from the left.
        EXPECT_EQ(frm->Label5[At(c.b)]->pos(), c.marker);
    }
}

// The whole road from the slider, for every position of one band, without traffic (demo mode).
TEST_F(BlocksBTest, EveryGainPositionShowsOneDecimalAtMostAndStoresWhatItShows) {
    app.state.link.DemoMode = true;
    for (int v = 0; v <= kPeqGainByteMax; ++v) {
        SetBand(22, v, 5, "1000");
        SetPeqBand(app, *frm, 22);
        const std::string want = HundredthsText(10 * (2 * (150 - v) - 150));
        EXPECT_EQ(frm->Text3[22]->text().toStdString(), want) << v;
        EXPECT_EQ(rec().PeqGain[22], *ParseNumber(want)) << v;
        // The stored byte runs opposite to the slider, so position 0 stores 150 and position 150
        // stores 0.
        EXPECT_EQ(image().ParamImage(AddrPeq[22] + 4), 150 - v) << v;
    }
    EXPECT_TRUE(bus.FrameLog().empty());
}

// The steps build on each other, because the tip depends on the gains recorded for all bands of
// the input and not just on the band being set.
TEST_F(BlocksBTest, TheInputsPeqToolTipSaysWhetherEveryBandIsAtZero) {
    struct Step {
        BandIndex b;
        int slider;
        // inA is the tip of label 2, which follows bands 0 to 9, and inB that of label 7, which
        // follows bands 10 to 19. A tip is rewritten only when a band of its own input is set.
        const char* inA;
        const char* inB;
    };
    // clang-format off
    const Step steps[] = {
        {3, 70, "~~~~~~", "before"},  // +1 dB
        {3, 75, "Flat", "before"},
        {9, 80, "~~~~~~", "before"},
        {3, 75, "~~~~~~", "before"},  // band 9 is still off zero
        {9, 75, "Flat", "before"},
        {12, 74, "Flat", "~~~~~~"},
        {20, 0, "Flat", "~~~~~~"},    // output bands leave both alone
        {43, 150, "Flat", "~~~~~~"},
        {12, 75, "Flat", "Flat"},
    };
    // clang-format on
    SetTips("before");
    // Bands 3 and 9 show the dependence: returning band 3 to zero while band 9 is at slider 80
    // keeps "~~~~~~", and "Flat" returns only once band 9 is at 75 as well.
    for (const Step& s : steps) {
        SetBand(s.b, s.slider, 0, "1000");
        SetPeqBand(app, *frm, s.b);
        EXPECT_EQ(Tip(2), s.inA) << "band " << s.b << " slider " << s.slider;
        EXPECT_EQ(Tip(7), s.inB) << "band " << s.b << " slider " << s.slider;
    }
}

TEST_F(BlocksBTest, SetShelvingShowsStoresAndSendsTheFilter) {
    struct Case {
        ShelfIndex s;
        int slider, type;
        const char* typed;
        const char* gain;
        const char* freq;
        // The gain byte is 36 minus the slider and counts half decibels up from -12: slider 11
        // gives 25, and 25 / 2 - 12 = 0.5. Filters 0 to 3 are two to a channel, while filters 4
        // and 9 are the first of channels 2 and 7.
        int code, d1, d2, gainByte;
    };
    // clang-format off
    const Case cases[] = {
        {1, 36, 2, "1031", "-12", "1000", 68, 0, 1, 0},
        {4, 24, 4, "1032", "-6", "1062", 69, 2, 0, 12},
        {2, 12, 0, "20", "0", "20", 0, 1, 0, 24},
        {3, 0, 1, "20000", "6", "20000", 120, 1, 1, 36},
        {9, 11, 3, "100", "0.5", "100", 28, 7, 0, 25},
        {0, 35, 1, "5", "-11.5", "20", 0, 0, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shelf " << c.s);
        SetShelf(c.s, c.slider, c.type, c.typed);
        bus.ClearLog();
        const DevImage before = image();
        const DevRec recBefore = rec();

        SetShelving(app, *frm, c.s);

        ASSERT_EQ(bus.FrameLog().size(), 1u);
        EXPECT_EQ(bus.FrameLog()[0], BuildFrame(kDev, CmdShelf,
                                                {static_cast<std::uint8_t>(c.d1), static_cast<std::uint8_t>(c.d2), 0, 0,
                                                 static_cast<std::uint8_t>(c.code), static_cast<std::uint8_t>(c.type),
                                                 0, static_cast<std::uint8_t>(c.gainByte)}));
        const int at = AddrShelf[At(c.s)];
        // The changed offsets are the same as for a band, with the filter type in the place of the
        // bandwidth.
        EXPECT_EQ(ChangedBytes(before, image()), (std::vector<int>{at + 1, at + 2, at + 4}));
        EXPECT_EQ(frm->Text6[At(c.s)]->text().toStdString(), c.gain);
        EXPECT_EQ(frm->Text7[At(c.s)]->text().toStdString(), c.freq);
        // Whole arrays are compared again, so a value stored under another filter's index would
        // fail here.
        DevRec want = recBefore;
        want.ShelfGain[At(c.s)] = *ParseNumber(c.gain);
        want.ShelfFreq[At(c.s)] = *ParseNumber(c.freq);
        want.ShelfType[At(c.s)] = c.type;
        EXPECT_EQ(rec().ShelfGain, want.ShelfGain);
        EXPECT_EQ(rec().ShelfFreq, want.ShelfFreq);
        EXPECT_EQ(rec().ShelfType, want.ShelfType);
    }
}

// Without traffic everything but the request still happens.
TEST_F(BlocksBTest, WithoutTrafficTheBlocksStillStoreAndShow) {
    enum class Quiet { Demo, ApplyAll, LinkClosed };
    for (Quiet q : {Quiet::Demo, Quiet::ApplyAll, Quiet::LinkClosed}) {
        SCOPED_TRACE(static_cast<int>(q));
        // The pattern is restored for each pass; otherwise the values stored by the previous pass
        // would satisfy the checks even if this one stored nothing.
        image().Bytes.fill(0xAA);
        app.state.link.DemoMode = q == Quiet::Demo;
        // Held in an optional so that the scope exists only in the ApplyAll pass and ends with
        // that pass, before the next condition is set up.
        std::optional<FillScope> fill;
        if (q == Quiet::ApplyAll) fill.emplace(app.state, apply::FillVariant::WindowLoad);
        app.state.link.LinkOpen = q != Quiet::LinkClosed;
        SetBand(5, 50, 4, "400");
        SetShelf(6, 6, 2, "8000");
        SetPeqBand(app, *frm, 5);
        SetShelving(app, *frm, 6);
        // The log is not cleared between passes, so it must stay empty across all three
        // conditions.
        EXPECT_TRUE(bus.FrameLog().empty());
        // Slider 50 stores 150 - 50 = 100, shown as (100 - 75) * 0.2 = 5 dB. Shelf slider 6 gives
        // 36 - 6 = 30, shown as 30 / 2 - 12 = 3 dB.
        EXPECT_EQ(image().ParamImage(AddrPeq[5] + 4), 100);
        EXPECT_EQ(image().ParamImage(AddrShelf[6] + 1), 104);
        EXPECT_EQ(frm->Text3[5]->text().toStdString(), "5");
        EXPECT_EQ(frm->Text6[6]->text().toStdString(), "3");
    }
}

TEST_F(BlocksBTest, FlatPeqSendsEachBandOfTheChannelAtZeroDb) {
    struct Case {
        ChannelIndex ch;
        BandIndex first;
        int count;
    };
    const Case cases[] = {{3, 24, 4}, {0, 0, 10}, {1, 10, 10}, {7, 40, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.ch);
        for (int i = 0; i < c.count; ++i) {
            // Frequencies are taken straight from the table, so snapping leaves them alone and the
            // code expected in the frame is simply 10 * i. The sliders run from 10 to 37, never
            // 75, so flattening has to change every gain byte.
            const std::string freq = std::to_string(FreqTable[At(10 * i)]);
            SetBand(c.first + i, 10 + 3 * i, 2 * i + 1, freq.c_str());
            SetPeqBand(app, *frm, c.first + i);
        }
        // Must follow the preparation loop, because SetPeqBand rewrites these tips itself for
        // bands of the two inputs.
        SetTips("before");
        bus.ClearLog();
        const DevImage before = image();

        FlatPeq(app, *frm, c.ch);

        ASSERT_EQ(bus.FrameLog().size(), At(c.count));
        std::vector<int> changed;
        for (int i = 0; i < c.count; ++i) {
            const BandIndex b = c.first + i;
            const ChannelPosition cp = BandChannel(b);
            // One frame per band, in band order, with the frequency and bandwidth of the
            // preparation kept and only the gain moved to 75, the byte for 0 dB.
            EXPECT_EQ(bus.FrameLog()[At(i)],
                      BuildFrame(kDev, CmdPeq,
                                 {static_cast<std::uint8_t>(cp.Channel), static_cast<std::uint8_t>(cp.Position), 0, 0,
                                  static_cast<std::uint8_t>(10 * i), static_cast<std::uint8_t>(2 * i + 1), 0, 75}));
            EXPECT_EQ(frm->Slider2[At(b)]->value(), 75);
            EXPECT_EQ(frm->Text3[At(b)]->text().toStdString(), "0");
            EXPECT_EQ(rec().PeqGain[At(b)], 0.0);
            changed.push_back(AddrPeq[At(b)] + 4);  // only the gain byte moves
        }
        EXPECT_EQ(ChangedBytes(before, image()), changed);
        // Only channels 0 and 1 have a tip of this kind, and flattening one leaves the other's tip
        // as it was.
        EXPECT_EQ(Tip(2), c.ch == 0 ? "Flat" : "before");
        EXPECT_EQ(Tip(7), c.ch == 1 ? "Flat" : "before");
    }
}

TEST_F(BlocksBTest, FlatPeqStopsAtAFailedRequestAndLeavesTheClosedWindowAlone) {
    // The controls are set without running SetPeqBand, so the image still holds the fill pattern
    // for all ten bands and any byte FlatPeq writes stands out.
    for (int i = 0; i < 10; ++i) SetBand(i, 100, 3, "1000");
    ASSERT_TRUE(app.state.link.ShowCommErrors);
    // A QPointer turns null when its object is destroyed, which lets the test tell a window that
    // is closed from one that is already deleted.
    QPointer<FrmCtrl> window = frm;
    const QString secondText = frm->Text3[1]->text();
    // Five lost answers use up every attempt at one request; with fewer, a later attempt would be
    // answered.
    bus.DropNextAnswers(5);

    FlatPeq(app, *frm, 0);

    // Five transmissions of the first band, nothing after.
    const RequestFrame first = BuildFrame(kDev, CmdPeq, {0, 0, 0, 0, 68, 3, 0, 75});
    EXPECT_EQ(bus.FrameLog(), std::vector<RequestFrame>(5, first));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    ASSERT_TRUE(window);
    // The window closes during the call but its object survives it, so FlatPeq can still return
    // through code that holds the reference. The object is gone only after Flush.
    EXPECT_TRUE(window->IsClosed());
    // What was written before the request stays; the next band is not touched.
    EXPECT_EQ(image().ParamImage(AddrPeq[0] + 4), 75);
    EXPECT_EQ(window->Slider2[1]->value(), 100);
    EXPECT_EQ(window->Text3[1]->text(), secondText);
    EXPECT_EQ(image().ParamImage(AddrPeq[1] + 4), 0xAA);
    Flush();
    EXPECT_TRUE(window.isNull());
}

TEST_F(BlocksBTest, ShowBandCursorsShowsTheChannelsMarkersAndKeepsTheChoice) {
    struct Case {
        ChannelIndex ch;
        bool ticked;
        BandIndex first;
        int count;
    };
    const Case cases[] = {{1, true, 10, 10}, {7, true, 40, 4}, {1, false, 10, 10}, {0, false, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.ch << " ticked " << c.ticked);
        {
            // Signals are blocked so that ticking the box does not itself run a handler; the
            // change must come from the direct call below. The inner block ends the blocking
            // before that call.
            const QSignalBlocker quiet(frm->Check3[At(c.ch)]);
            frm->Check3[At(c.ch)]->setChecked(c.ticked);
        }
        std::vector<bool> othersHidden;
        // isHidden reports the label's own hidden state, whereas isVisible would also depend on
        // whether its parent window is shown.
        for (int b = 0; b < kBandCount; ++b) othersHidden.push_back(frm->Label5[At(b)]->isHidden());
        const DevImage before = image();

        ShowBandCursors(app, *frm, c.ch);

        for (int b = 0; b < kBandCount; ++b) {
            const bool own = b >= c.first && b < c.first + c.count;
            EXPECT_EQ(frm->Label5[At(b)]->isHidden(), own ? !c.ticked : othersHidden[At(b)]) << b;
        }
        // Each channel has its own byte from 720 on, holding 1 for ticked and 0 for unticked;
        // channel 7 uses 727.
        const int byte = 720 + c.ch;
        EXPECT_EQ(image().Bytes[At(byte)], c.ticked ? 1 : 0);
        // Storing a choice equal to the one already there changes no byte, so the expected list is
        // empty in that case.
        const std::vector<int> changed =
            before.Bytes[At(byte)] == image().Bytes[At(byte)] ? std::vector<int>{} : std::vector<int>{byte};
        EXPECT_EQ(ChangedBytes(before, image()), changed);
    }
    // Channel 1 was ticked and later unticked, so it ends at 0. Channel 7 keeps its 1 although
    // other channels were handled after it.
    EXPECT_EQ(image().ViewBlock(31), 0);
    EXPECT_EQ(image().ViewBlock(37), 1);
    EXPECT_TRUE(bus.FrameLog().empty());
}

// Valid indexes are 0 to 7 for channels, 0 to 43 for bands and 0 to 9 for shelves. Each procedure
// is tried just past its end and at -1, where an unchecked array access would go out of bounds.
TEST_F(BlocksBTest, IndexesOutsideTheirRangesDoNothing) {
    const DevImage before = image();
    SetTips("before");
    FlatPeq(app, *frm, 8);
    FlatPeq(app, *frm, 9);
    FlatPeq(app, *frm, -1);
    SetPeqBand(app, *frm, 44);
    SetPeqBand(app, *frm, -1);
    SetShelving(app, *frm, 10);
    SetShelving(app, *frm, -1);
    ShowBandCursors(app, *frm, 8);
    ShowBandCursors(app, *frm, -1);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(ChangedBytes(before, image()).empty());
    EXPECT_EQ(Tip(2), "before");
}

// The callers leave a number in the frequency box and a type chosen; should one not be there,
// the procedure changes nothing and sends nothing rather than store a guess.
TEST_F(BlocksBTest, AFrequencyBoxWithoutANumberOrAnUnchosenTypeChangesNothing) {
    for (const char* text : {"12?", "", "?"}) {
        SetBand(4, 60, 6, text);
        // A marker text: with slider 60 a completed call would replace it with "3", so finding
        // "old" shows that the procedure gave up before writing the gain.
        frm->Text3[4]->setText("old");
        const DevImage before = image();
        SetPeqBand(app, *frm, 4);
        EXPECT_EQ(frm->Text3[4]->text().toStdString(), "old") << text;
        EXPECT_EQ(frm->Text4[4]->text().toStdString(), text);
        EXPECT_TRUE(ChangedBytes(before, image()).empty()) << text;

        SetShelf(8, 10, 1, text);
        SetShelving(app, *frm, 8);
        EXPECT_TRUE(ChangedBytes(before, image()).empty()) << text;
    }
    // A valid frequency is put back first, so that the missing type is the only reason left for
    // SetShelving to refuse.
    SetShelf(8, 10, 1, "1000");
    {
        const QSignalBlocker quiet(frm->Combo1[8]);
        // Index -1 is how a combo box represents having no selection.
        frm->Combo1[8]->setCurrentIndex(-1);
    }
    const DevImage before = image();
    SetShelving(app, *frm, 8);
    EXPECT_TRUE(ChangedBytes(before, image()).empty());
    // The log was last cleared in SetUp, so this covers the refused calls for every text as well
    // as the one without a type.
    EXPECT_TRUE(bus.FrameLog().empty());
}

}  // namespace
}  // namespace orvix
