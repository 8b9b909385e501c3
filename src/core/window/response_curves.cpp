/*
 * Evaluates filter settings as levels in dB at one frequency. Crossovers and shelves build a
 * linear magnitude and convert it with Db, while an equaliser band is worked out in dB directly,
 * with the Q that PeqQ derives. Both crossover directions share the low-pass formulas, and
 * ShelfSettingsOf prepares the type number ShelfResponse switches on. No call keeps state.
 */
#include "core/window/response_curves.h"

#include <cmath>
#include <cstddef>

#include "core/common/tables.h"

namespace orvix {

namespace {

double Db(double magnitude) { return 20 * Log10(magnitude); }
double Sq(double v) { return v * v; }

// A Chebyshev (or Bessel-like) second-order section 1 / sqrt((1 - u^2)^2 + (a u)^2).
double Section(double u, double a) { return 1 / std::sqrt(Sq(1 - Sq(u)) + Sq(a * u)); }

double Butterworth(int n, double f0, double f) {
    // At f = f0 this is 1 / sqrt(2) for every order n, about -3 dB.
    return std::pow(f0, n) / std::sqrt(std::pow(f0, 2 * n) + std::pow(f, 2 * n));
}

// The low-pass response of each slope code 1..10; 0 dB for any other code.
double LowPassDb(int slopeCode, double f0, double f) {
    switch (slopeCode) {
    case 1: return Db(Butterworth(1, f0, f));
    case 2: return Db(Butterworth(2, f0, f));
    case 6: return Db(Butterworth(3, f0, f));
    case 8: return Db(Butterworth(4, f0, f));
    // Linkwitz-Riley: a Butterworth of half the order, twice.
    case 3: return 2 * Db(Butterworth(1, f0, f));
    // Doubling the dB value squares the magnitude, so the level at the corner is about -6 dB.
    case 9: return 2 * Db(Butterworth(2, f0, f));
    case 4: {  // Bessel
        const double u = f / (0.7532 * f0);
        return Db(3 / std::sqrt(Sq(3 - Sq(u)) + Sq(3 * u)));
    }
    // Chebyshev of 3 dB ripple: even orders carry 1 / sqrt(2).
    case 5: return Db((1 / std::sqrt(2.0)) * Section(f / (0.8409 * f0), 0.7654));
    // The odd order is a first-order factor times one second-order section; it starts at 0 dB for
    // f = 0, where codes 5 and 10 start at about -3 dB.
    case 7: return Db(f0 / std::sqrt(Sq(f0) + Sq(f / 0.298)) * Section(f / (0.9159 * f0), 0.3254));
    case 10: {
        const double v = f / (0.4425 * f0);
        const double u = f / (0.9502 * f0);
        return Db((1 / std::sqrt(2.0)) /
                  (std::sqrt(Sq(1 - Sq(v)) + Sq(0.9276 * v)) * std::sqrt(Sq(1 - Sq(u)) + Sq(0.1789 * u))));
    }
    default: return 0;
    }
}

}  // namespace

double PeqQDivisor(double absGain) {
    const double g = absGain;
    if (g >= 0 && g <= 9) return 1.5384;
    if (g >= 9.1 && g <= 11) return 2.0;
    if (g >= 11.1 && g <= 12.5) return 2.083;
    if (g >= 12.6 && g <= 13.5) return 2.1739;
    if (g >= 13.6 && g <= 14) return 2.2;
    if (g >= 14.1 && g <= 14.5) return 2.22;
    if (g >= 14.6 && g <= 15) return 2.5;
    if (g == 15.5) return 2.6315;
    if (g >= 15.6 && g <= 16) return 2.8571;
    return 1.0;
}

// With G = 6, Q = 2 and F0 = 1000, f = 2000 gives 6 / (1 + 4 x 2.25) = 0.6 dB, and so does f =
// 500.
double PeqResponse(double gainDb, double f0, double q, double f) { return gainDb / (1 + Sq(q) * Sq(f0 / f - f / f0)); }

double PeqQ(int bwCode, double gainDb) {
    if (bwCode < 0 || bwCode >= static_cast<int>(BwQTable.size())) return 0;
    return BwQTable[static_cast<std::size_t>(bwCode)] / PeqQDivisor(std::abs(gainDb));
}

double CrossoverResponse(int slopeCode, bool lowPass, double f0, double f) {
    if (slopeCode < 0 || slopeCode >= static_cast<int>(SlopeOrder.size())) return 0;
    if (SlopeOrder[static_cast<std::size_t>(slopeCode)] == 0) return 0;
    // A 1000 Hz high-pass at 500 Hz is read from the low-pass at 2000 Hz: about -12.3 dB for slope
    // code 2.
    return LowPassDb(slopeCode, f0, lowPass ? f : f0 * f0 / f);
}

int ShelfFormType(ShelfIndex s, int listPosition) {
    const bool inputHigh = s == 1 || s == 3;
    // Position 0 must stay 0, or bypass would become a shelf; positions 1 and 2 become 3 and 4.
    return inputHigh && listPosition > 0 ? listPosition + 2 : listPosition;
}

double ShelfResponse(int type, double gainDb, double f0, double f) {
    const double A = std::pow(10.0, gainDb / 20);
    const double r2 = std::sqrt(2.0);
    const double rA = std::sqrt(A);
    // The cut form is the reciprocal of the boost form at the opposite gain, so the two curves
    // mirror each other. Type 1 at f = F0 gives 5.5, about 14.8 dB, for a gain of 20 dB, and 1 /
    // 5.5 for -20 dB.
    const bool boost = A >= 1;
    // The second-order denominator of a flat filter at F0, shared by both second-order shelves.
    const double flat2 = Sq(f0) + Sq(f) + r2 * f0 * f;
    double p = 1;
    double d = 1;
    switch (type) {
    case 1:
        p = boost ? A * f0 + f : f0 + f;
        d = boost ? f0 + f : f0 / A + f;
        break;
    case 2:
        p = boost ? Sq(f) + r2 * rA * f0 * f + A * Sq(f0) : flat2;
        d = boost ? flat2 : Sq(f0) / A + Sq(f) + r2 * f0 * f / rA;
        break;
    case 3:
        p = boost ? A * (f0 / A + f) : A * (f0 + f);
        d = boost ? f0 + f : A * f0 + f;
        break;
    case 4:
        p = boost ? A * (Sq(f0) / A + Sq(f) + r2 * f0 * f / rA) : A * flat2;
        d = boost ? flat2 : A * Sq(f0) + Sq(f) + r2 * rA * f0 * f;
        break;
    default: return 0;  // bypass
    }
    return Db(p / d);
}

ShelfSettings ShelfSettingsOf(const DevRec& rec, ShelfIndex s) {
    if (!IsShelfIndex(s)) return {};
    const auto i = static_cast<std::size_t>(s);
    // The stored type is rounded to a whole list position before it is mapped to a formula type.
    const int position = static_cast<int>(std::nearbyint(rec.ShelfType[i]));
    return {ShelfFormType(s, position), rec.ShelfGain[i], rec.ShelfFreq[i]};
}

}  // namespace orvix
