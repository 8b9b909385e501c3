// The response curves and where they are drawn: the frequency grid, each filter's response at
// chosen frequencies, the channel totals of the store and their computation when read, the pixel
// of a level and the view options' numbering.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/window/curve_store.h"
#include "core/window/graph_plot.h"
#include "core/window/response_curves.h"

namespace orvix {
namespace {

// The place of grid frequency hz in a curve.
std::size_t GridAt(int hz) { return At(GridPosition(hz)); }
double Db(double magnitude) { return 20 * std::log10(magnitude); }
// Shelving filter s at f from the device's decoded settings, as the curve store computes it.
double ShelvingResponse(const DevRec& rec, ShelfIndex s, double f) {
    if (!IsShelfIndex(s)) return 0;
    const ShelfSettings set = ShelfSettingsOf(rec, s);
    return ShelfResponse(set.Type, set.Gain, set.F0, f);
}

TEST(FrequencyGrid, RunsInStepsOf1Then21ToTheEndPoint) {
    EXPECT_EQ(FrequencyGrid.size(), 1705u);
    EXPECT_EQ(FrequencyGrid[0], 10);
    EXPECT_EQ(FrequencyGrid[1], 11);
    EXPECT_EQ(FrequencyGrid[789], 799);
    EXPECT_EQ(FrequencyGrid[790], 820);
    EXPECT_EQ(FrequencyGrid[791], 841);
    EXPECT_EQ(FrequencyGrid[1702], 19972);
    EXPECT_EQ(FrequencyGrid[1703], 19993);
    EXPECT_EQ(FrequencyGrid[1704], 20000);
    EXPECT_TRUE(std::ranges::is_sorted(FrequencyGrid));
    EXPECT_EQ(std::ranges::adjacent_find(FrequencyGrid), FrequencyGrid.end());
}

TEST(PeqResponse, QDivisorByGainMagnitude) {
    // clang-format off
    const struct { double g, k; } cases[] = {
        {0, 1.5384},    {9.0, 1.5384}, {9.05, 1.0},   {9.1, 2.0},    {11.0, 2.0},   {11.1, 2.083},
        {12.5, 2.083},  {12.6, 2.1739}, {13.5, 2.1739}, {13.6, 2.2},  {14.0, 2.2},   {14.1, 2.22},
        {14.5, 2.22},   {14.6, 2.5},   {15.0, 2.5},   {15.3, 1.0},   {15.5, 2.6315}, {16.0, 2.8571},
        {16.5, 1.0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(PeqQDivisor(c.g), c.k) << "|G| = " << c.g;
}

TEST(PeqResponse, PeaksAtTheBandFrequencyAndHalvesAtOneOverQ) {
    const double q = PeqQ(19, 6.0);  // 1 octave: Q 1.5 over the divisor of 6 dB
    EXPECT_DOUBLE_EQ(q, 1.5 / 1.5384);
    EXPECT_EQ(PeqResponse(6.0, 1000, q, 1000), 6.0);
    EXPECT_EQ(PeqResponse(-15.0, 63, PeqQ(0, -15.0), 63), -15.0);
    // F0 / f - f / F0 = -1 / Q above the band.
    const double half = 1000 * (1 / (2 * q) + std::sqrt(1 / (4 * q * q) + 1));
    EXPECT_NEAR(PeqResponse(6.0, 1000, q, half), 3.0, 1e-12);
    EXPECT_NEAR(PeqResponse(6.0, 1000, q, 1000 * 1000 / half), 3.0, 1e-12);
    for (const int f : {10, 500, 1009, 20000}) EXPECT_EQ(PeqResponse(0.0, 1000, PeqQ(59, 0.0), f), 0.0);
    EXPECT_EQ(PeqQ(60, 6.0), 0.0);
}

// Slope codes with the response at the corner and ten times above it (low-pass) or below it
// (high-pass), in dB.
struct Slope {
    int code;
    double atCorner;
    double decadeAway;
};
// clang-format off
constexpr Slope kSlopes[] = {
    {1, -3.0103, -20.0432}, {2, -3.0103, -40.0004}, {6, -3.0103, -60.0000}, {8, -3.0103, -80.0000},
    {3, -6.0206, -40.0864}, {9, -6.0206, -80.0009}, {4, -2.8619, -35.4557}, {5, -3.0105, -45.9771},
    {7, -3.0101, -71.9764}, {10, -3.0091, -97.9740},
};
// clang-format on

TEST(CrossoverResponse, EverySlopeAtAndAwayFromItsCorner) {
    for (const Slope& s : kSlopes) {
        for (const double f0 : {63.0, 1000.0, 5000.0}) {
            EXPECT_NEAR(CrossoverResponse(s.code, true, f0, f0), s.atCorner, 5e-4) << s.code;
            EXPECT_NEAR(CrossoverResponse(s.code, false, f0, f0), s.atCorner, 5e-4) << s.code;
            EXPECT_NEAR(CrossoverResponse(s.code, true, f0, 10 * f0), s.decadeAway, 5e-4) << s.code;
            EXPECT_NEAR(CrossoverResponse(s.code, false, f0, f0 / 10), s.decadeAway, 5e-4) << s.code;
            // The high-pass at f is the low-pass at F0^2 / f.
            for (const double f : {10.0, 37.0, 799.0, 20000.0})
                EXPECT_NEAR(CrossoverResponse(s.code, false, f0, f), CrossoverResponse(s.code, true, f0, f0 * f0 / f),
                            1e-9);
        }
    }
}

TEST(CrossoverResponse, PassBands) {
    // Far inside the pass band: Butterworth, Linkwitz-Riley and Bessel 0 dB; the even Chebyshev
    // orders sit at their 3 dB ripple's floor, the odd one at 0 dB.
    const struct {
        int code;
        double db;
    } cases[] = {
        {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {8, 0}, {9, 0}, {5, -3.0103}, {7, 0}, {10, -3.0103},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CrossoverResponse(c.code, true, 10000, 10), c.db, 2e-3) << c.code;
        EXPECT_NEAR(CrossoverResponse(c.code, false, 20, 20000), c.db, 2e-3) << c.code;
    }
}

TEST(CrossoverResponse, WrittenOutHighPassForms) {
    // The high-pass magnitudes as the device's filters define them, in f and r = f / F0.
    auto sec = [](double r, double c, double a) {
        return std::sqrt(std::pow(1 / (c * c) - r * r, 2) + std::pow(a / c, 2) * r * r);
    };
    const double f0 = 1250;
    for (const double f : {20.0, 400.0, 1250.0, 3150.0, 19993.0}) {
        const double r = f / f0;
        const double f1 = f0 / 0.7532;
        EXPECT_NEAR(CrossoverResponse(4, false, f0, f),
                    Db(3 * f * f / std::sqrt(std::pow(f1 * f1 - 3 * f * f, 2) + std::pow(3 * f * f1, 2))), 1e-9);
        EXPECT_NEAR(CrossoverResponse(5, false, f0, f), Db(r * r / std::sqrt(2.0) / sec(r, 0.8409, 0.7654)), 1e-9);
        EXPECT_NEAR(CrossoverResponse(7, false, f0, f),
                    Db(f / std::sqrt(std::pow(f0 / 0.298, 2) + f * f) * (r * r / sec(r, 0.9159, 0.3254))), 1e-9);
        EXPECT_NEAR(CrossoverResponse(10, false, f0, f),
                    Db(std::pow(r, 4) / std::sqrt(2.0) / (sec(r, 0.4425, 0.9276) * sec(r, 0.9502, 0.1789))), 1e-9);
        EXPECT_NEAR(CrossoverResponse(9, false, f0, f),
                    Db(std::pow(f * f / std::sqrt(std::pow(f0, 4) + std::pow(f, 4)), 2)), 1e-9);
    }
}

TEST(CrossoverResponse, BypassAndUnknownCodesAreFlat) {
    for (const int code : {0, -1, 11})
        for (const double f : {10.0, 1000.0, 20000.0}) {
            EXPECT_EQ(CrossoverResponse(code, true, 1000, f), 0.0);
            EXPECT_EQ(CrossoverResponse(code, false, 1000, f), 0.0);
        }
}

TEST(ShelfResponse, FirstOrderLowShelf) {
    EXPECT_NEAR(ShelfResponse(1, 6, 1000, 1000), 3.5081, 1e-4);
    EXPECT_NEAR(ShelfResponse(1, -6, 1000, 1000), -3.5081, 1e-4);
    EXPECT_NEAR(ShelfResponse(1, 6, 20000, 10), 6.0, 0.01);
    EXPECT_NEAR(ShelfResponse(1, 6, 20, 20000), 0.0, 0.01);
}

TEST(ShelfResponse, LowShelvesLiftTheBassHighShelvesTheTreble) {
    const struct {
        int type;
        double low, high;
    } cases[] = {
        {1, 6, 0},
        {2, 6, 0},
        {3, 0, 6},
        {4, 0, 6},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ShelfResponse(c.type, 6, 1000, 10), c.low, 0.1) << c.type;
        EXPECT_NEAR(ShelfResponse(c.type, 6, 100, 20000), c.high, 0.1) << c.type;
    }
}

TEST(ShelfResponse, ACutMirrorsTheBoost) {
    for (const int type : {1, 2, 3, 4})
        for (const double g : {0.5, 6.0})
            for (const double f : {10.0, 315.0, 1000.0, 19993.0})
                EXPECT_NEAR(ShelfResponse(type, -g, 1000, f), -ShelfResponse(type, g, 1000, f), 1e-9)
                    << type << " " << g << " " << f;
}

TEST(ShelfResponse, BypassOrNoGainIsFlat) {
    for (const double f : {10.0, 1000.0, 20000.0}) {
        EXPECT_EQ(ShelfResponse(0, 6, 1000, f), 0.0);
        EXPECT_EQ(ShelfResponse(5, 6, 1000, f), 0.0);
        for (const int type : {1, 2, 3, 4}) EXPECT_NEAR(ShelfResponse(type, 0, 1000, f), 0.0, 1e-12);
    }
}

TEST(ShelvingResponse, TypeByFilter) {
    // List position 1 is a first-order low shelf on an output and on an input's low filter, but a
    // first-order high shelf on an input's high filter; position 2 likewise second order.
    const struct {
        ShelfIndex s;
        int position;
        int type;
    } cases[] = {
        {0, 1, 1}, {2, 2, 2}, {1, 1, 3}, {3, 2, 4}, {1, 0, 0}, {4, 1, 1}, {9, 3, 3}, {5, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShelfFormType(c.s, c.position), c.type);
        auto rec = std::make_unique<DevRec>();
        rec->ShelfType[At(c.s)] = c.position;
        rec->ShelfGain[At(c.s)] = 6;
        rec->ShelfFreq[At(c.s)] = 1000;
        for (const double f : {10.0, 1000.0, 20000.0})
            EXPECT_EQ(ShelvingResponse(*rec, c.s, f), ShelfResponse(c.type, 6, 1000, f)) << c.s;
    }
}

class CurveStoreTest : public ::testing::Test {
protected:
    CurveStore store;
    std::unique_ptr<DevRec> rec = std::make_unique<DevRec>();
    WindowCurves& c = *store.Window(3);

    // Every block of channel ch at the grid frequency f, summed independently of the store's
    // total, in the same order.
    double BlockSum(ChannelIndex ch, int f) {
        double sum = 0;
        for (int b = FirstBand(ch); b < FirstBand(ch) + BandCount(ch); ++b) sum += BandCurve(c, b).At(f);
        for (int s = FirstShelf(ch); s < FirstShelf(ch) + ShelfCount(ch); ++s) sum += ShelfCurve(c, s).At(f);
        if (ch >= 2)
            for (int x = 2 * (ch - 2); x < 2 * (ch - 2) + 2; ++x) sum += CrossoverCurve(c, x).At(f);
        return sum;
    }
};

TEST_F(CurveStoreTest, SlotsAreSeparateAndMadeOnce) {
    EXPECT_EQ(store.Window(11), nullptr);
    EXPECT_EQ(store.Window(-1), nullptr);
    EXPECT_EQ(store.Existing(4), nullptr);
    EXPECT_EQ(store.Window(3), &c);
    EXPECT_EQ(store.Existing(3), &c);
    EXPECT_EQ(ChannelCurve(c, 7).At(20000), 0.0);
}

TEST_F(CurveStoreTest, OutputTotalIsItsBandsShelfAndBothCrossovers) {
    // Out 2 (channel 3): bands 24..27, shelf 5, crossovers 2 and 3.
    rec->PeqGain[24] = 6, rec->PeqFreq[24] = 500;
    rec->PeqGain[27] = -4.2, rec->PeqFreq[27] = 80;
    rec->ShelfType[5] = 3, rec->ShelfGain[5] = -6, rec->ShelfFreq[5] = 5000;
    rec->CrossoverSlope[2] = 8, rec->CrossoverFreq[2] = 100;
    rec->CrossoverSlope[3] = 9, rec->CrossoverFreq[3] = 8000;
    RecalcBandCurve(c, *rec, 24, 19);
    RecalcBandCurve(c, *rec, 27, 10);
    RecalcShelfCurve(c, *rec, 5);
    RecalcCrossoverCurve(c, *rec, 2);
    RecalcCrossoverCurve(c, *rec, 3);

    EXPECT_EQ(BandCurve(c, 24).At(500), 6.0);
    EXPECT_NEAR(CrossoverCurve(c, 2).At(100), -3.0103, 1e-4);
    EXPECT_NEAR(CrossoverCurve(c, 3).At(1009), 0.0, 0.01);
    for (const int f : FrequencyGrid) ASSERT_DOUBLE_EQ(ChannelCurve(c, 3).At(f), BlockSum(3, f)) << f;
    // A frequency off the grid reads 0 dB; no other channel is written.
    EXPECT_EQ(BandCurve(c, 24).At(800), 0.0);
    EXPECT_EQ(ChannelCurve(c, 3).At(800), 0.0);
    for (ChannelIndex ch : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_TRUE(std::ranges::all_of(ChannelCurve(c, ch), [](double v) { return v == 0; })) << ch;
}

TEST_F(CurveStoreTest, InputTotalIsItsTenBandsAndBothShelves) {
    rec->PeqGain[10] = 3, rec->PeqFreq[10] = 63;
    rec->PeqGain[19] = 15, rec->PeqFreq[19] = 400;
    rec->ShelfType[2] = 1, rec->ShelfGain[2] = 6, rec->ShelfFreq[2] = 200;
    rec->ShelfType[3] = 2, rec->ShelfGain[3] = -12, rec->ShelfFreq[3] = 1000;
    for (const BandIndex b : {10, 19}) RecalcBandCurve(c, *rec, b, 5);
    for (const ShelfIndex s : {2, 3}) RecalcShelfCurve(c, *rec, s);
    // A band of the other input changes only its own total.
    rec->PeqGain[0] = -9, rec->PeqFreq[0] = 250;
    RecalcBandCurve(c, *rec, 0, 5);

    for (const int f : FrequencyGrid) ASSERT_DOUBLE_EQ(ChannelCurve(c, 1).At(f), BlockSum(1, f)) << f;
    EXPECT_EQ(BandCurve(c, 19).At(400), 15.0);
    // The input's high filter at list position 2 is a second-order high shelf.
    EXPECT_LT(ShelfCurve(c, 3).At(20000), -11.5);
    EXPECT_NEAR(ShelfCurve(c, 3).At(10), 0.0, 0.2);
    EXPECT_EQ(ChannelCurve(c, 0).At(250), -9.0);
}

TEST_F(CurveStoreTest, IndexesOutOfRangeChangeNothing) {
    rec->PeqGain[0] = 6, rec->PeqFreq[0] = 1000;
    RecalcBandCurve(c, *rec, 0, 60);
    RecalcBandCurve(c, *rec, 0, -1);
    RecalcBandCurve(c, *rec, 44, 5);
    RecalcShelfCurve(c, *rec, 10);
    RecalcCrossoverCurve(c, *rec, 12);
    EXPECT_EQ(ChannelCurve(c, 8).At(1009), 0.0);
    EXPECT_EQ(BandCurve(c, 44).At(1009), 0.0);
    EXPECT_EQ(BandCurve(c, 0).At(1009), 0.0);
    EXPECT_EQ(ChannelCurve(c, 0).At(1009), 0.0);
}

// A row computed independently of the store, value(f) at every grid frequency in ascending order.
template <class Value>
CurveRow OnGrid(Value value) {
    CurveRow row{};
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i) row[i] = value(FrequencyGrid[i]);
    return row;
}

bool SameRows(const WindowCurves& a, const WindowCurves& b) {
    return a.CurvePeq == b.CurvePeq && a.CurveShelf == b.CurveShelf && a.CurveCrossover == b.CurveCrossover &&
           a.CurveChannel == b.CurveChannel;
}

TEST_F(CurveStoreTest, ABandRecalculatedThriceReadsAsItsLastRecalculation) {
    const struct {
        double gain, freq;
        int bw;
    } settings[] = {{6, 500, 19}, {-12.6, 80, 3}, {4.2, 2500, 40}};
    for (const auto& set : settings) {
        rec->PeqGain[5] = set.gain, rec->PeqFreq[5] = set.freq;
        RecalcBandCurve(c, *rec, 5, set.bw);
    }
    const auto& last = settings[2];
    const auto once = std::make_unique<WindowCurves>();
    RecalcBandCurve(*once, *rec, 5, last.bw);

    const CurveRow& read = BandCurve(c, 5);
    EXPECT_TRUE(read == BandCurve(*once, 5));
    EXPECT_TRUE(read == OnGrid([&](int f) { return PeqResponse(last.gain, last.freq, PeqQ(last.bw, last.gain), f); }));
    EXPECT_TRUE(ChannelCurve(c, 0) == read);  // the band alone in a flat channel
}

// Settings applied again (a window opened again on its device, a preset equal to the one shown)
// find their rows made: nothing waits, also after other settings came and went unread; other
// settings are computed, and Forget makes the same settings compute again.
TEST_F(CurveStoreTest, SettingsAppliedAgainFindTheirCurveMade) {
    const auto curveOf = [](double gain, double freq) {
        return OnGrid([=](int f) { return PeqResponse(gain, freq, PeqQ(19, gain), f); });
    };
    const auto setBand = [&](double gain, double freq) {
        rec->PeqGain[5] = gain, rec->PeqFreq[5] = freq;
        RecalcBandCurve(c, *rec, 5, 19);
    };
    setBand(6, 1000);
    ASSERT_TRUE(ChannelCurve(c, 0) == curveOf(6, 1000));  // the band alone in a flat channel
    ASSERT_TRUE(c.Pending == PendingCurves{});

    setBand(6, 1000);
    EXPECT_TRUE(c.Pending == PendingCurves{});
    setBand(-3, 250);
    setBand(6, 1000);
    EXPECT_FALSE(c.Pending.Peq[5].has_value());
    EXPECT_TRUE(BandCurve(c, 5) == curveOf(6, 1000));
    EXPECT_TRUE(ChannelCurve(c, 0) == curveOf(6, 1000));

    setBand(-3, 250);
    EXPECT_TRUE(ChannelCurve(c, 0) == curveOf(-3, 250));

    c.CurvePeq[5].fill(1);  // written directly, as a test fixture does
    c.Forget();
    setBand(-3, 250);
    EXPECT_TRUE(BandCurve(c, 5) == curveOf(-3, 250));
    EXPECT_TRUE(ChannelCurve(c, 0) == curveOf(-3, 250));
}

// Each block kind: its settings written before the recalculation, then overwritten before the read.
struct LateChange {
    const char* block;
    ChannelIndex ch;
    void (*write)(DevRec&, bool later);
    void (*recalc)(WindowCurves&, const DevRec&);
    const CurveRow& (*read)(WindowCurves&);
};
const LateChange kLateChanges[] = {
    {"band 12", 1, [](DevRec& r, bool later) { r.PeqGain[12] = later ? -3 : 9, r.PeqFreq[12] = later ? 4000 : 160; },
     [](WindowCurves& c, const DevRec& r) { RecalcBandCurve(c, r, 12, 19); },
     [](WindowCurves& c) -> const CurveRow& { return BandCurve(c, 12); }},
    {"shelf 1", 0,
     [](DevRec& r, bool later) {
         r.ShelfType[1] = later ? 2 : 1, r.ShelfGain[1] = later ? -6 : 6, r.ShelfFreq[1] = later ? 500 : 8000;
     },
     [](WindowCurves& c, const DevRec& r) { RecalcShelfCurve(c, r, 1); },
     [](WindowCurves& c) -> const CurveRow& { return ShelfCurve(c, 1); }},
    {"crossover 5", 4,
     [](DevRec& r, bool later) { r.CrossoverSlope[5] = later ? 10 : 8, r.CrossoverFreq[5] = later ? 200 : 3150; },
     [](WindowCurves& c, const DevRec& r) { RecalcCrossoverCurve(c, r, 5); },
     [](WindowCurves& c) -> const CurveRow& { return CrossoverCurve(c, 5); }},
};

TEST_F(CurveStoreTest, ALaterChangeOfTheSettingsDoesNotReachAWaitingCurve) {
    for (const LateChange& k : kLateChanges) {
        const auto early = std::make_unique<DevRec>();
        k.write(*early, false);
        const auto now = std::make_unique<WindowCurves>();
        k.recalc(*now, *early);
        const CurveRow expected = k.read(*now);

        k.write(*rec, false);
        k.recalc(c, *rec);
        k.write(*rec, true);
        EXPECT_TRUE(k.read(c) == expected) << k.block;
        EXPECT_TRUE(ChannelCurve(c, k.ch) == ChannelCurve(*now, k.ch)) << k.block;
        // The change would have shown: a recalculation now does take it.
        k.recalc(c, *rec);
        EXPECT_FALSE(k.read(c) == expected) << k.block;
    }
}

TEST_F(CurveStoreTest, AChannelReadComputesItsWaitingBlocksAndSumsThemInOrder) {
    // Out 2 (channel 3): band 24 three times, read once in between; band 25, shelf 5 and both
    // crossovers waiting; In A's band 0 waiting too.
    for (const double g : {3.0, -7.5, 11.2}) {
        rec->PeqGain[24] = g, rec->PeqFreq[24] = 630;
        RecalcBandCurve(c, *rec, 24, 12);
    }
    ASSERT_EQ(BandCurve(c, 24).At(630), 11.2);
    rec->PeqGain[25] = -4, rec->PeqFreq[25] = 5000;
    RecalcBandCurve(c, *rec, 25, 30);
    rec->ShelfType[5] = 4, rec->ShelfGain[5] = 3.5, rec->ShelfFreq[5] = 10000;
    RecalcShelfCurve(c, *rec, 5);
    rec->CrossoverSlope[2] = 5, rec->CrossoverFreq[2] = 50;
    rec->CrossoverSlope[3] = 3, rec->CrossoverFreq[3] = 12500;
    for (const CrossoverIndex x : {3, 2, 3}) RecalcCrossoverCurve(c, *rec, x);
    rec->PeqGain[0] = 2, rec->PeqFreq[0] = 100;
    RecalcBandCurve(c, *rec, 0, 19);

    // The eager sums, from the formulas: bands 24..27, shelf 5, crossovers 2 and 3.
    const CurveRow expected = OnGrid([&](int f) {
        double sum = 0;
        sum += PeqResponse(11.2, 630, PeqQ(12, 11.2), f);
        sum += PeqResponse(-4, 5000, PeqQ(30, -4), f);
        sum += 0.0;
        sum += 0.0;
        sum += ShelvingResponse(*rec, 5, f);
        sum += CrossoverResponse(5, false, 50, f);
        sum += CrossoverResponse(3, true, 12500, f);
        return sum;
    });
    EXPECT_TRUE(ChannelCurve(c, 3) == expected);
    for (const int f : FrequencyGrid) ASSERT_EQ(ChannelCurve(c, 3).At(f), BlockSum(3, f)) << f;
    // Only what was read was computed.
    EXPECT_TRUE(c.Pending.Peq[0].has_value());
    EXPECT_TRUE(c.Pending.Channel[0]);
    EXPECT_EQ(ChannelCurve(c, 0).At(100), 2.0);
    EXPECT_TRUE(c.Pending == PendingCurves{});
}

TEST_F(CurveStoreTest, RecalcsOutOfRangeLeaveCurvesAndWaitingWorkAlone) {
    rec->PeqGain[0] = 6, rec->PeqFreq[0] = 1000;
    rec->PeqGain[1] = -3, rec->PeqFreq[1] = 200;
    rec->ShelfType[0] = 1, rec->ShelfGain[0] = 4, rec->ShelfFreq[0] = 100;
    RecalcBandCurve(c, *rec, 0, 19);
    ChannelCurve(c, 0);
    RecalcBandCurve(c, *rec, 1, 10);
    RecalcShelfCurve(c, *rec, 0);
    const auto before = std::make_unique<WindowCurves>(c);
    ASSERT_TRUE(before->Pending.Peq[1] && before->Pending.Shelf[0] && before->Pending.Channel[0]);

    // clang-format off
    const struct { const char* call; void (*recalc)(WindowCurves&, const DevRec&); } cases[] = {
        {"band 44", [](WindowCurves& w, const DevRec& r) { RecalcBandCurve(w, r, 44, 5); }},
        {"band -1", [](WindowCurves& w, const DevRec& r) { RecalcBandCurve(w, r, -1, 5); }},
        {"waiting band, code 60", [](WindowCurves& w, const DevRec& r) { RecalcBandCurve(w, r, 1, 60); }},
        {"computed band, code -1", [](WindowCurves& w, const DevRec& r) { RecalcBandCurve(w, r, 0, -1); }},
        {"shelf 10", [](WindowCurves& w, const DevRec& r) { RecalcShelfCurve(w, r, 10); }},
        {"shelf -1", [](WindowCurves& w, const DevRec& r) { RecalcShelfCurve(w, r, -1); }},
        {"crossover 12", [](WindowCurves& w, const DevRec& r) { RecalcCrossoverCurve(w, r, 12); }},
        {"crossover -1", [](WindowCurves& w, const DevRec& r) { RecalcCrossoverCurve(w, r, -1); }},
    };
    // clang-format on
    rec->PeqGain = {}, rec->PeqFreq = {};  // a curve computed from these would differ
    for (const auto& k : cases) {
        k.recalc(c, *rec);
        EXPECT_TRUE(c.Pending == before->Pending) << k.call;
        EXPECT_TRUE(SameRows(c, *before)) << k.call;
    }
}

TEST(GraphPlot, PixelsOfFrequenciesAndLevels) {
    // clang-format off
    const struct { int f; double db; GraphPoint at; } cases[] = {
        {20, 0, {0, 95}},       {200, 0, {192, 95}},  {1000, 0, {326, 95}}, {10000, 0, {517, 95}},
        {20000, 0, {575, 95}},  {19, 0, {-1, 95}},    {11, 30, {-1, 0}},    {1000, 30, {326, 0}},
        {1000, -30, {326, 191}}, {1000, 1, {326, 92}}, {1000, 15, {326, 48}}, {1000, -240, {326, 859}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(PlotPosition(c.f, c.db), c.at) << c.f << " Hz " << c.db << " dB";
    // A curve's points by grid position land where their frequencies do.
    for (std::size_t i = 0; i < FrequencyGrid.size(); ++i)
        for (const double db : {0.0, 12.5, -240.0})
            ASSERT_EQ(PlotPositionAt(i, db), PlotPosition(FrequencyGrid[i], db)) << FrequencyGrid[i] << " Hz " << db;
}

TEST(GraphPlot, RoundsHalfToEvenAndKeepsWildLevelsOutside) {
    EXPECT_EQ(RoundPixel(0.5), 0);
    EXPECT_EQ(RoundPixel(1.5), 2);
    EXPECT_EQ(RoundPixel(2.5), 2);
    EXPECT_EQ(RoundPixel(-0.5), 0);
    EXPECT_EQ(RoundPixel(-1.5), -2);
    EXPECT_EQ(RoundPixel(-0.1), 0);
    EXPECT_GT(RoundPixel(std::numeric_limits<double>::infinity()), 100000);
    EXPECT_LT(RoundPixel(-std::numeric_limits<double>::infinity()), -100000);
    const int nan = RoundPixel(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(nan > 100000 || nan < -100000);
}

TEST(GraphPlot, LevelAddsGainsAndTheViewsInput) {
    GraphState g;
    auto rec = std::make_unique<DevRec>();
    WindowCurves& c = *g.Curves.Window(2);
    c.CurveChannel[0][GridAt(1009)] = 4;
    c.CurveChannel[1][GridAt(1009)] = -7;
    c.CurveChannel[2][GridAt(1009)] = 1.5;
    rec->MasterGain = -1;
    rec->Gain = {3, 5, -2, 0, 0, 0, 0, 0};
    // Out 1 alone, with In A, with In B; the master gain once in each.
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 2, 1009), -1 - 2 + 1.5);
    g.ViewMode[0] = kViewModeWithInA;
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 2, 1009), -1 - 2 + 1.5 + 3 + 4);
    g.ViewMode[0] = kViewModeWithInB;
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 2, 1009), -1 - 2 + 1.5 + 5 - 7);
    // An input ignores every view mode; another slot has its own (still empty) curves.
    g.ViewMode = {2, 2, 2, 2, 2, 2};
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 0, 1009), -1 + 3 + 4);
    EXPECT_EQ(ChannelLevel(g, *rec, 5, 2, 1009), -1 - 2 + 5);

    // "Out + InputA" with In A +3 dB, the output -2 dB, master 0 dB and flat curves: the +1 dB line.
    rec->MasterGain = 0;
    c.CurveChannel = {};
    g.ViewMode[0] = kViewModeWithInA;
    EXPECT_EQ(PlotPosition(1009, ChannelLevel(g, *rec, 2, 2, 1009)).y, 92);

    // The terms are added one after the other, left to right: the input's gain joins the output's
    // level before the input's curve does ((0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3)).
    rec->MasterGain = 0.1;
    rec->Gain = {0.2, 0.2, 0, 0, 0, 0, 0, 0};
    c.CurveChannel[0][GridAt(1009)] = 0.3;
    c.CurveChannel[1][GridAt(1009)] = 0.3;
    const double master = rec->MasterGain;
    const double in = rec->Gain[0];
    const double curve = c.CurveChannel[0].At(1009);
    ASSERT_NE((master + in) + curve, master + (in + curve));
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 2, 1009), master + 0.0 + 0.0 + in + curve);
    g.ViewMode[0] = kViewModeWithInB;
    EXPECT_EQ(ChannelLevel(g, *rec, 2, 2, 1009), master + 0.0 + 0.0 + in + curve);
}

// A whole curve's levels are the levels of its grid points one by one, in every view, for an
// input, for a slot without curves, and with a recalculation still waiting.
TEST(GraphPlot, AWholeCurvesLevelsAreThoseOfItsPoints) {
    GraphState g;
    auto rec = std::make_unique<DevRec>();
    rec->MasterGain = 0.1;
    rec->Gain = {0.2, -3.3, 1.7, 0, 0, 0, 0, 0};
    rec->PeqGain[2] = 4.5, rec->PeqFreq[2] = 250;    // In A
    rec->PeqGain[11] = -6, rec->PeqFreq[11] = 3000;  // In B
    rec->PeqGain[20] = 2.2, rec->PeqFreq[20] = 90;   // Out 1
    WindowCurves& c = *g.Curves.Window(2);
    const struct {
        const char* what;
        WindowIndex w;
        ChannelIndex ch;
        int mode;
        // clang-format off
    } cases[] = {
        {"out only", 2, 2, kViewModeOutOnly}, {"out + In A", 2, 2, kViewModeWithInA},
        {"out + In B", 2, 2, kViewModeWithInB}, {"input", 2, 1, kViewModeWithInA},
        {"slot without curves", 6, 2, kViewModeWithInA},
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (const BandIndex b : {2, 11, 20}) RecalcBandCurve(c, *rec, b, 19);  // waiting when read
        g.ViewMode[0] = k.mode;
        GridLevels levels;
        ChannelLevels(g, *rec, k.w, k.ch, levels);
        for (std::size_t i = 0; i < FrequencyGrid.size(); ++i)
            ASSERT_EQ(levels[i], ChannelLevel(g, *rec, k.w, k.ch, FrequencyGrid[i])) << FrequencyGrid[i];
    }
    GridLevels none;
    none.fill(1);
    ChannelLevels(g, *rec, 2, 8, none);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](double v) { return v == 0; }));
}

TEST(GraphPlot, ChannelColours) {
    const std::uint32_t colours[] = {0x0000FF, 0xFF0000, 0xFF00FF, 0x0000C0, 0xC0C000, 0x00FF00, 0xC00000, 0x0080FF};
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) EXPECT_EQ(ChannelColor(ch), colours[ch]) << ch;
    EXPECT_EQ(ChannelColor(8), 0u);
}

TEST(GraphPlot, ViewOutBoxesShowTheOtherOutputsInOrder) {
    const struct {
        OutputIndex t;
        int w;
        ChannelIndex j;
    } cases[] = {
        {0, 0, 3}, {0, 4, 7}, {1, 0, 2}, {1, 1, 4}, {5, 4, 6}, {5, 0, 2}, {2, 2, 5}, {2, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OverlayChannel(c.t, c.w), c.j) << c.t << " " << c.w;
        EXPECT_EQ(OverlayBoxFor(c.t, c.j - 2), c.w) << c.t << " " << c.w;
    }
    EXPECT_EQ(OverlayChannel(6, 0), -1);
    EXPECT_EQ(OverlayChannel(0, 5), -1);
    EXPECT_EQ(OverlayBoxFor(3, 3), -1);
}

TEST(GraphPlot, ViewOptionNumbering) {
    const auto o = ViewOptionOf(8);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Output, 2);
    EXPECT_EQ(o->Mode, 2);
    EXPECT_EQ(ViewOptionOf(17)->Output, 5);
    EXPECT_FALSE(ViewOptionOf(18));
    EXPECT_FALSE(ViewOptionOf(-1));
}

}  // namespace
}  // namespace orvix
