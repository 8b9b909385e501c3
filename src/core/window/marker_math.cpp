#include "core/window/marker_math.h"

#include <algorithm>
#include <cmath>

#include "core/common/number_text.h"
#include "core/common/tables.h"
#include "core/params/peq_values.h"

namespace orvix::marker {

namespace {

// The lowest and highest frequency steps: a place at the graph's edge never falls outside them,
// whatever the last bits of the logarithm say.
constexpr double kMinHz = FreqTable.front();
constexpr double kMaxHz = FreqTable.back();

// A shown number and the value read back from its text.
void Show(double v, std::string& text, double& value) {
    text = NumberText(v);
    value = ParseNumber(text).value_or(v);
}

}  // namespace

double GainOfTop(float top) { return (1447.5 - (top - 60)) / 48 - 0.1; }

double FreqOfLeft(float left) { return 20 * std::pow(10.0, (left + 60) / XScale()); }

DragStep DragTo(float left, float top, double x, double y) {
    DragStep s;
    s.Left = std::clamp(left + static_cast<float>(x) - kHalfSize, kMinLeft, kMaxLeft);
    s.Top = std::clamp(top + static_cast<float>(y) - kHalfSize, kMinTop, kMaxTop);

    const double g = std::clamp(GainOfTop(s.Top), -kMaxGainDb, kMaxGainDb);
    // Set again from the limited gain, so the marker waits at the +-15 dB line.
    s.Top = peq::MarkerTop(g);
    Show(std::floor(g * 10) / 10, s.GainText, s.Gain);
    s.SliderPos = static_cast<int>(std::nearbyint(75 - 5 * s.Gain));

    const double f = std::clamp(FreqOfLeft(s.Left), kMinHz, kMaxHz);
    Show(NearestFreq(f), s.FreqText, s.Freq);
    return s;
}

}  // namespace orvix::marker
