#include "core/common/tables.h"

#include <cmath>
#include <cstddef>

namespace orvix {

double Log10(double x) { return std::log(x) / std::log(10.0); }

int NearestFreqIndex(double f) {
    // Both distances are taken negative, so "dAbove > dBelow" means the upper step is strictly
    // nearer and a tie keeps the lower one. No step at or above f (f above 20000 Hz) leaves code 0.
    std::size_t below = 0;
    for (std::size_t i = 0; i < FreqTable.size(); ++i) {
        const double step = FreqTable[i];
        if (step < f) {
            below = i;
        } else if (step == f) {
            return static_cast<int>(i);
        } else if (step > f) {
            const double dBelow = FreqTable[below] - f;
            const double dAbove = f - step;
            return static_cast<int>(dAbove > dBelow ? i : below);
        }
    }
    return 0;
}

double NearestFreq(double f) { return FreqTable[static_cast<std::size_t>(NearestFreqIndex(f))]; }

double XScale() { return 8655.0 / (Log10(20000.0) - Log10(20.0)); }

double XScalePx() { return 575.0 / (Log10(20000.0) - Log10(20.0)); }

namespace {

XPixTable BuildXPix() {
    XPixTable table{};  // 0..9 are never written and stay 0
    const double scale = XScalePx();
    for (double f = 10; f <= kMaxHz; f += 1) {
        const auto hz = static_cast<std::size_t>(f);
        table[hz] = f < 20 ? -1.0 : scale * Log10(f / 20);
    }
    return table;
}

}  // namespace

const XPixTable& XPix() {
    static const XPixTable table = BuildXPix();
    return table;
}

}  // namespace orvix
