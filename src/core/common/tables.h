// The constant tables shared by the parameter blocks and the graphs: frequency and bandwidth steps,
// the texts of the coded settings, the record offsets inside a parameter image, the factory image
// of a demo device and the horizontal scales of the graphs. All of them are fixed; nothing here
// changes after start-up.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvix {

// Frequency steps in Hz, indexed by a frequency code 0..120; a frequency travels as its code.
inline constexpr auto FreqTable = std::to_array<int>({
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
});
static_assert(FreqTable.size() == 121);
static_assert(std::ranges::adjacent_find(FreqTable, std::greater_equal<>{}) == FreqTable.end(),
              "frequency steps must rise strictly");

// Quality factor of an equaliser band of (code + 1) x 0.05 octave, Q = (2^N + 1) / (2 (2^N - 1)),
// kept as the 15-digit values the response curves have always used.
inline constexpr auto BwQTable = std::to_array<double>({
    28.8567888732164,  14.432726172913,   9.62662971836538,  7.22502395887257,  5.78521350788325,
    4.8262996735629,   4.14218282047116,  3.62981296012667,  3.23193994799041,  2.9142135623731,
    2.65477444949556,  2.43904959611151,  2.25694989177295,  2.10126873591571,  1.96672120218064,
    1.84934351617873,  1.74610448233912,  1.65464643519546,  1.57310799557905,  1.5,
    1.434116878819,    1.37447220404753,  1.32025105080123,  1.27077426842293,  1.22547132656636,
    1.18385942759591,  1.14552726070068,  1.11012223729291,  1.07734036737948,  1.04691816067803,
    1.01862609527629,  0.992263310933091, 0.967653267247551, 0.944640168045817, 0.92308599874084,
    0.902868057474796, 0.88387688662479,  0.866014530919665, 0.849193063544403, 0.833333333333333,
    0.818363895304331, 0.804220093976275, 0.790843274597202, 0.778180101932895, 0.766181969883475,
    0.754804488105579, 0.744007034170461, 0.733752361700003, 0.724006256483109, 0.714737233854593,
    0.705916271672471, 0.697516574100989, 0.689513362130157, 0.68188368736543,  0.674606266125386,
    0.667661331308459, 0.661030499846115, 0.654696653860953, 0.648643833903353, 0.642857142857143,
});
static_assert(BwQTable.size() == 60);

// Unit suffix of the delay boxes: 0 time, 1 distance.
inline constexpr auto DelayUnitText = std::to_array<std::string_view>({" ms", " m"});
static_assert(DelayUnitText.size() == 2);

// Dynamics release, indexed 0..18.
inline constexpr auto ReleaseText = std::to_array<std::string_view>({
    "0.2s", "0.3s", "0.4s", "0.5s", "0.6s", "0.7s", "0.8s", "0.9s", "1.0s", "1.1s",
    "1.2s", "1.3s", "1.4s", "1.5s", "1.6s", "1.7s", "1.8s", "1.9s", "2.0s",
});
static_assert(ReleaseText.size() == 19);

// Dynamics attack, indexed 0..29; always five characters, right-aligned.
inline constexpr auto AttackText = std::to_array<std::string_view>({
    "  5ms", "  6ms", "  7ms", "  8ms", "  9ms", " 10ms", " 11ms", " 12ms", " 13ms", " 14ms",
    " 15ms", " 16ms", " 17ms", " 18ms", " 19ms", " 20ms", " 25ms", " 30ms", " 40ms", " 50ms",
    " 60ms", " 70ms", " 80ms", " 90ms", "100ms", "120ms", "140ms", "160ms", "180ms", "200ms",
});
static_assert(AttackText.size() == 30);

// Noise-gate threshold, indexed by its byte 0..10.
inline constexpr auto GateThrText = std::to_array<std::string_view>({
    // clang-format off
    "OFF", "-99.0", "-98.0", "-97.0", "-96.0", "-95.0", "-94.0", "-93.0", "-92.0", "-91.0", "-90.0",
    // clang-format on
});
static_assert(GateThrText.size() == 11);

// Caption suffix of an output graph by its view mode 0..2.
inline constexpr auto RouteSuffix = std::to_array<std::string_view>({"", "+InA", "+InB"});
static_assert(RouteSuffix.size() == 3);

// The name of an empty preset slot, one character per position 0..15: "  Preset Empty  ".
inline constexpr auto EmptyName = std::to_array<std::string_view>({
    // clang-format off
    " ", " ", "P", "r", "e", "s", "e", "t", " ", "E", "m", "p", "t", "y", " ", " ",
    // clang-format on
});
static_assert(EmptyName.size() == 16);

// Filter order of each crossover slope code 0..10.
inline constexpr auto SlopeOrder = std::to_array<int>({0, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4});
static_assert(SlopeOrder.size() == 11);

inline constexpr auto BitMask = std::to_array<int>({1, 2, 4, 8, 16, 32, 64, 128});
static_assert(BitMask.size() == 8);

// Bit k (0..7) of the byte v as 0 or 1; a bit number outside 0..7 reads as 0.
constexpr int BitOf(int k, int v) {
    if (k < 0 || k >= static_cast<int>(BitMask.size())) return 0;
    const int mask = BitMask[static_cast<std::size_t>(k)];
    return (mask & v) / mask;
}

// Offsets of the parameter records inside the 432-byte parameter image.
// By channel (0 In A, 1 In B, 2..7 Out 1..Out 6).
inline constexpr auto AddrGain = std::to_array<int>({0, 72, 183, 231, 279, 327, 375, 423});
inline constexpr auto AddrPhase = std::to_array<int>({65, 137, 182, 230, 278, 326, 374, 422});
inline constexpr auto AddrDyn = std::to_array<int>({66, 138, 178, 226, 274, 322, 370, 418});
inline constexpr auto AddrName = std::to_array<int>({66, 138, 186, 234, 282, 330, 378, 426});
// By delay control 0..15: a channel and its mirrored control share one record.
inline constexpr auto AddrDelay = std::to_array<int>({
    // clang-format off
    2, 74, 175, 223, 271, 319, 367, 415, 2, 74, 175, 223, 271, 319, 367, 415,
    // clang-format on
});
// By equaliser band 0..43: ten per input, four per output.
inline constexpr auto AddrPeq = std::to_array<int>({
    5,   10,  15,  20,  25, 30,  35,  40,  45,  50,   // In A
    77,  82,  87,  92,  97, 102, 107, 112, 117, 122,  // In B
    150, 155, 160, 165,                               // Out 1
    198, 203, 208, 213,                               // Out 2
    246, 251, 256, 261,                               // Out 3
    294, 299, 304, 309,                               // Out 4
    342, 347, 352, 357,                               // Out 5
    390, 395, 400, 405,                               // Out 6
});
// By shelving filter 0..9: low and high of each input, then one per output.
inline constexpr auto AddrShelf = std::to_array<int>({55, 60, 127, 132, 170, 218, 266, 314, 362, 410});
// By output 0..5.
inline constexpr auto AddrRouting = std::to_array<int>({185, 233, 281, 329, 377, 425});
// By crossover filter 0..11: high-pass and low-pass of each output.
inline constexpr auto AddrCrossover = std::to_array<int>({
    // clang-format off
    144, 147, 192, 195, 240, 243, 288, 291, 336, 339, 384, 387,
    // clang-format on
});
static_assert(AddrGain.size() == 8 && AddrPhase.size() == 8 && AddrDyn.size() == 8 && AddrName.size() == 8 &&
              AddrDelay.size() == 16 && AddrPeq.size() == 44 && AddrShelf.size() == 10 && AddrRouting.size() == 6 &&
              AddrCrossover.size() == 12);

inline constexpr int kFactoryImageSize = 432;

// The parameter memory a demo device starts with: flat equalisers, 0 dB, an output crossover chain.
inline constexpr auto FactoryImage = std::to_array<std::uint8_t>({
    0,  60,  0,  20,  0,   0,  10, 8,  0,  75, 0,  20,  8,   0,   75, 0,   // 0
    30, 8,   0,  75,  0,   40, 8,  0,  75, 0,  50, 8,   0,   75,  0,  60,  // 16
    8,  0,   75, 0,   70,  8,  0,  75, 0,  80, 8,  0,   75,  0,   90, 8,   // 32
    0,  75,  0,  100, 8,   0,  75, 0,  25, 0,  0,  24,  0,   60,  0,  0,   // 48
    24, 0,   32, 73,  110, 32, 65, 32, 0,  60, 0,  0,   0,   0,   10, 8,   // 64
    0,  75,  0,  20,  8,   0,  75, 0,  30, 8,  0,  75,  0,   40,  8,  0,   // 80
    75, 0,   50, 8,   0,   75, 0,  60, 8,  0,  75, 0,   70,  8,   0,  75,  // 96
    0,  80,  8,  0,   75,  0,  90, 8,  0,  75, 0,  100, 8,   0,   75, 0,   // 112
    25, 0,   0,  24,  0,   60, 0,  0,  24, 0,  32, 73,  110, 32,  0,  60,  // 128
    0,  10,  0,  0,   20,  2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 144
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 160
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 49,  // 176
    0,  20,  2,  0,   40,  2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 192
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 208
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 50,  // 224
    0,  40,  2,  0,   60,  2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 240
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 256
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 51,  // 272
    0,  60,  2,  0,   80,  2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 288
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 304
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 52,  // 320
    0,  80,  2,  0,   100, 2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 336
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 352
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 53,  // 368
    0,  100, 2,  0,   120, 2,  0,  5,  8,  0,  75, 0,   10,  8,   0,  75,  // 384
    0,  15,  8,  0,   75,  0,  20, 8,  0,  75, 0,  10,  0,   0,   24, 0,   // 400
    0,  0,   5,  10,  0,   58, 0,  0,  60, 1,  32, 79,  117, 116, 32, 54,  // 416
});
static_assert(FactoryImage.size() == kFactoryImageSize);

// The graphs cover whole frequencies 0..20000 Hz.
inline constexpr int kMaxHz = 20000;
using XPixTable = std::array<double, kMaxHz + 1>;

// Decimal logarithm as ln(x) / ln(10); x must be greater than 0.
double Log10(double x);

// The frequency step nearest to f, and its code. One pass over FreqTable: an equal distance goes
// to the lower step; below 20 Hz gives 20 Hz (code 0), and so does anything above 20000 Hz, which
// callers reject before they ask.
double NearestFreq(double f);
int NearestFreqIndex(double f);

// Twips per decade of the equaliser markers (8655 twips from 20 Hz to 20 kHz), about 2885.
double XScale();
// Pixels per decade of the graphs (575 pixels from 20 Hz to 20 kHz), about 191.667.
double XScalePx();
// Graph column of each whole frequency: 0 at 20 Hz, 575 at 20 kHz, -1 for 10..19 Hz, 0 below.
// Built on first use and never changed.
const XPixTable& XPix();

}  // namespace orvix
