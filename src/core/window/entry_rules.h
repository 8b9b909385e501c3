// What the control window's numeric text boxes make of a typed key and of the text they hold when
// Enter is pressed, the tab each overview label leads to, and the texts of these rules. The window
// feeds keys in as character codes (8 backspace, 13 Enter) and acts on the outcome.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/params/delay_values.h"

namespace orvix::entry {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyComma = 44;
inline constexpr int kKeyPoint = 46;

// Entry errors: an OK button, no icon, this title.
inline constexpr const char* kWarningTitle = "Warning";
inline constexpr const char* kIncorrectValue = "  Incorrect value";
inline constexpr const char* kIncorrectFrequency = "  Incorrect frequency value";  // band, shelving
inline constexpr const char* kIncorrectF = "  Incorrect f value";                  // crossover
inline constexpr const char* kIncorrectQ = "  Incorrect Q value";                  // bandwidth
// The question before a channel's equaliser is set flat, the same for inputs and outputs.
inline constexpr const char* kFlatTitle = "Flat Eq";

// What becomes of one typed key.
enum class KeyRule {
    Pass,     // the box takes the key as typed
    Replace,  // the box takes `Char` instead
    Enter,    // the box's text is taken as its value
    Refuse,   // the box's warning is shown, then the box takes `Char` instead of the key
};
struct KeyOutcome {
    KeyRule Rule = KeyRule::Pass;
    char Char = 0;
    bool operator==(const KeyOutcome&) const = default;
};

// The character a refused key or a frequency Enter that fails leaves in a frequency box, and the
// one a refused key or bandwidth Enter leaves in a bandwidth box.
inline constexpr char kFrequencyRefusal = '?';
inline constexpr char kBandwidthRefusal = ' ';

// Frequency boxes: digits and backspace only.
KeyOutcome FrequencyKey(int KeyAscii);
// Delay boxes: digits, backspace, space and point; a comma is a point; any other key a space.
KeyOutcome DelayKey(int KeyAscii);
// Bandwidth boxes: digits, backspace and point; a comma is a point; any other key is refused.
KeyOutcome BandwidthKey(int KeyAscii);

// A number as typed (point as decimal separator, C locale), finite; nullopt otherwise.
std::optional<double> TypedNumber(std::string_view text);
// The text with its leading and trailing blanks removed.
std::string_view TrimBlanks(std::string_view text);

// The text a frequency box holds before its block takes it: "20000" for a number above 20000,
// "20" for one below 20, the text itself otherwise; nullopt when the text is not a number.
std::optional<std::string> ClampedFrequencyText(std::string_view text);

// Enter in a delay box: the trimmed text up to its first blank is the delay, in metres when
// `metres`; nullopt for an empty text, one that is not a number, or a whole part beyond 16 bits.
std::optional<DelaySteps> DelayEntry(std::string_view text, bool metres);

// Bandwidth code 0..59 of bw octaves: (bw - 0.05) / 0.05 rounded half to even, kept in range.
int BandwidthToIndex(double bw);
// Enter in a bandwidth box: the first four characters of the trimmed text, as a bandwidth code;
// nullopt when they are not a number.
std::optional<int> BandwidthEntry(std::string_view text);

// The tab a click on overview block label `Index` (0..41) selects; kNoTab for any other index.
inline constexpr int kNoTab = -1;
int OverviewLabelTab(int Index);
// The tab of the overview "+" of output o, and of the input labels.
constexpr int SumLabelTab(int o) { return o + 2; }
inline constexpr int kInputLabelTab = 8;

}  // namespace orvix::entry
