// Where an equaliser band's marker stands in its graph and what that place is worth: the marker is
// 120 x 120 twips, its centre covers the whole graph (0..8655 across, XScale twips per decade from
// 20 Hz; 48 twips per dB down from the +15 dB line), and a drag moves it by the mouse.
#pragma once

#include <string>

namespace orvix::marker {

// Edges of a marker inside the graph, in twips (single precision, as the marker keeps them).
inline constexpr float kHalfSize = 60;
inline constexpr float kMinLeft = -60;
inline constexpr float kMaxLeft = 8595;
inline constexpr float kMinTop = -60;
inline constexpr float kMaxTop = 2835;
inline constexpr double kMaxGainDb = 15;

// The gain of a top edge, not limited: (1447.5 - (T - 60)) / 48 - 0.1 dB.
double GainOfTop(float top);
// The frequency of a left edge: 20 x 10^((L + 60) / XScale) Hz.
double FreqOfLeft(float left);

// One step of a drag: the marker's new edges and what the band's controls then show. Texts are
// the shortest decimal form; the values are the numbers read back from them.
struct DragStep {
    float Left = 0;
    float Top = 0;
    std::string GainText;  // the gain rounded down to a tenth of a dB
    double Gain = 0;
    int SliderPos = 0;     // 75 - 5 x Gain, to the nearest whole number (a half to even)
    std::string FreqText;  // the frequency step nearest to the marker's place
    double Freq = 0;
};

// The marker at (left, top) follows the mouse at (x, y) twips from its own top left corner: its
// centre goes to the mouse, it stays inside the graph, and at the +-15 dB lines it stops.
DragStep DragTo(float left, float top, double x, double y);

}  // namespace orvix::marker
