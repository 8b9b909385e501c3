#include "core/params/conversions.h"

#include <cmath>
#include <cstddef>

#include "core/common/tables.h"

namespace orvix {

namespace {

template <typename Table>
auto ClampedEntry(const Table& table, int i) {
    const int last = static_cast<int>(table.size()) - 1;
    return table.at(static_cast<std::size_t>(ClampToRange(i, 0, last)));
}

// A gain is a whole number of tenths of a dB (the whole part of (b / 5) x 10). Taking the offset off
// in tenths and dividing last gives the double nearest to the value, so its shortest text has at
// most one decimal ("0.2", not the "0.199999999999999" that subtracting 12 from 12.2 leaves).
double TenthsDb(int b, int zeroTenths) { return (std::floor(b / 5.0 * 10.0) - zeroTenths) / 10.0; }

}  // namespace

double GainDb(int b) { return TenthsDb(b, 120); }
double PeqGainDb(int b) { return TenthsDb(b, 150); }
double ShelfGainDb(int b) { return b / 2.0 - 12.0; }
double LimiterThresholdDbu(int b) { return b / 2.0 - 10.0; }

std::string_view GateThresholdText(int b) { return ClampedEntry(GateThrText, b); }
std::string_view ReleaseTextFor(int i) { return ClampedEntry(ReleaseText, i); }
double ReleaseSeconds(int i) { return 0.2 + 0.1 * i; }
std::string_view AttackTextFor(int i) { return ClampedEntry(AttackText, i); }

int FreqHz(int code) { return ClampedEntry(FreqTable, code); }
std::string FreqText(int code) { return std::to_string(FreqHz(code)); }
double BandwidthOctaves(int code) { return code * 0.05 + 0.05; }

double DelayMs(int coarse, int fine) { return coarse + fine * 0.021; }
double DelayMetres(double ms) { return ms * 0.34; }
double DelayShown(int coarse, int fine, bool metres) {
    const double ms = DelayMs(coarse, fine);
    return metres ? DelayMetres(ms) : ms;
}
std::string_view DelayUnitSuffix(bool metres) { return DelayUnitText.at(metres ? 1 : 0); }

CoarseBytes DelayCoarseBytes(int coarse) {
    return CoarseBytes{static_cast<std::uint8_t>((coarse >> 8) & 0xFF), static_cast<std::uint8_t>(coarse & 0xFF)};
}
int DelayCoarseFromBytes(std::uint8_t high, std::uint8_t low) { return 256 * high + low; }

}  // namespace orvix
