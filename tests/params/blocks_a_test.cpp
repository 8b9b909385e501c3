// Input source, routing, noise gate and limiter, crossover, gain and master gain: the request on
// the wire for a control value, the image bytes it changes (and only those), DevRec, and the texts
// and tool tips the window shows.
#include <cstdlib>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "core/common/tables.h"
#include "core/params/block_texts.h"
#include "core/params/conversions.h"
#include "core/params/fill_scope.h"

#include "ui/common/qt_controls.h"
#include "ui/params/apply_all.h"
#include "ui/params/block_procedures.h"
#include "ui/window/click_label.h"
#include "ui/window/line_shape.h"

#include "support/paint_counter.h"
#include "window/ctrl_rig.h"

namespace orvix {
namespace {

// Serves both as the index of the device's image, DevRec and saved source in the application state
// and as the address in the expected frames.
constexpr DevSlot kDev = 9;
constexpr int kFlagsByte = DevImage::kRegMirrorBase + reg::RegFlags;  // 449

std::string Str(const QString& s) { return s.toStdString(); }

// The text a gain byte must show, from whole tenths of a dB: "12", "0.2", "-0.2", "-11.8".
std::string ExpectedGainText(int b) {
    // Works in whole tenths so that no floating-point rounding can creep into the expected text.
    // Byte 61 gives 2 * 61 - 120 = 2 tenths, "0.2"; byte 1 gives -118, "-11.8".
    const int tenths = 2 * b - 120;
    const int a = std::abs(tenths);
    // The sign is written separately because the whole part can be zero: -2 / 10 is 0, and "-0.2"
    // would lose its minus.
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(a / 10);
    if (a % 10 != 0) text += "." + std::to_string(a % 10);
    return text;
}

// The text a limiter threshold byte must show, from whole halves of a dBu.
std::string ExpectedLimiterText(int b) {
    // Byte 20 is 0 dBu and a step is half a dBu. Byte 19 gives -1 half, "-0.5", and byte 60 gives
    // 40 halves, "20".
    const int halves = b - 20;
    const int a = std::abs(halves);
    std::string text = (halves < 0 ? "-" : "") + std::to_string(a / 2);
    if (a % 2 != 0) text += ".5";
    return text;
}

// Opens the window of one device on a fake bus. The tests set a control without raising its
// handler, call the block procedure themselves, and then compare image, wire log, DevRec and the
// shown texts.
class BlocksATest : public test::CtrlRig {
protected:
    // The order counts: the window is opened first, the pattern then replaces whatever image it
    // was opened with, and the log is cleared last, so that a test sees only its own traffic. If
    // no window opens, the fatal assertion ends the setup and the test body does not run.
    void SetUp() override {
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        // Bytes that differ from every value a procedure stores, so that a stray write shows.
        for (int i = 0; i < DevImage::kSize; ++i) Image().Bytes[static_cast<std::size_t>(i)] = 200 + i % 50;
        bus.ClearLog();
    }

    // Returns a reference into the application state, so a test that writes through it changes
    // what the procedures read.
    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }

    // Record bytes where the image differs from `want`.
    std::vector<int> Diff(const DevImage& want) {
        // An empty list means that the image equals `want` in every byte. Missing writes are
        // listed along with stray ones, since `want` already holds the expected changes.
        std::vector<int> at;
        for (int i = 0; i < DevImage::kSize; ++i)
            if (Image().Bytes[static_cast<std::size_t>(i)] != want.Bytes[static_cast<std::size_t>(i)]) at.push_back(i);
        return at;
    }

    static RequestFrame Frame(std::uint8_t cmd, const DataBytes& d) { return BuildFrame(kDev, cmd, d); }
    std::vector<RequestFrame> TakeWire() {
        // Hands over the frames sent since the last call and empties the log. A second call in the
        // same step would find nothing, so loops either take the wire on each pass or gather the
        // expected frames and compare once at the end.
        std::vector<RequestFrame> wire = bus.FrameLog();
        bus.ClearLog();
        return wire;
    }

    // Control writes that raise no handler, whatever the window has wired.
    static void Select(QComboBox* combo, int position) {
        // Signals stay blocked until the function returns. A handler wired to the combo would
        // otherwise run the procedure as well, and the log would hold a request the test did not
        // ask for.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(position);
    }
    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }
    std::string Tip(int label) const { return Str(frm->Label100[static_cast<std::size_t>(label)]->toolTip()); }

    FrmCtrl* frm = nullptr;
};

// ---- input source ----

TEST_F(BlocksATest, InputSourceSetsTheFlagBitOnceAndSendsEveryChoice) {
    // Bit 4 is the input source: 36 + 16 = 52 for SPDIF, and back to 36 for the analog inputs.
    // Bits 2 and 5 must survive both changes.
    Image().Bytes[kFlagsByte] = 36;  // bits 2 and 5
    struct Step {
        int position;
        std::uint8_t flags;
        const char* label0;
        const char* label1;
    };
    // clang-format off
    const Step steps[] = {
        {1, 52, " SPDIF ", " SPDIF "},
        {1, 52, " SPDIF ", " SPDIF "},
        {0, 36, "Input 1", "Input 2"},
        {0, 36, "Input 1", "Input 2"},
    };
    // clang-format on
    int n = 0;
    // The steps build on one another, and each choice is made twice. The repeat shows that the bit
    // is set and not added (52 must not become 68) and that a choice already in force is still
    // sent.
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        // Copied from the live image before the procedure runs, so the only difference allowed is
        // the byte changed on the next line.
        DevImage want = Image();
        want.Bytes[kFlagsByte] = s.flags;
        Select(frm->Combo4, s.position);
        SetInputSource(app, *frm);
        EXPECT_EQ(Diff(want), std::vector<int>{});
        // The request carries the combo position in its last data byte, not the flags byte that
        // the image keeps.
        EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{
                                  Frame(CmdInputSource, {0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(s.position)})});
        EXPECT_EQ(Rec().InputSource, s.position == 1);
        EXPECT_EQ(app.state.SavedSource[kDev], s.position);
        EXPECT_EQ(Str(frm->Label400[0]->text()), s.label0);
        EXPECT_EQ(Str(frm->Label400[1]->text()), s.label1);
    }
}

TEST_F(BlocksATest, InputSourceIsRememberedPerDevice) {
    // The other slots hold one 0 and one 1, so a write to the wrong slot would show whichever
    // value it stored.
    app.state.SavedSource[3] = 0;
    app.state.SavedSource[4] = 1;
    Select(frm->Combo4, 1);
    SetInputSource(app, *frm);
    EXPECT_EQ(app.state.SavedSource[kDev], 1);
    EXPECT_EQ(app.state.SavedSource[3], 0);
    EXPECT_EQ(app.state.SavedSource[4], 1);
}

// ---- routing ----

TEST_F(BlocksATest, RoutingStoresSendsAndDrawsTheSource) {
    // The combo position is the source code: 0 is In A, 1 is In B and 2 is both. Out 1 is routed
    // twice, first to In B and then to In A, so its lines must also be hidden again and not only
    // shown.
    struct Case {
        int o;
        int src;
        bool fromA;
        bool fromB;
        const char* tip;
    };
    // clang-format off
    const Case cases[] = {
        {5, 2, true, true, "In A+B"},
        {0, 1, false, true, "In B"},
        {3, 0, true, false, "In A"},
        {0, 0, true, false, "In A"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Reads as output and source: 52 is output 5 with source 2.
        SCOPED_TRACE(c.o * 10 + c.src);
        const auto o = static_cast<std::size_t>(c.o);
        DevImage want = Image();
        want.Bytes[static_cast<std::size_t>(AddrRouting[o])] = static_cast<std::uint8_t>(c.src);
        Select(frm->Combo3[o], c.src);
        SetRouting(app, *frm, c.o);
        EXPECT_EQ(Diff(want), std::vector<int>{});
        // The request names the channel, which is the output plus the two inputs: output 5 is sent
        // as 7.
        EXPECT_EQ(TakeWire(),
                  std::vector<RequestFrame>{Frame(CmdRouting, {static_cast<std::uint8_t>(c.o + 2), 0, 0, 0, 0, 0, 0,
                                                               static_cast<std::uint8_t>(c.src)})});
        EXPECT_EQ(Rec().Routing[o], c.src);
        // isHidden tells whether the line itself was hidden. isVisible would also be false for a
        // line on a tab that is not in front, and the check would then depend on the selected tab.
        EXPECT_EQ(!frm->Line1000[o]->isHidden(), c.fromA);
        EXPECT_EQ(!frm->Line1100[o]->isHidden(), c.fromB);
        EXPECT_EQ(!frm->Line1[o]->isHidden(), c.fromA);
        EXPECT_EQ(!frm->Line2[o]->isHidden(), c.fromB);
        EXPECT_EQ(Str(frm->Label200[o]->toolTip()), c.tip);
    }
    EXPECT_EQ(Image().Bytes[425], 2);  // Out 6 kept "In A+B"
}

// ---- noise gate and limiter ----

// What every dynamics request of channel ch carries: the whole record as the image holds it.
RequestFrame DynFrame(const DevImage& image, ChannelIndex ch) {
    // Attack, release and threshold are read at +0, +1 and +3. The seventh data byte is a fixed 0
    // because the spare byte at +2 is not sent. Callers pass the expected image, not the live one,
    // so a wrong byte in the image cannot excuse a wrong frame.
    const int at = AddrDyn[static_cast<std::size_t>(ch)];
    return BuildFrame(kDev, CmdDynamics,
                      {static_cast<std::uint8_t>(ch), 0, 0, 0, image.ParamImage(at), image.ParamImage(at + 1), 0,
                       image.ParamImage(at + 3)});
}

// The sliders run downwards: the byte is 10 minus the position for a gate and 60 minus the
// position for a limiter. Gate position 5 gives byte 5, shown as 5 - 100 = -95.0; limiter position
// 39 gives byte 21, shown as (21 - 20) / 2 = 0.5. Byte 0 of a gate is "OFF", which takes no unit
// in the tip.
TEST_F(BlocksATest, ThresholdOfGateAndLimiter) {
    struct Case {
        int ch;
        int position;
        int b;
        const char* text;
        // Index of the label with the tip: 40 and 41 for the gates; for the limiters it starts at
        // 12 and goes up by 5 with each output, so channel 6 has 12 + 4 * 5 = 32.
        int label;
        const char* tip;
    };
    // clang-format off
    const Case cases[] = {
        {0, 10, 0, "OFF", 40, "OFF"},
        {0, 0, 10, "-90.0", 40, "-90.0 dBu"},
        {1, 5, 5, "-95.0", 41, "-95.0 dBu"},
        {2, 0, 60, "20", 12, "20 dBu"},
        {3, 60, 0, "-10", 17, "-10 dBu"},
        {4, 39, 21, "0.5", 22, "0.5 dBu"},
        {5, 40, 20, "0", 27, "0 dBu"},
        {6, 41, 19, "-0.5", 32, "-0.5 dBu"},
        {7, 21, 39, "9.5", 37, "9.5 dBu"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Channel and slider position in one number: 439 is channel 4 at position 39.
        SCOPED_TRACE(c.ch * 100 + c.position);
        const auto ch = static_cast<std::size_t>(c.ch);
        DevImage want = Image();
        // The threshold is the fourth byte of the record; the other three must stay as the pattern
        // left them and go out in the request unchanged.
        want.Bytes[static_cast<std::size_t>(AddrDyn[ch] + 3)] = static_cast<std::uint8_t>(c.b);
        SetSliderValue(*frm->Slider4[ch], c.position);
        SetDynThreshold(app, *frm, c.ch);
        EXPECT_EQ(Diff(want), std::vector<int>{});
        EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{DynFrame(want, c.ch)});
        EXPECT_EQ(Rec().DynThreshold[ch], c.b);
        EXPECT_EQ(Str(frm->Text9[ch]->text()), c.text);
        EXPECT_EQ(Tip(c.label), c.tip);
    }
}

TEST_F(BlocksATest, EveryLimiterThresholdShowsItsHalfDbuWithoutPlusSign) {
    // Covers both ends, so 61 positions and 61 requests for a maximum of 60. Position 41 is byte
    // 19 and must read "-0.5".
    for (int v = 0; v <= kLimiterThresholdMax; ++v) {
        const int b = kLimiterThresholdMax - v;
        SetSliderValue(*frm->Slider4[6], v);
        SetDynThreshold(app, *frm, 6);
        EXPECT_EQ(Str(frm->Text9[6]->text()), ExpectedLimiterText(b)) << v;
        EXPECT_EQ(Tip(32), ExpectedLimiterText(b) + " dBu") << v;
        EXPECT_EQ(Image().ParamImage(AddrDyn[6] + 3), b) << v;
    }
    EXPECT_EQ(TakeWire().size(), 61u);
}

// Both sliders run downwards, release from 18 and attack from 29. Release position 9 is index 9,
// or 0.2 + 9 * 0.1 = 1.1 s. Attack texts are padded with blanks to five characters, so "  5ms" and
// "200ms" have the same length.
TEST_F(BlocksATest, ReleaseAndAttackSendTheRecordWithTheirNewByte) {
    enum Which { Release, Attack };
    struct Case {
        Which which;
        int ch;
        int position;
        int i;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {Release, 4, 18, 0, "0.2s"},
        {Release, 4, 0, 18, "2.0s"},
        {Release, 0, 9, 9, "1.1s"},
        {Attack, 7, 29, 0, "  5ms"},
        {Attack, 7, 13, 16, " 25ms"},
        {Attack, 1, 0, 29, "200ms"},
        {Attack, 2, 5, 24, "100ms"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which * 1000 + c.ch * 100 + c.position);
        const auto ch = static_cast<std::size_t>(c.ch);
        // Place of the byte within the channel's record: attack comes first, release second.
        const int offset = c.which == Release ? 1 : 0;
        DevImage want = Image();
        want.Bytes[static_cast<std::size_t>(AddrDyn[ch] + offset)] = static_cast<std::uint8_t>(c.i);
        // A marker text. The tip shows only the threshold, so neither procedure may rewrite it,
        // and the marker has to be there still at the end of the case.
        frm->Label100[static_cast<std::size_t>(DynTipLabel[ch])]->setToolTip("kept");
        if (c.which == Release) {
            SetSliderValue(*frm->Slider5[ch], c.position);
            SetDynRelease(app, *frm, c.ch);
            EXPECT_EQ(Str(frm->Text10[ch]->text()), c.text);
            EXPECT_EQ(Rec().DynRelease[ch], c.i);
        } else {
            SetSliderValue(*frm->Slider6[ch], c.position);
            SetDynAttack(app, *frm, c.ch);
            EXPECT_EQ(Str(frm->Text11[ch]->text()), c.text);
            EXPECT_EQ(Rec().DynAttack[ch], c.i);
        }
        EXPECT_EQ(Diff(want), std::vector<int>{});
        EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{DynFrame(want, c.ch)});
        EXPECT_EQ(Tip(DynTipLabel[ch]), "kept");
    }
}

// Byte 275, the release, is not set up here because it is the one to be written: position 10 gives
// 18 - 10 = 8. The request is then 7, 8, 0, 33, with the spare sent as 0 while the image keeps its
// 99.
TEST_F(BlocksATest, OnlyTheReleaseOfOut3MovesAndTheRequestCarriesTheOtherTwoBytes) {
    Image().Bytes[274] = 7;   // attack
    Image().Bytes[276] = 99;  // spare
    Image().Bytes[277] = 33;  // threshold
    SetSliderValue(*frm->Slider5[4], 10);
    SetDynRelease(app, *frm, 4);
    EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{Frame(CmdDynamics, {4, 0, 0, 0, 7, 8, 0, 33})});
    EXPECT_EQ(Image().Bytes[276], 99);
}

// ---- crossover ----

TEST_F(BlocksATest, CrossoverSnapsTheFrequencyStoresAndSendsTheFilter) {
    struct Case {
        int x;
        // The typed text is moved to the nearest table frequency. Between 1000 and 1062 the middle
        // is 1031, which still goes down, and 1032 goes up. Leading zeros are accepted: "0019999"
        // is read as 19999 and becomes 20000.
        const char* typed;
        int slope;
        const char* shown;
        int code;
        // First two data bytes: the channel, x / 2 + 2, and 0 for a high-pass or 1 for a low-pass.
        // Filter 9 gives 6 and 1.
        std::uint8_t d1, d2;
    };
    // clang-format off
    const Case cases[] = {
        {0, "1010", 3, "1000", 68, 2, 0},
        {2, "1031", 0, "1000", 68, 3, 0},  // halfway goes to the lower step
        {4, "1032", 1, "1062", 69, 4, 0},
        {9, "20", 10, "20", 0, 6, 1},
        {11, "20000", 2, "20000", 120, 7, 1},
        {7, "1062", 9, "1062", 69, 5, 1},
        {1, "0019999", 5, "20000", 120, 2, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto x = static_cast<std::size_t>(c.x);
        DevImage want = Image();
        // Code and slope are the second and third bytes of the filter's record; the first must
        // keep its pattern value.
        want.Bytes[static_cast<std::size_t>(AddrCrossover[x] + 1)] = static_cast<std::uint8_t>(c.code);
        want.Bytes[static_cast<std::size_t>(AddrCrossover[x] + 2)] = static_cast<std::uint8_t>(c.slope);
        Type(frm->Text8[x], c.typed);
        Select(frm->Combo2[x], c.slope);
        // One procedure reads both the text and the slope, so both controls have to be set before
        // the call.
        SetCrossover(app, *frm, c.x);
        EXPECT_EQ(Str(frm->Text8[x]->text()), c.shown);
        // DevRec takes the table's frequency, not the typed one, so that it agrees with the code
        // in the image.
        EXPECT_EQ(Rec().CrossoverFreq[x], FreqTable[static_cast<std::size_t>(c.code)]);
        EXPECT_EQ(Rec().CrossoverSlope[x], c.slope);
        EXPECT_EQ(Diff(want), std::vector<int>{});
        EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{
                                  Frame(CmdCrossover, {c.d1, c.d2, 0, 0, 0, 0, static_cast<std::uint8_t>(c.code),
                                                       static_cast<std::uint8_t>(c.slope)})});
    }
}

TEST_F(BlocksATest, CrossoverTipShowsBothFiltersAsTheirControlsStand) {
    Type(frm->Text8[6], "251");  // the high-pass of Out 4 is shown, not snapped or stored
    Select(frm->Combo2[6], 0);
    Type(frm->Text8[7], "1050");
    Select(frm->Combo2[7], 9);
    const double highPassBefore = Rec().CrossoverFreq[6];
    DevImage want = Image();
    // Only the low-pass of Out 4 may change: its record starts at 291, so the code 69 (1050 moved
    // up to 1062) is at 292 and the slope 9 at 293.
    want.Bytes[292] = 69;
    want.Bytes[293] = 9;

    SetCrossover(app, *frm, 7);

    // The tip joins both filters of the output, although just one was set. The high-pass part is
    // read from its controls, which is why it shows 251, a value that is not in the table. Slope 0
    // reads "Bypass".
    EXPECT_EQ(Tip(25), "HP: 251 Hz,     Bypass -- LP: 1062 Hz, -24dB/oct Lz");
    EXPECT_EQ(Str(frm->Text8[6]->text()), "251");
    EXPECT_EQ(Rec().CrossoverFreq[6], highPassBefore);
    EXPECT_EQ(Diff(want), std::vector<int>{});

    // Now the other filter is set. Its tip must still carry the 1062 that the first call wrote
    // back into the low-pass box.
    Type(frm->Text8[6], "250");
    Select(frm->Combo2[6], 1);
    SetCrossover(app, *frm, 6);
    EXPECT_EQ(Tip(25), "HP: 250 Hz, - 6 dB/oct Bw -- LP: 1062 Hz, -24dB/oct Lz");
    // One request for each call: showing the neighbouring filter in the tip does not send it.
    EXPECT_EQ(TakeWire().size(), 2u);
}

// A text that cannot be read in full as a number ends the procedure before it stores, sends or
// rewrites anything. "10a" is refused even though it begins with digits, and the slope picked
// beside it is not stored either.
TEST_F(BlocksATest, CrossoverWithATextThatIsNoNumberLeavesTheFilterAlone) {
    const DevImage before = Image();
    const double freqBefore = Rec().CrossoverFreq[0];
    for (const char* typed : {"?", "", "10a"}) {
        Type(frm->Text8[0], typed);
        Select(frm->Combo2[0], 2);
        SetCrossover(app, *frm, 0);
        // The box keeps what was typed, so the user can correct it.
        EXPECT_EQ(Str(frm->Text8[0]->text()), typed);
    }
    EXPECT_EQ(Diff(before), std::vector<int>{});
    EXPECT_EQ(Rec().CrossoverFreq[0], freqBefore);
    EXPECT_TRUE(TakeWire().empty());
}

// ---- gain ----

TEST_F(BlocksATest, EveryGainPositionShowsItsCleanTextOnBothCopies) {
    // Expected frames are gathered over the sweep and compared once at the end. This checks their
    // order and number too, 121 frames for positions 0 to 120.
    std::vector<RequestFrame> wantWire;
    for (int v = 0; v <= kGainByteMax; ++v) {
        const int b = kGainByteMax - v;
        const std::string text = ExpectedGainText(b);
        DevImage want = Image();
        want.Bytes[328] = static_cast<std::uint8_t>(b);  // Out 4 gain byte; byte 327 is spare
        SetSliderValue(*frm->Slider1[5], v);
        SetGain(app, *frm, 5);
        EXPECT_EQ(Str(frm->Text1[5]->text()), text) << v;
        EXPECT_EQ(Str(frm->Text1[13]->text()), text) << v;
        EXPECT_EQ(frm->Slider1[13]->value(), v);
        // The expected text is read back into a double, so DevRec must hold exactly the double
        // nearest to the clean decimal. A value summed up from steps of 0.2 could miss it by a
        // rounding error.
        EXPECT_EQ(Rec().Gain[5], std::strtod(text.c_str(), nullptr)) << v;
        EXPECT_EQ(Tip(28), text + " dB") << v;
        EXPECT_EQ(Diff(want), std::vector<int>{}) << v;
        wantWire.push_back(Frame(CmdGain, {5, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(b)}));
    }
    EXPECT_EQ(TakeWire(), wantWire);
    // The ends, the middle and the steps beside 0 dB.
    EXPECT_EQ(ExpectedGainText(120), "12");
    EXPECT_EQ(ExpectedGainText(61), "0.2");
    EXPECT_EQ(ExpectedGainText(60), "0");
    EXPECT_EQ(ExpectedGainText(59), "-0.2");
    EXPECT_EQ(ExpectedGainText(0), "-12");
}

TEST_F(BlocksATest, GainCopiesToTheOtherSetWithoutASecondRequest) {
    struct Case {
        // Each channel has two gain sliders, eight apart, and either may be moved. Slider 15
        // belongs to channel 15 - 8 = 7; at position 67 its byte is 120 - 67 = 53, which is 2 * 53
        // - 120 = -14 tenths, "-1.4".
        int k;
        int m;
        std::uint8_t ch;
        int label;
        int position;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {3, 11, 3, 18, 59, "0.2"},
        {11, 3, 3, 18, 120, "-12"},
        {0, 8, 0, 1, 0, "12"},
        {15, 7, 7, 38, 67, "-1.4"},
        {9, 1, 1, 6, 60, "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const auto k = static_cast<std::size_t>(c.k);
        const auto m = static_cast<std::size_t>(c.m);
        int raised = 0;
        OnScroll(*frm->Slider1[m], [&raised] { ++raised; });  // as the window's own handler would be
        // Puts the other slider somewhere else first, at 1 if the target is 0 and at 0 otherwise,
        // so an omitted copy cannot pass unnoticed.
        SetSliderValue(*frm->Slider1[m], c.position == 0 ? 1 : 0);
        SetSliderValue(*frm->Slider1[k], c.position);
        SetGain(app, *frm, c.k);
        // Neither the test's own slider writes nor the copy made by SetGain may raise the handler;
        // in the window that handler would send the same gain again.
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(frm->Slider1[m]->value(), c.position);
        EXPECT_EQ(Str(frm->Text1[k]->text()), c.text);
        EXPECT_EQ(Str(frm->Text1[m]->text()), c.text);
        EXPECT_EQ(Tip(c.label), std::string(c.text) + " dB");
        const auto b = static_cast<std::uint8_t>(kGainByteMax - c.position);
        // The gain is the second byte of its record. The channel is used here, not the slider, so
        // sliders 3 and 11 write the same place.
        EXPECT_EQ(Image().ParamImage(AddrGain[c.ch] + 1), b);
        EXPECT_EQ(TakeWire(), std::vector<RequestFrame>{Frame(CmdGain, {c.ch, 0, 0, 0, 0, 0, 0, b})});
        EXPECT_FALSE(app.state.ctrl.Loading);
    }
}

TEST_F(BlocksATest, EveryMasterGainPositionShowsOnBothMasterLabels) {
    std::vector<RequestFrame> wantWire;
    for (int v = 0; v <= kGainByteMax; ++v) {
        const int b = kGainByteMax - v;
        const std::string text = ExpectedGainText(b);
        DevImage want = Image();
        // The master gain has the same byte scale as a channel's gain but a single byte of its
        // own, and its request has no channel: the first seven data bytes are 0.
        want.Bytes[143] = static_cast<std::uint8_t>(b);
        SetSliderValue(*frm->Slider100, v);
        SetMasterGain(app, *frm);
        EXPECT_EQ(Str(frm->Text100->text()), text) << v;
        EXPECT_EQ(Rec().MasterGain, std::strtod(text.c_str(), nullptr)) << v;
        EXPECT_EQ(Tip(0), text + " dB") << v;
        EXPECT_EQ(Tip(5), text + " dB") << v;
        EXPECT_EQ(Diff(want), std::vector<int>{}) << v;
        wantWire.push_back(Frame(CmdMasterGain, {0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(b)}));
    }
    EXPECT_EQ(TakeWire(), wantWire);

    // Position 53 is byte 67, and 2 * 67 - 120 = 14 tenths, so both labels read "1.4 dB".
    SetSliderValue(*frm->Slider100, 53);
    SetMasterGain(app, *frm);
    EXPECT_EQ(Tip(0), "1.4 dB");
    EXPECT_EQ(Tip(5), "1.4 dB");
    EXPECT_EQ(Image().Bytes[143], 67);
}

// The procedures do not compare with the stored value. Each call sends, even when nothing moved:
// position 40 goes out twice as 80 and master position 60 twice as 60.
TEST_F(BlocksATest, AnUnchangedControlIsSentAgain) {
    SetSliderValue(*frm->Slider1[2], 40);
    SetGain(app, *frm, 2);
    SetGain(app, *frm, 2);
    SetSliderValue(*frm->Slider100, 60);
    SetMasterGain(app, *frm);
    SetMasterGain(app, *frm);
    const RequestFrame gain = Frame(CmdGain, {2, 0, 0, 0, 0, 0, 0, 80});
    const RequestFrame master = Frame(CmdMasterGain, {0, 0, 0, 0, 0, 0, 0, 60});
    EXPECT_EQ(TakeWire(), (std::vector<RequestFrame>{gain, gain, master, master}));
}

// ---- painting before the request ----

using test::PaintCounter;

// The exchange holds the interface until the reply, so a text the procedure writes before its
// request must be painted at once. No event is processed inside: only a paint made at once counts.
TEST_F(BlocksATest, TextsWrittenBeforeTheRequestArePaintedAtOnce) {
    using Run = void (*)(App&, FrmCtrl&);
    struct Case {
        const char* what;
        // Tab that holds the box. A widget on a page behind another is not painted, so the right
        // tab has to be in front before paints are counted.
        int tab;
        // Finds the widget at run time, since the table is built without the window; lambdas
        // without captures convert to these plain function pointers.
        QWidget* (*box)(FrmCtrl&);
        Run run;
    };
    const Case cases[] = {
        {"In A source label", 10, [](FrmCtrl& w) -> QWidget* { return w.Label400[0]; },
         [](App& a, FrmCtrl& w) {
             Select(w.Combo4, 1);
             SetInputSource(a, w);
         }},
        {"In B source label", 10, [](FrmCtrl& w) -> QWidget* { return w.Label400[1]; },
         [](App& a, FrmCtrl& w) {
             Select(w.Combo4, 0);
             SetInputSource(a, w);
         }},
        {"gate threshold", 0, [](FrmCtrl& w) -> QWidget* { return w.Text9[0]; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider4[0], 3);
             SetDynThreshold(a, w, 0);
         }},
        {"release", 4, [](FrmCtrl& w) -> QWidget* { return w.Text10[4]; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider5[4], 3);
             SetDynRelease(a, w, 4);
         }},
        {"attack", 7, [](FrmCtrl& w) -> QWidget* { return w.Text11[7]; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider6[7], 3);
             SetDynAttack(a, w, 7);
         }},
        {"crossover", 2, [](FrmCtrl& w) -> QWidget* { return w.Text8[0]; },
         [](App& a, FrmCtrl& w) {
             Type(w.Text8[0], "1010");
             SetCrossover(a, w, 0);
         }},
        {"gain", 8, [](FrmCtrl& w) -> QWidget* { return w.Text1[3]; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider1[3], 50);
             SetGain(a, w, 3);
         }},
        {"gain's other set", 3, [](FrmCtrl& w) -> QWidget* { return w.Text1[11]; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider1[3], 51);
             SetGain(a, w, 3);
         }},
        {"master gain", 8, [](FrmCtrl& w) -> QWidget* { return w.Text100; },
         [](App& a, FrmCtrl& w) {
             SetSliderValue(*w.Slider100, 50);
             SetMasterGain(a, w);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm->SSTab1->setCurrentIndex(c.tab);
        // Lets the paints caused by the change of tab happen now. They would otherwise be pending
        // when the counter is attached on the next line.
        QCoreApplication::processEvents();
        PaintCounter counter(*c.box(*frm));
        c.run(app, *frm);
        EXPECT_EQ(TakeWire().size(), 1u);
        // No event was processed since the counter was attached, so each paint counted was made
        // inside the procedure. The exact number is left open.
        EXPECT_GT(counter.paints, 0);
    }
}

// Apply-all paints the gain text it copies to a channel's tab (after the gain procedure's own
// copy) at once while requests go out, since they hold the interface; a fill that sends nothing
// leaves it to the event loop, which paints it after the fill. The graph view option it selects
// is left to the event loop either way: the views send nothing, and painting at once would paint
// the whole window again.
TEST_F(BlocksATest, ApplyAllPaintsTheCopiedGainTextAndTheChosenViewOption) {
    // The same preset is applied twice in kind: the file load sends requests, the window load
    // fills the controls without sending.
    for (const bool sends : {true, false}) {
        SCOPED_TRACE(sends);
        // Replaces the fixture's pattern with factory content, because applying a preset reads the
        // whole image back into the controls.
        Image().SetDeviceMemory(FactoryImage);
        Image().ViewBlock(40 + 5) = 0;
        const apply::FillVariant kind = sends ? apply::FillVariant::FileLoad : apply::FillVariant::WindowLoad;
        frm->SSTab1->setCurrentIndex(3);  // Out 2: gain set 11
        QCoreApplication::processEvents();
        // Gain set 11 is the second copy of channel 3, so a full fill writes it twice, once in the
        // gain procedure and once in apply-all itself. That is why at least two paints are
        // expected when requests go out.
        PaintCounter gainText(*frm->Text1[11]);
        ApplyPreset(app, *frm, kind);
        if (sends)
            EXPECT_GE(gainText.paints, 2);
        else
            EXPECT_EQ(gainText.paints, 0);
        QCoreApplication::processEvents();
        EXPECT_GE(gainText.paints, 1);
        EXPECT_EQ(frm->Text1[11]->text(), frm->Text1[3]->text());

        // The names leave tab 7 (Out 6) selected while the views are applied.
        frm->SSTab1->setCurrentIndex(7);
        QCoreApplication::processEvents();
        // A view value other than the 0 of the first fill, so that the selection really moves to
        // option 2 of its group and there is something to paint.
        Image().ViewBlock(40 + 5) = 2;
        PaintCounter option(*frm->Option2[3 * 5 + 2]);
        ApplyPreset(app, *frm, kind);
        EXPECT_TRUE(frm->Option2[3 * 5 + 2]->isChecked());
        EXPECT_EQ(option.paints, 0);
        QCoreApplication::processEvents();
        EXPECT_GT(option.paints, 0);
        // Empties the log so that the frames of this pass do not pile up for the next one; their
        // content is not the subject here.
        TakeWire();
    }
}

// ---- without traffic, and after a failed exchange ----

TEST_F(BlocksATest, WhileApplyAllIsBusyEverythingButTheRequestHappens) {
    {
        // The scope object marks the application as busy until the closing brace, so the calls
        // must stay inside the block. What they wrote is checked after it has ended.
        const FillScope quiet(app.state, apply::FillVariant::WindowLoad);
        Select(frm->Combo4, 1);
        SetInputSource(app, *frm);
        Select(frm->Combo3[2], 2);
        SetRouting(app, *frm, 2);
        SetSliderValue(*frm->Slider4[3], 39);
        SetDynThreshold(app, *frm, 3);
        Type(frm->Text8[4], "1010");
        Select(frm->Combo2[4], 8);
        SetCrossover(app, *frm, 4);
        SetSliderValue(*frm->Slider1[9], 59);
        SetGain(app, *frm, 9);
    }

    EXPECT_TRUE(TakeWire().empty());
    EXPECT_EQ(Image().Bytes[kFlagsByte] & 16, 16);
    EXPECT_EQ(Image().Bytes[281], 2);
    // Threshold of Out 2: its record starts at 226 and the byte is 60 - 39 = 21, shown as 0.5 dBu.
    EXPECT_EQ(Image().Bytes[229], 21);
    EXPECT_EQ(Image().Bytes[241], 68);
    EXPECT_EQ(Image().Bytes[242], 8);
    // Slider 9 belongs to channel 1, In B, 72 bytes after In A. Position 59 gives byte 61, "0.2"
    // on the first slider set as well.
    EXPECT_EQ(Image().Bytes[1 + 72], 61);
    EXPECT_EQ(Str(frm->Text1[1]->text()), "0.2");
    EXPECT_EQ(Tip(6), "0.2 dB");
    EXPECT_EQ(Tip(17), "0.5 dBu");
    EXPECT_EQ(Str(frm->Text8[4]->text()), "1000");
}

TEST_F(BlocksATest, AFailedGainRequestKeepsWhatWasWrittenAndClosesTheWindow) {
    // Turns null if the window object is destroyed. The failed exchange closes the window, so the
    // pointer is tested before anything on it is read.
    QPointer<FrmCtrl> window = frm;
    // Five answers are dropped and five identical frames are expected, so the request is repeated
    // four times before the exchange counts as failed.
    bus.DropNextAnswers(5);
    SetSliderValue(*frm->Slider1[12], 50);
    SetGain(app, *frm, 12);

    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsClosed());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    const RequestFrame gain = Frame(CmdGain, {4, 0, 0, 0, 0, 0, 0, 70});
    // The parentheses matter: they call the constructor that makes five copies of one frame, where
    // braces could be taken for a list of elements.
    EXPECT_EQ(TakeWire(), std::vector<RequestFrame>(5, gain));
    // Controls, image and DevRec are written before the request goes out and are not rolled back.
    // Slider 12 is the second copy of channel 4, and position 50 is byte 70, or 20 tenths, hence
    // "2" and 2.0.
    EXPECT_EQ(window->Slider1[4]->value(), 50);
    EXPECT_EQ(Str(window->Text1[4]->text()), "2");
    EXPECT_EQ(Image().Bytes[280], 70);
    EXPECT_EQ(Rec().Gain[4], 2.0);
}

}  // namespace
}  // namespace orvix
