// What the equaliser bands and shelving filters show and send: the texts of their controls, the
// place of a band's marker in its graph, the input equaliser's summary on the overview, and the
// bytes each one stores and sends.
#pragma once

#include <string>
#include <string_view>

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/dev_rec.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix::peq {

// A number as a text box shows it, and the value read back from that text: what is stored is
// exactly what is shown.
struct Shown {
    std::string Text;
    double Value = 0;
};
Shown ShowNumber(double v);

// Band gain of slider position v (0..150): -15 .. 15 dB in steps of 0.2, one decimal at most.
Shown BandGain(int v);
// Bandwidth of code u (0..59): 0.05 .. 3 octaves.
Shown Bandwidth(int u);
// Shelving gain of slider position v (0..36): -12 .. 6 dB in steps of 0.5.
Shown ShelfGain(int v);
// The frequency step nearest to a typed frequency, as a whole number of Hz.
Shown SnappedFreq(double typed);

// A band marker's edges in twips inside the graph (single precision, as the marker keeps them):
// 48 twips per dB with 0 dB at 1502.7, and XScale twips per decade from 20 Hz at -60.
float MarkerTop(double gainDb);
float MarkerLeft(double hz);
// Twips to the graph's pixels, to the nearest whole pixel (a half to even).
int MarkerPixels(float twips);

// The overview tool tip of an input's "PEQ" block: "Flat" while every band of the input is at
// 0 dB in DevRec, else "~~~~~~". PeqSummaryLabel is the Label100 index of that block.
inline constexpr std::string_view kFlatTip = "Flat";
inline constexpr std::string_view kNotFlatTip = "~~~~~~";
constexpr int PeqSummaryLabel(ChannelIndex input) { return input == 0 ? 2 : 7; }
std::string_view PeqSummary(const DevRec& rec, ChannelIndex input);

// The band's gain sent for a flat equaliser: slider position 75, 0 dB.
inline constexpr int kFlatSliderPos = 75;

// Writes the PeqRec bytes [1] code, [2] bandwidth, [4] gain of band b and returns the data bytes
// of its CmdPeq request, taken from the image: d1 channel, d2 band in the channel, d5 d6 d8.
DataBytes StoreBand(DevImage& image, BandIndex b, int gainByte, int freqCode, int bwCode);
// The same for shelf s: ShelfRec [1] code, [2] type, [4] gain; d2 0 low / 1 high on inputs.
DataBytes StoreShelf(DevImage& image, ShelfIndex s, int gainByte, int freqCode, int type);

}  // namespace orvix::peq
