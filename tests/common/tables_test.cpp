#include "common/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace orvix {
namespace {

// ---- bandwidth -------------------------------------------------------------------------------

TEST(BwQTable, HoldsTheFifteenDigitValues) {
    struct Case { int code; double q; };
    const Case cases[] = {
        {0, 28.8567888732164},   {1, 14.432726172913},    {2, 9.62662971836538},
        {9, 2.9142135623731},    {19, 1.5},               {29, 1.04691816067803},
        {39, 0.833333333333333}, {49, 0.714737233854593}, {59, 0.642857142857143},
    };
    for (const auto& c : cases) EXPECT_EQ(BwQTable.at(c.code), c.q) << "code " << c.code;
}

TEST(BwQTable, EveryCodeFollowsTheOctaveFormula) {
    for (std::size_t code = 0; code < BwQTable.size(); ++code) {
        const double n = 0.05 * static_cast<double>(code + 1);
        const double p = std::pow(2.0, n);
        const double q = (p + 1) / (2 * (p - 1));
        EXPECT_NEAR(BwQTable[code] / q, 1.0, 1e-12) << "code " << code;
    }
}

// ---- frequency snapping ----------------------------------------------------------------------

TEST(NearestFreq, SnapsToTheNearestStep) {
    struct Case { double f; double hz; int code; };
    const Case cases[] = {
        {1031, 1000, 68},       // equal distance to 1000 and 1062: the lower step
        {1031.5, 1062, 69},     // just past the middle
        {1030.5, 1000, 68},
        {20.5, 20, 0},          // tie at the bottom end
        {20.6, 21, 1},
        {19500, 19000, 119},    // tie at the top end
        {19500.5, 20000, 120},
        {20000, 20000, 120},
        {5, 20, 0},             // below the table: the first step
        {19.999, 20, 0},
        {0, 20, 0},
        {-3, 20, 0},
        {25000, 20, 0},         // above the table nothing stops the pass: the start value
        {20000.5, 20, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestFreq(c.f), c.hz) << "f " << c.f;
        EXPECT_EQ(NearestFreqIndex(c.f), c.code) << "f " << c.f;
    }
}

TEST(NearestFreq, EveryStepMapsToItself) {
    for (std::size_t i = 0; i < FreqTable.size(); ++i) {
        const double f = FreqTable[i];
        EXPECT_EQ(NearestFreq(f), f);
        EXPECT_EQ(NearestFreqIndex(f), static_cast<int>(i));
    }
}

TEST(NearestFreq, NotANumberGivesTheFirstStep) {
    EXPECT_EQ(NearestFreq(std::nan("")), 20);
    EXPECT_EQ(NearestFreqIndex(std::nan("")), 0);
}

TEST(FreqTable, Ends) {
    EXPECT_EQ(FreqTable.front(), 20);
    EXPECT_EQ(FreqTable.at(10), 36);
    EXPECT_EQ(FreqTable.at(60), 630);
    EXPECT_EQ(FreqTable.at(100), 6300);
    EXPECT_EQ(FreqTable.back(), 20000);
}

// ---- small tables ----------------------------------------------------------------------------

TEST(TextTables, EntriesAndWidths) {
    EXPECT_EQ(DelayUnitText[0], " ms");
    EXPECT_EQ(DelayUnitText[1], " m");
    EXPECT_EQ(ReleaseText.front(), "0.2s");
    EXPECT_EQ(ReleaseText.at(8), "1.0s");
    EXPECT_EQ(ReleaseText.back(), "2.0s");
    EXPECT_EQ(AttackText.front(), "  5ms");
    EXPECT_EQ(AttackText.at(15), " 20ms");
    EXPECT_EQ(AttackText.at(16), " 25ms");
    EXPECT_EQ(AttackText.at(24), "100ms");
    EXPECT_EQ(AttackText.back(), "200ms");
    for (auto t : AttackText) EXPECT_EQ(t.size(), 5u) << '"' << t << '"';
    EXPECT_EQ(GateThrText.front(), "OFF");
    EXPECT_EQ(GateThrText.at(1), "-99.0");
    EXPECT_EQ(GateThrText.back(), "-90.0");
    EXPECT_EQ(RouteSuffix[0], "");
    EXPECT_EQ(RouteSuffix[1], "+InA");
    EXPECT_EQ(RouteSuffix[2], "+InB");
}

TEST(TextTables, EmptyNameSpellsTheEmptySlot) {
    std::string name;
    for (auto c : EmptyName) {
        EXPECT_EQ(c.size(), 1u);
        name += c;
    }
    EXPECT_EQ(name, "  Preset Empty  ");
}

TEST(NumberTables, SlopeOrderAndBits) {
    EXPECT_EQ(SlopeOrder, (std::array<int, 11>{0, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(BitMask, (std::array<int, 8>{1, 2, 4, 8, 16, 32, 64, 128}));
    EXPECT_EQ(BitMask[5] & 32, 32);
    struct Case { int k; int v; int bit; };
    const Case cases[] = {
        {5, 32, 1}, {4, 32, 0}, {0, 1, 1}, {7, 0x80, 1}, {7, 0x7F, 0}, {6, 0xFF, 1},
        {-1, 0xFF, 0}, {8, 0xFF, 0},  // no such bit
    };
    for (const auto& c : cases) EXPECT_EQ(BitOf(c.k, c.v), c.bit) << "k " << c.k << " v " << c.v;
}

// ---- address tables --------------------------------------------------------------------------

TEST(AddressTables, HoldTheRecordOffsets) {
    EXPECT_EQ(AddrGain, (std::array<int, 8>{0, 72, 183, 231, 279, 327, 375, 423}));
    EXPECT_EQ(AddrPhase, (std::array<int, 8>{65, 137, 182, 230, 278, 326, 374, 422}));
    EXPECT_EQ(AddrDelay, (std::array<int, 16>{2, 74, 175, 223, 271, 319, 367, 415,
                                              2, 74, 175, 223, 271, 319, 367, 415}));
    EXPECT_EQ(AddrPeq, (std::array<int, 44>{
                           5,   10,  15,  20,  25,  30,  35,  40,  45,  50,  77,
                           82,  87,  92,  97,  102, 107, 112, 117, 122, 150, 155,
                           160, 165, 198, 203, 208, 213, 246, 251, 256, 261, 294,
                           299, 304, 309, 342, 347, 352, 357, 390, 395, 400, 405}));
    EXPECT_EQ(AddrShelf, (std::array<int, 10>{55, 60, 127, 132, 170, 218, 266, 314, 362, 410}));
    EXPECT_EQ(AddrRouting, (std::array<int, 6>{185, 233, 281, 329, 377, 425}));
    EXPECT_EQ(AddrCrossover,
              (std::array<int, 12>{144, 147, 192, 195, 240, 243, 288, 291, 336, 339, 384, 387}));
    EXPECT_EQ(AddrDyn, (std::array<int, 8>{66, 138, 178, 226, 274, 322, 370, 418}));
    EXPECT_EQ(AddrName, (std::array<int, 8>{66, 138, 186, 234, 282, 330, 378, 426}));
}

// Every entry is its block's base plus the record's place in the block (72-byte input blocks at
// 0 and 72, 48-byte output blocks from 144), so a wrong entry shows here as well.
TEST(AddressTables, FollowTheBlockLayout) {
    auto inBase = [](int ch) { return 72 * ch; };
    auto outBase = [](int o) { return 144 + 48 * o; };
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_EQ(AddrGain.at(ch), inBase(ch) + 0);
        EXPECT_EQ(AddrDelay.at(ch), inBase(ch) + 2);
        EXPECT_EQ(AddrDelay.at(ch + 8), inBase(ch) + 2);
        EXPECT_EQ(AddrPhase.at(ch), inBase(ch) + 65);
        EXPECT_EQ(AddrDyn.at(ch), inBase(ch) + 66);
        EXPECT_EQ(AddrShelf.at(2 * ch), inBase(ch) + 55);
        EXPECT_EQ(AddrShelf.at(2 * ch + 1), inBase(ch) + 60);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(AddrPeq.at(10 * ch + i), inBase(ch) + 5 + 5 * i);
    }
    for (int o = 0; o < 6; ++o) {
        const int ch = o + 2;
        EXPECT_EQ(AddrCrossover.at(2 * o), outBase(o) + 0);
        EXPECT_EQ(AddrCrossover.at(2 * o + 1), outBase(o) + 3);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(AddrPeq.at(20 + 4 * o + i), outBase(o) + 6 + 5 * i);
        EXPECT_EQ(AddrShelf.at(4 + o), outBase(o) + 26);
        EXPECT_EQ(AddrDelay.at(ch), outBase(o) + 31);
        EXPECT_EQ(AddrDelay.at(ch + 8), outBase(o) + 31);
        EXPECT_EQ(AddrDyn.at(ch), outBase(o) + 34);
        EXPECT_EQ(AddrPhase.at(ch), outBase(o) + 38);
        EXPECT_EQ(AddrGain.at(ch), outBase(o) + 39);
        EXPECT_EQ(AddrRouting.at(o), outBase(o) + 41);
        EXPECT_EQ(AddrName.at(ch), outBase(o) + 42);
    }
}

// ---- factory image ---------------------------------------------------------------------------

class FactoryImageTest : public ::testing::Test {
protected:
    static int At(int offset) { return FactoryImage.at(static_cast<std::size_t>(offset)); }
    static std::vector<int> Bytes(int offset, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(At(offset + i));
        return out;
    }
};

TEST_F(FactoryImageTest, RowStartsAndEnd) {
    struct Case { int offset; std::vector<int> bytes; };
    const Case cases[] = {
        {0, {0, 60, 0, 20, 0, 0, 10, 8, 0, 75, 0, 20, 8, 0, 75, 0}},
        {64, {24, 0, 32, 73, 110, 32, 65, 32, 0, 60, 0, 0, 0, 0, 10, 8}},
        {128, {25, 0, 0, 24, 0, 60, 0, 0, 24, 0, 32, 73, 110, 32, 0, 60}},
        {144, {0, 10, 0, 0, 20, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75}},
        {176, {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 49}},
        {384, {0, 100, 2, 0, 120, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75}},
        {416, {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 54}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bytes(c.offset, 16), c.bytes) << "offset " << c.offset;
    EXPECT_EQ(FactoryImage.size(), 432u);
}

TEST_F(FactoryImageTest, InputDefaults) {
    EXPECT_EQ(Bytes(AddrDelay[0], 3), (std::vector<int>{0, 20, 0}));  // In A 20 ms
    EXPECT_EQ(Bytes(AddrDelay[1], 3), (std::vector<int>{0, 0, 0}));
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 10; ++i) {
            const int rec = AddrPeq.at(10 * ch + i);
            EXPECT_EQ(At(rec + 1), 10 * (i + 1)) << "band " << 10 * ch + i;
            EXPECT_EQ(At(rec + 2), 8);
            EXPECT_EQ(At(rec + 4), 75);
        }
        EXPECT_EQ(Bytes(AddrShelf.at(2 * ch), 5), (std::vector<int>{0, 25, 0, 0, 24}));
        EXPECT_EQ(Bytes(AddrShelf.at(2 * ch + 1), 5), (std::vector<int>{0, 60, 0, 0, 24}));
        EXPECT_EQ(At(AddrPhase[ch]), 0);
    }
    EXPECT_EQ(Bytes(AddrDyn[0], 6), (std::vector<int>{32, 73, 110, 32, 65, 32}));
    EXPECT_EQ(Bytes(AddrDyn[1], 6), (std::vector<int>{32, 73, 110, 32, 0, 60}));
    EXPECT_EQ(At(143), 60);  // master gain 0 dB
}

TEST_F(FactoryImageTest, OutputDefaults) {
    for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(At(AddrGain[ch] + 1), 60) << "channel " << ch;
    // High-pass and low-pass codes and slopes: a chain 63 Hz .. 20 kHz after Out 1's 36/63 Hz.
    const int hp[6][2] = {{10, 0}, {20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}};
    const int lp[6][2] = {{20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}, {120, 2}};
    for (int o = 0; o < 6; ++o) {
        const int ch = o + 2;
        EXPECT_EQ(Bytes(AddrCrossover[2 * o] + 1, 2), (std::vector<int>{hp[o][0], hp[o][1]}));
        EXPECT_EQ(Bytes(AddrCrossover[2 * o + 1] + 1, 2), (std::vector<int>{lp[o][0], lp[o][1]}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Bytes(AddrPeq.at(20 + 4 * o + i), 5),
                      (std::vector<int>{0, 5 * (i + 1), 8, 0, 75}));
        EXPECT_EQ(Bytes(AddrShelf.at(4 + o), 5), (std::vector<int>{0, 10, 0, 0, 24}));
        EXPECT_EQ(Bytes(AddrDelay.at(ch), 3), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Bytes(AddrDyn.at(ch), 4), (std::vector<int>{5, 10, 0, 58}));
        EXPECT_EQ(At(AddrPhase.at(ch)), 0);
        EXPECT_EQ(At(AddrRouting.at(o)), 1);  // In B
        EXPECT_EQ(Bytes(AddrName.at(ch), 6), (std::vector<int>{32, 79, 117, 116, 32, 49 + o}));
    }
    EXPECT_EQ(Bytes(AddrName[4], 6), (std::vector<int>{32, 79, 117, 116, 32, 51}));  // " Out 3"
}

// ---- graph scales ----------------------------------------------------------------------------

TEST(GraphScales, DecadeScalesAndLog) {
    EXPECT_EQ(Log10(1), 0.0);
    EXPECT_EQ(Log10(1000), std::log(1000.0) / std::log(10.0));
    EXPECT_NEAR(Log10(20000) - Log10(20), 3.0, 1e-14);
    EXPECT_NEAR(XScale(), 2885.0, 1e-9);
    EXPECT_NEAR(XScalePx(), 575.0 / 3.0, 1e-11);
}

TEST(GraphScales, PixelColumns) {
    const XPixTable& x = XPix();
    EXPECT_EQ(&x, &XPix());  // built once
    struct Case { int hz; double px; double tol; };
    const Case cases[] = {
        {0, 0, 0},   {5, 0, 0},   {9, 0, 0},             // never written
        {10, -1, 0}, {15, -1, 0}, {19, -1, 0},           // below the graph
        {20, 0, 0},  {200, 191.667, 5e-4}, {2000, 383.333, 5e-4}, {20000, 575, 1e-9},
    };
    for (const auto& c : cases) EXPECT_NEAR(x.at(c.hz), c.px, c.tol) << c.hz << " Hz";
    for (int hz = 21; hz <= kMaxHz; ++hz) ASSERT_GT(x[hz], x[hz - 1]) << hz << " Hz";
}

} // namespace
} // namespace orvix
