// The index families that address the parameter records and the control arrays, and how each one
// maps to a channel and a position inside that channel (the d1, d2 of a block request).
#pragma once

#include "core/common/types.h"

namespace orvix {

using BandIndex = int;          // equaliser band 0..43: In A 0..9, In B 10..19, Out k 20 + 4(k - 1)..
using ShelfIndex = int;         // shelving filter 0..9: In A low, high, In B low, high, Out 1..Out 6
using CrossoverIndex = int;     // crossover filter 0..11: 2(k - 1) high-pass, 2(k - 1) + 1 low-pass of Out k
using DelayControlIndex = int;  // delay control set 0..15: ch on the "Delays" tab, ch + 8 on the channel's tab

inline constexpr int kBandCount = 44;
inline constexpr int kShelfCount = 10;
inline constexpr int kCrossoverCount = 12;
inline constexpr int kDelayControlCount = 16;
inline constexpr int kInputBands = 10;
inline constexpr int kOutputBands = 4;

constexpr bool IsChannelIndex(int ch) { return ch >= 0 && ch < kChannelCount; }
constexpr bool IsOutputIndex(int o) { return o >= 0 && o < kOutputCount; }
constexpr bool IsBandIndex(int b) { return b >= 0 && b < kBandCount; }
constexpr bool IsShelfIndex(int s) { return s >= 0 && s < kShelfCount; }
constexpr bool IsCrossoverIndex(int x) { return x >= 0 && x < kCrossoverCount; }
constexpr bool IsDelayControlIndex(int k) { return k >= 0 && k < kDelayControlCount; }

constexpr bool IsInputChannel(ChannelIndex ch) { return ch == 0 || ch == 1; }
constexpr ChannelIndex OutputChannel(OutputIndex o) { return o + 2; }

// A record index resolved to its channel (d1) and its position inside the channel (d2).
struct ChannelPosition {
    ChannelIndex Channel = 0;
    int Position = 0;
    bool operator==(const ChannelPosition&) const = default;
};

// Band within the channel: 0..9 on inputs, 0..3 on outputs.
constexpr ChannelPosition BandChannel(BandIndex b) {
    if (b < 10) return {0, b};
    if (b < 20) return {1, b - 10};
    return {2 + (b - 20) / 4, (b - 20) % 4};
}

// Filter within the channel: 0 low / 1 high on inputs, 0 on outputs.
constexpr ChannelPosition ShelfChannel(ShelfIndex s) {
    if (s < 2) return {0, s};
    if (s < 4) return {1, s - 2};
    return {s - 2, 0};
}

// Position 0 is the high-pass, 1 the low-pass.
constexpr ChannelPosition CrossoverChannel(CrossoverIndex x) { return {x / 2 + 2, x % 2}; }
constexpr bool IsLowPass(CrossoverIndex x) { return x % 2 == 1; }

constexpr ChannelIndex DelayControlChannel(DelayControlIndex k) { return k % 8; }
// The other control set of the same channel (gain, mute, phase and delay exist twice).
constexpr int MirrorControl(int k) { return k < 8 ? k + 8 : k - 8; }

// The bands and shelving filters of one channel, as a first index and a count.
constexpr BandIndex FirstBand(ChannelIndex ch) { return ch < 2 ? kInputBands * ch : 20 + 4 * (ch - 2); }
constexpr int BandCount(ChannelIndex ch) { return ch < 2 ? kInputBands : kOutputBands; }
constexpr ShelfIndex FirstShelf(ChannelIndex ch) { return ch < 2 ? 2 * ch : ch + 2; }
constexpr int ShelfCount(ChannelIndex ch) { return ch < 2 ? 2 : 1; }

}  // namespace orvix
