// Magnitude responses, in dB, of the filter blocks a channel's graph shows: an equaliser band, a
// crossover high-pass or low-pass and a shelving filter, each at one frequency f in Hz. They serve
// the display only and are evaluated from the decoded settings of DevRec.
#pragma once

#include "core/params/dev_rec.h"
#include "core/params/param_indexes.h"

namespace orvix {

// The divisor of a band's Q by the magnitude of its gain (abs(G) in dB): a wider bell for larger
// gains. Each range includes both ends; a magnitude between two ranges gives 1.
double PeqQDivisor(double absGain);

// G / (1 + Q^2 (F0 / f - f / F0)^2): G at F0, G / 2 where |F0 / f - f / F0| = 1 / Q.
double PeqResponse(double gainDb, double f0, double q, double f);

// Band b's Q from its bandwidth code 0..59 and its gain: BwQTable(code) / PeqQDivisor(|G|).
double PeqQ(int bwCode, double gainDb);

// A crossover filter of slope code 0..10 (list position of the slope combo) at corner F0. The
// high-pass is the low-pass of the same slope at the mirrored frequency F0^2 / f. "Bypass" and a
// code outside 0..10 give 0 dB.
double CrossoverResponse(int slopeCode, bool lowPass, double f0, double f);

// Shelf types as the formulas know them: 0 bypass, 1 first-order low, 2 second-order low,
// 3 first-order high, 4 second-order high.
// Filter s's type from its list position: the inputs' high filters (s 1 and 3) list only bypass
// and two orders, which are the high shelves 3 and 4.
int ShelfFormType(ShelfIndex s, int listPosition);

// A shelf of type t (above) with gain in dB at corner F0: the boost form for a gain of 0 dB or
// more, the cut form below. A type outside 0..4 is flat.
double ShelfResponse(int type, double gainDb, double f0, double f);

// What ShelfResponse takes for filter s from the device's decoded settings.
struct ShelfSettings {
    int Type = 0;  // as the formulas know it
    double Gain = 0;
    double F0 = 0;
    bool operator==(const ShelfSettings&) const = default;
};
ShelfSettings ShelfSettingsOf(const DevRec& rec, ShelfIndex s);

}  // namespace orvix
