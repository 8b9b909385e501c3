/*
 * Decides what a typed key does in a frequency, delay or bandwidth box, turns the finished text
 * into a value within its range, and maps a label of the overview to the tab it belongs to. The
 * key rules see one character at a time, so the text functions still have to cope with text that
 * is no number. They keep no state and report such text as an empty optional.
 */
#include "core/window/entry_rules.h"

#include <cmath>

#include "core/common/number_text.h"
#include "core/params/conversions.h"

namespace orvix::entry {

namespace {

constexpr double kFreqMin = 20;
constexpr double kFreqMax = 20000;
constexpr double kBwStep = 0.05;  // octaves per bandwidth code, code 0 = 0.05
constexpr std::size_t kBwChars = 4;

bool IsDigit(int KeyAscii) { return KeyAscii >= '0' && KeyAscii <= '9'; }

// Output blocks on the overview, by their place in an output's row of labels.
enum OutputBlock { kXover, kDelay, kLimiter, kGain, kPhase, kBlocksPerOutput };
constexpr int kFirstOutputLabel = 10;  // X-over of Out 1
constexpr int kLastOutputLabel = 39;   // Phase of Out 6
constexpr int kTabGains = 8;
constexpr int kTabDelays = 9;

}  // namespace

KeyOutcome FrequencyKey(int KeyAscii) {
    if (IsDigit(KeyAscii) || KeyAscii == kKeyBackspace) return {KeyRule::Pass};
    if (KeyAscii == kKeyEnter) return {KeyRule::Enter};
    return {KeyRule::Refuse, kFrequencyRefusal};
}

// No key is refused here: an unexpected one becomes a blank, and DelayEntry reads only up to the
// first blank, so "12x5" is entered as "12 5" and counts as 12.
KeyOutcome DelayKey(int KeyAscii) {
    if (IsDigit(KeyAscii) || KeyAscii == kKeyBackspace || KeyAscii == kKeySpace || KeyAscii == kKeyPoint)
        return {KeyRule::Pass};
    if (KeyAscii == kKeyComma) return {KeyRule::Replace, '.'};
    if (KeyAscii == kKeyEnter) return {KeyRule::Enter};
    return {KeyRule::Replace, ' '};
}

KeyOutcome BandwidthKey(int KeyAscii) {
    if (IsDigit(KeyAscii) || KeyAscii == kKeyBackspace || KeyAscii == kKeyPoint) return {KeyRule::Pass};
    if (KeyAscii == kKeyComma) return {KeyRule::Replace, '.'};
    if (KeyAscii == kKeyEnter) return {KeyRule::Enter};
    return {KeyRule::Refuse, kBandwidthRefusal};
}

std::optional<double> TypedNumber(std::string_view text) {
    const auto v = ParseNumber(text);
    // Infinity and NaN count as no number, so the clamping and conversions below get finite
    // values.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<std::string> ClampedFrequencyText(std::string_view text) {
    const auto f = TypedNumber(text);
    if (!f) return std::nullopt;
    if (*f > kFreqMax) return NumberText(kFreqMax);
    if (!(*f >= kFreqMin)) return NumberText(kFreqMin);
    // Text within 20..20000 comes back as typed, not reformatted.
    return std::string(text);
}

std::optional<DelaySteps> DelayEntry(std::string_view text, bool metres) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) return std::nullopt;
    // Trimming has to come first, since a leading blank would leave nothing before the cut.
    // Without a blank the whole text is taken.
    const auto v = TypedNumber(trimmed.substr(0, trimmed.find(' ')));
    if (!v || DelayEntryOverflows(*v, metres)) return std::nullopt;
    return DelayEntryToSteps(*v, metres);
}

int BandwidthToIndex(double bw) {
    // The default rounding mode takes a half to the even neighbour.
    const double n = std::nearbyint((bw - kBwStep) / kBwStep);
    // Written as a negation so that NaN also ends at code 0. Both limits are applied before the
    // cast, because converting a double that does not fit an int is undefined.
    if (!(n >= 0)) return 0;
    if (n > kBwCodeMax) return kBwCodeMax;
    return static_cast<int>(n);
}

std::optional<int> BandwidthEntry(std::string_view text) {
    // Characters after the fourth are dropped, not rounded: "1.0567" is read as 1.05, code 20.
    const auto bw = TypedNumber(TrimBlanks(text).substr(0, kBwChars));
    if (!bw) return std::nullopt;
    return BandwidthToIndex(*bw);
}

int OverviewLabelTab(int Index) {
    switch (Index) {
    // clang-format off
    case 0: case 1: case 4: case 5: case 6: case 9: return kTabGains;  // master, In A/B gain and phase
    case 3: case 8: return kTabDelays;
    case 2: case 40: return 0;  // In A PEQ, NGate
    case 7: case 41: return 1;  // In B PEQ, NGate
    // clang-format on
    default: break;
    }
    if (Index < kFirstOutputLabel || Index > kLastOutputLabel) return kNoTab;
    // Label 22 gives k = 17 / 5 = 3 and block 17 % 5 = 2, the limiter of Out 3. The two input tabs
    // come first, so its tab is k + 1 = 4.
    const int k = (Index - 5) / kBlocksPerOutput;  // Out k, 1..6
    switch ((Index - 5) % kBlocksPerOutput) {
    // clang-format off
    case kXover: case kLimiter: return k + 1;
    // clang-format on
    case kDelay: return kTabDelays;
    default: return kTabGains;  // gain, phase
    }
}

}  // namespace orvix::entry
