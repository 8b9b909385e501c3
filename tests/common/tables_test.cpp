/*
 * Checks the constant tables of the core, and the functions that search or index them, against
 * values written out here. Where entries follow a rule, as the bandwidth and address tables do, a
 * second test derives them from that rule, so a slip made in both the table and its literal list
 * still shows. The factory image tests read their records through the address tables, so a wrong
 * address fails them even when the image bytes are right. No test changes shared data, so they can
 * run in any order.
 */
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/tables.h"

namespace orvix {
namespace {

// ---- bandwidth -------------------------------------------------------------------------------

TEST(BwQTable, HoldsTheFifteenDigitValues) {
    // clang-format off
    struct Case { int code; double q; };
    // These compare exactly, so the table has to keep these very digits and not recomputed ones.
    // Code 19 is one octave: p = 2, so q = 3 / 2 = 1.5.
    const Case cases[] = {
        {0, 28.8567888732164},   {1, 14.432726172913},    {2, 9.62662971836538},
        {9, 2.9142135623731},    {19, 1.5},               {29, 1.04691816067803},
        {39, 0.833333333333333}, {49, 0.714737233854593}, {59, 0.642857142857143},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(BwQTable.at(c.code), c.q) << "code " << c.code;
}

// The octave width is 0.05 * (code + 1), so code 0 is already 0.05 octave and the divisor p - 1 is
// never zero. Code 39 gives n = 2, p = 4 and q = 5 / 6 = 0.8333.
TEST(BwQTable, EveryCodeFollowsTheOctaveFormula) {
    for (std::size_t code = 0; code < BwQTable.size(); ++code) {
        const double n = 0.05 * static_cast<double>(code + 1);
        const double p = std::pow(2.0, n);
        const double q = (p + 1) / (2 * (p - 1));
        // Dividing by q makes the tolerance relative, the same for 28.86 at code 0 as for 0.64 at
        // code 59. An exact comparison would fail on the digits the table entries are rounded to.
        EXPECT_NEAR(BwQTable[code] / q, 1.0, 1e-12) << "code " << code;
    }
}

// ---- frequency snapping ----------------------------------------------------------------------

TEST(NearestFreq, SnapsToTheNearestStep) {
    // clang-format off
    struct Case { double f; double hz; int code; };
    // A tie goes to the lower step: 1031 is 31 away from both 1000 and 1062, while 1031.5 is 31.5
    // from one and 30.5 from the other. The two ends differ: an input below 20 gives the nearest
    // step, but one above 20000 falls back to 20 Hz, code 0, and not to the last step.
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
    // clang-format on
    for (const auto& c : cases) {
        // The value and the index are found by separate calls, so both are checked for each input;
        // they have to name the same entry, as FreqTable[68] is 1000.
        EXPECT_EQ(NearestFreq(c.f), c.hz) << "f " << c.f;
        EXPECT_EQ(NearestFreqIndex(c.f), c.code) << "f " << c.f;
    }
}

// The index check also rules out duplicate steps: with two equal entries, one of them would come
// back with the other's index.
TEST(NearestFreq, EveryStepMapsToItself) {
    for (std::size_t i = 0; i < FreqTable.size(); ++i) {
        const double f = FreqTable[i];
        EXPECT_EQ(NearestFreq(f), f);
        EXPECT_EQ(NearestFreqIndex(f), static_cast<int>(i));
    }
}

// Every ordered comparison with NaN is false, so no step can count as nearer. The result is then
// the same first step that an input above the table gives.
TEST(NearestFreq, NotANumberGivesTheFirstStep) {
    EXPECT_EQ(NearestFreq(std::nan("")), 20);
    EXPECT_EQ(NearestFreqIndex(std::nan("")), 0);
}

// Every step as the frequency list of the device has it, ten to a row.
TEST(FreqTable, HoldsEveryStep) {
    // Forty codes make a decade: codes 0, 40, 80 and 120 are 20, 200, 2000 and 20000 Hz. The low
    // steps are whole numbers, so the decades don't match digit for digit: code 1 is 21, code 41
    // is 212 and code 81 is 2125.
    const std::array<int, 121> expected{
        20,    21,    22,    23,    25,    26,    28,    30,    31,    33,     // 0..9
        36,    38,    40,    42,    45,    47,    50,    53,    57,    59,     // 10..19
        63,    67,    71,    76,    80,    85,    90,    95,    100,   106,    // 20..29
        113,   119,   125,   134,   143,   151,   160,   170,   180,   190,    // 30..39
        200,   212,   225,   237,   250,   266,   283,   299,   315,   336,    // 40..49
        358,   379,   400,   425,   450,   475,   500,   532,   565,   597,    // 50..59
        630,   672,   715,   757,   800,   850,   900,   950,   1000,  1062,   // 60..69
        1125,  1187,  1250,  1337,  1425,  1512,  1600,  1700,  1800,  1900,   // 70..79
        2000,  2125,  2250,  2375,  2500,  2662,  2825,  2987,  3150,  3362,   // 80..89
        3575,  3787,  4000,  4250,  4500,  4750,  5000,  5325,  5650,  5975,   // 90..99
        6300,  6725,  7150,  7575,  8000,  8500,  9000,  9500,  10000, 10625,  // 100..109
        11250, 11875, 12500, 13375, 14250, 15125, 16000, 17000, 18000, 19000,  // 110..119
        20000,                                                                 // 120
    };
    // Has to stop the test on a mismatch, since the loop below indexes both tables with one bound.
    ASSERT_EQ(FreqTable.size(), expected.size());
    for (std::size_t code = 0; code < expected.size(); ++code)
        EXPECT_EQ(FreqTable[code], expected[code]) << "code " << code;
}

// ---- small tables ----------------------------------------------------------------------------

// Every text entry, blanks included.
TEST(TextTables, HoldEveryEntry) {
    struct Case {
        const char* table;
        std::vector<std::string_view> actual;
        std::vector<std::string_view> expected;
    };
    // Brings tables of different lengths to one type, so that a single loop can check them all.
    const auto all = [](const auto& t) { return std::vector<std::string_view>(t.begin(), t.end()); };
    // clang-format off
    const Case cases[] = {
        {"DelayUnitText", all(DelayUnitText), {" ms", " m"}},
        {"ReleaseText", all(ReleaseText),
         {"0.2s", "0.3s", "0.4s", "0.5s", "0.6s", "0.7s", "0.8s", "0.9s", "1.0s", "1.1s",
          "1.2s", "1.3s", "1.4s", "1.5s", "1.6s", "1.7s", "1.8s", "1.9s", "2.0s"}},
        {"AttackText", all(AttackText),
         {"  5ms", "  6ms", "  7ms", "  8ms", "  9ms", " 10ms", " 11ms", " 12ms", " 13ms", " 14ms",
          " 15ms", " 16ms", " 17ms", " 18ms", " 19ms", " 20ms", " 25ms", " 30ms", " 40ms", " 50ms",
          " 60ms", " 70ms", " 80ms", " 90ms", "100ms", "120ms", "140ms", "160ms", "180ms", "200ms"}},
        {"GateThrText", all(GateThrText),
         {"OFF", "-99.0", "-98.0", "-97.0", "-96.0", "-95.0", "-94.0", "-93.0", "-92.0", "-91.0", "-90.0"}},
        {"RouteSuffix", all(RouteSuffix), {"", "+InA", "+InB"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the table in each failure message of this pass, as an entry number alone would not
        // tell which table is wrong.
        SCOPED_TRACE(c.table);
        // A wrong size ends the whole test here, so the tables after this one in the list go
        // unchecked until it is put right.
        ASSERT_EQ(c.actual.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(c.actual[i], c.expected[i]) << "entry " << i;
    }
    // Shorter times are padded on the left, as in "  5ms" beside "100ms", so that all entries have
    // one width.
    for (auto t : AttackText) EXPECT_EQ(t.size(), 5u) << '"' << t << '"';
}

TEST(TextTables, EmptyNameSpellsTheEmptySlot) {
    std::string name;
    for (auto c : EmptyName) {
        // The joined text alone would not notice a two-character entry next to an empty one; each
        // entry has to be one character, sixteen in all.
        EXPECT_EQ(c.size(), 1u);
        name += c;
    }
    EXPECT_EQ(name, "  Preset Empty  ");
}

TEST(NumberTables, SlopeOrderAndBits) {
    EXPECT_EQ(SlopeOrder, (std::array<int, 11>{0, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(BitMask, (std::array<int, 8>{1, 2, 4, 8, 16, 32, 64, 128}));
    EXPECT_EQ(BitMask[5] & 32, 32);
    // clang-format off
    struct Case { int k; int v; int bit; };
    // The result is 0 or 1 and not the masked value: bit 5 of 32 gives 1, not 32. Bit numbers
    // outside 0 to 7 give 0 even when every bit of the value is set.
    const Case cases[] = {
        {5, 32, 1}, {4, 32, 0}, {0, 1, 1}, {7, 0x80, 1}, {7, 0x7F, 0}, {6, 0xFF, 1},
        {-1, 0xFF, 0}, {8, 0xFF, 0},  // no such bit
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(BitOf(c.k, c.v), c.bit) << "k " << c.k << " v " << c.v;
}

// ---- address tables --------------------------------------------------------------------------

TEST(AddressTables, HoldTheRecordOffsets) {
    // In tables with one entry per channel, 0 and 1 are the inputs and 2 to 7 the outputs.
    EXPECT_EQ(AddrGain, (std::array<int, 8>{0, 72, 183, 231, 279, 327, 375, 423}));
    EXPECT_EQ(AddrPhase, (std::array<int, 8>{65, 137, 182, 230, 278, 326, 374, 422}));
    // clang-format off
    EXPECT_EQ(AddrDelay, (std::array<int, 16>{2, 74, 175, 223, 271, 319, 367, 415,
                                              2, 74, 175, 223, 271, 319, 367, 415}));
    // Twenty input bands, ten per input, come first, then four for each of the six outputs. The
    // jump from 50 to 77 is the step into the second input's block.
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
    // For the two inputs these are the same addresses as in AddrDyn, 66 and 138; the tables part
    // only from channel 2 on, with 178 against 186.
    EXPECT_EQ(AddrName, (std::array<int, 8>{66, 138, 186, 234, 282, 330, 378, 426}));
    // clang-format on
}

// Every entry is its block's base plus the record's place in the block (72-byte input blocks at
// 0 and 72, 48-byte output blocks from 144), so a wrong entry shows here as well.
TEST(AddressTables, FollowTheBlockLayout) {
    auto inBase = [](int ch) { return 72 * ch; };
    // Six blocks of 48 bytes from 144 end at 432, which is the size of the factory image.
    auto outBase = [](int o) { return 144 + 48 * o; };
    for (int ch = 0; ch < 2; ++ch) {
        EXPECT_EQ(AddrGain.at(ch), inBase(ch) + 0);
        EXPECT_EQ(AddrDelay.at(ch), inBase(ch) + 2);
        // The second half of the delay table repeats the first, so an index of channel + 8 reaches
        // the same record.
        EXPECT_EQ(AddrDelay.at(ch + 8), inBase(ch) + 2);
        EXPECT_EQ(AddrPhase.at(ch), inBase(ch) + 65);
        EXPECT_EQ(AddrDyn.at(ch), inBase(ch) + 66);
        EXPECT_EQ(AddrShelf.at(2 * ch), inBase(ch) + 55);
        EXPECT_EQ(AddrShelf.at(2 * ch + 1), inBase(ch) + 60);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(AddrPeq.at(10 * ch + i), inBase(ch) + 5 + 5 * i);
    }
    for (int o = 0; o < 6; ++o) {
        // Crossover and routing entries count from the first output, the per-channel tables from
        // the first input, hence the shift by 2. Output index 2 is channel 4, with its gain at 144
        // + 96 + 39 = 279.
        const int ch = o + 2;
        EXPECT_EQ(AddrCrossover.at(2 * o), outBase(o) + 0);
        EXPECT_EQ(AddrCrossover.at(2 * o + 1), outBase(o) + 3);
        // Skips the twenty input bands. For o = 1 and i = 2 this is entry 26, at 192 + 6 + 10 =
        // 208.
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
    // A negative offset becomes a huge index in the cast, which at() rejects, so a bad address
    // fails the test instead of reading elsewhere.
    static int At(int offset) { return FactoryImage.at(static_cast<std::size_t>(offset)); }
    static std::vector<int> Bytes(int offset, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(At(offset + i));
        return out;
    }
};

// Every byte, sixteen to a row.
TEST_F(FactoryImageTest, HoldsEveryByte) {
    const int expected[27][16] = {
        {0, 60, 0, 20, 0, 0, 10, 8, 0, 75, 0, 20, 8, 0, 75, 0},       // 0
        {30, 8, 0, 75, 0, 40, 8, 0, 75, 0, 50, 8, 0, 75, 0, 60},      // 16
        {8, 0, 75, 0, 70, 8, 0, 75, 0, 80, 8, 0, 75, 0, 90, 8},       // 32
        {0, 75, 0, 100, 8, 0, 75, 0, 25, 0, 0, 24, 0, 60, 0, 0},      // 48
        {24, 0, 32, 73, 110, 32, 65, 32, 0, 60, 0, 0, 0, 0, 10, 8},   // 64
        {0, 75, 0, 20, 8, 0, 75, 0, 30, 8, 0, 75, 0, 40, 8, 0},       // 80
        {75, 0, 50, 8, 0, 75, 0, 60, 8, 0, 75, 0, 70, 8, 0, 75},      // 96
        {0, 80, 8, 0, 75, 0, 90, 8, 0, 75, 0, 100, 8, 0, 75, 0},      // 112
        {25, 0, 0, 24, 0, 60, 0, 0, 24, 0, 32, 73, 110, 32, 0, 60},   // 128
        {0, 10, 0, 0, 20, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},        // 144
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 160
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 49},  // 176
        {0, 20, 2, 0, 40, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},        // 192
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 208
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 50},  // 224
        {0, 40, 2, 0, 60, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},        // 240
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 256
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 51},  // 272
        {0, 60, 2, 0, 80, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},        // 288
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 304
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 52},  // 320
        {0, 80, 2, 0, 100, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},       // 336
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 352
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 53},  // 368
        {0, 100, 2, 0, 120, 2, 0, 5, 8, 0, 75, 0, 10, 8, 0, 75},      // 384
        {0, 15, 8, 0, 75, 0, 20, 8, 0, 75, 0, 10, 0, 0, 24, 0},       // 400
        {0, 0, 5, 10, 0, 58, 0, 0, 60, 1, 32, 79, 117, 116, 32, 54},  // 416
    };
    // The expected rows hold 27 * 16 = 432 bytes, so the size has to be settled before the loop
    // reads both sides.
    ASSERT_EQ(FactoryImage.size(), 432u);
    for (int offset = 0; offset < 432; ++offset)
        EXPECT_EQ(At(offset), expected[offset / 16][offset % 16]) << "offset " << offset;
}

TEST_F(FactoryImageTest, InputDefaults) {
    EXPECT_EQ(Bytes(AddrDelay[0], 3), (std::vector<int>{0, 20, 0}));  // In A 20 ms
    EXPECT_EQ(Bytes(AddrDelay[1], 3), (std::vector<int>{0, 0, 0}));
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 10; ++i) {
            const int rec = AddrPeq.at(10 * ch + i);
            // The second byte rises by 10 per band, from 10 to 100, and starts again for the
            // second input. Bytes 0 and 3 of the record are left to the test of every byte.
            EXPECT_EQ(At(rec + 1), 10 * (i + 1)) << "band " << 10 * ch + i;
            EXPECT_EQ(At(rec + 2), 8);
            EXPECT_EQ(At(rec + 4), 75);
        }
        EXPECT_EQ(Bytes(AddrShelf.at(2 * ch), 5), (std::vector<int>{0, 25, 0, 0, 24}));
        EXPECT_EQ(Bytes(AddrShelf.at(2 * ch + 1), 5), (std::vector<int>{0, 60, 0, 0, 24}));
        EXPECT_EQ(At(AddrPhase[ch]), 0);
    }
    EXPECT_EQ(Bytes(AddrDyn[0], 6), (std::vector<int>{32, 73, 110, 32, 65, 32}));
    // This record runs from 138 to 143, so its last byte is the very one the master gain check
    // below reads; a change of that default touches both lines.
    EXPECT_EQ(Bytes(AddrDyn[1], 6), (std::vector<int>{32, 73, 110, 32, 0, 60}));
    EXPECT_EQ(At(143), 60);  // master gain 0 dB
}

TEST_F(FactoryImageTest, OutputDefaults) {
    for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(At(AddrGain[ch] + 1), 60) << "channel " << ch;
    // High-pass and low-pass codes and slopes: a chain 63 Hz .. 20 kHz after Out 1's 36/63 Hz.
    const int hp[6][2] = {{10, 0}, {20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}};
    // Each low-pass code is the high-pass code of the next output, so neighbouring bands meet: Out
    // 1 ends at code 20, 63 Hz, where Out 2 begins. Code 120 is the last step, 20000 Hz.
    const int lp[6][2] = {{20, 2}, {40, 2}, {60, 2}, {80, 2}, {100, 2}, {120, 2}};
    for (int o = 0; o < 6; ++o) {
        const int ch = o + 2;
        // The + 1 passes over the first byte of the three-byte record: for Out 1 the record is at
        // 144, and bytes 145 and 146 hold 10 and 0.
        EXPECT_EQ(Bytes(AddrCrossover[2 * o] + 1, 2), (std::vector<int>{hp[o][0], hp[o][1]}));
        EXPECT_EQ(Bytes(AddrCrossover[2 * o + 1] + 1, 2), (std::vector<int>{lp[o][0], lp[o][1]}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Bytes(AddrPeq.at(20 + 4 * o + i), 5), (std::vector<int>{0, 5 * (i + 1), 8, 0, 75}));
        EXPECT_EQ(Bytes(AddrShelf.at(4 + o), 5), (std::vector<int>{0, 10, 0, 0, 24}));
        EXPECT_EQ(Bytes(AddrDelay.at(ch), 3), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Bytes(AddrDyn.at(ch), 4), (std::vector<int>{5, 10, 0, 58}));
        EXPECT_EQ(At(AddrPhase.at(ch)), 0);
        EXPECT_EQ(At(AddrRouting.at(o)), 1);  // In B
        // 49 is the ASCII digit 1, so the last byte numbers the outputs from 1 to 6.
        EXPECT_EQ(Bytes(AddrName.at(ch), 6), (std::vector<int>{32, 79, 117, 116, 32, 49 + o}));
    }
    EXPECT_EQ(Bytes(AddrName[4], 6), (std::vector<int>{32, 79, 117, 116, 32, 51}));  // " Out 3"
}

// ---- graph scales ----------------------------------------------------------------------------

TEST(GraphScales, DecadeScalesAndLog) {
    EXPECT_EQ(Log10(1), 0.0);
    // Exact equality ties Log10 to the quotient of natural logarithms; std::log10 can differ from
    // it in the last bit and would then fail here.
    EXPECT_EQ(Log10(1000), std::log(1000.0) / std::log(10.0));
    EXPECT_NEAR(Log10(20000) - Log10(20), 3.0, 1e-14);
    EXPECT_NEAR(XScale(), 2885.0, 1e-9);
    // The graph is 575 pixels wide for the three decades from 20 Hz to 20 kHz, about 191.667
    // pixels each, which is the column of 200 Hz below.
    EXPECT_NEAR(XScalePx(), 575.0 / 3.0, 1e-11);
}

TEST(GraphScales, PixelColumns) {
    const XPixTable& x = XPix();
    EXPECT_EQ(&x, &XPix());  // built once
    // clang-format off
    struct Case { int hz; double px; double tol; };
    // A zero tolerance asks for an exact match. Column 0 is ambiguous, since 5 Hz, which is never
    // written, and 20 Hz, the left edge, both hold it; only 10 to 19 Hz are marked with -1.
    const Case cases[] = {
        {0, 0, 0},   {5, 0, 0},   {9, 0, 0},             // never written
        {10, -1, 0}, {15, -1, 0}, {19, -1, 0},           // below the graph
        {20, 0, 0},  {200, 191.667, 5e-4}, {2000, 383.333, 5e-4}, {20000, 575, 1e-9},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_NEAR(x.at(c.hz), c.px, c.tol) << c.hz << " Hz";
    // Columns are fractions of a pixel: from 19999 to 20000 Hz they grow by only about 0.004, so
    // rounding them to whole pixels would break this. The assertion stops at the first bad
    // frequency instead of reporting thousands.
    for (int hz = 21; hz <= kMaxHz; ++hz) ASSERT_GT(x[hz], x[hz - 1]) << hz << " Hz";
}

}  // namespace
}  // namespace orvix
