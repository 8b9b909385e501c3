// Which controls a copy of one channel onto another writes: the source and destination channels,
// the destination's second control set, and the pairs of equaliser bands, shelving filters and
// crossover filters, in the order the copy takes them.
#pragma once

#include <optional>

#include "core/common/types.h"
#include "core/params/param_indexes.h"

namespace orvix {

struct CopyPlan {
    ChannelIndex S = 0;  // source channel
    ChannelIndex D = 0;  // destination channel
    int DMirror = 0;     // the destination's control set on its own tab, D + 8
    // An output copy also takes routing and crossover, and its limiter right after the routing;
    // an input copy takes its noise gate after the delay.
    bool Output = false;
    OutputIndex Src = 0, Dst = 0;  // the outputs of an output copy
    BandIndex SourceBand = 0, DestBand = 0;
    int Bands = 0;  // band SourceBand + k goes to DestBand + k
    ShelfIndex SourceShelf = 0, DestShelf = 0;
    int Shelves = 0;
    // Crossover filter SourceCrossover + k goes to DestCrossover + k, k = 0 high-pass, 1 low-pass.
    CrossoverIndex SourceCrossover = 0, DestCrossover = 0;
};

constexpr CopyPlan ChannelCopyPlan(ChannelIndex s, ChannelIndex d) {
    CopyPlan p;
    p.S = s;
    p.D = d;
    p.DMirror = d + kChannelCount;
    p.Output = !IsInputChannel(s);
    p.Src = p.Output ? s - 2 : 0;
    p.Dst = p.Output ? d - 2 : 0;
    p.SourceBand = FirstBand(s);
    p.DestBand = FirstBand(d);
    p.Bands = BandCount(s);
    p.SourceShelf = FirstShelf(s);
    p.DestShelf = FirstShelf(d);
    p.Shelves = ShelfCount(s);
    p.SourceCrossover = p.Output ? 2 * p.Src : 0;
    p.DestCrossover = p.Output ? 2 * p.Dst : 0;
    return p;
}

// In A onto In B (aToB) or In B onto In A.
constexpr CopyPlan InputCopyPlan(bool aToB) { return aToB ? ChannelCopyPlan(0, 1) : ChannelCopyPlan(1, 0); }

// Output src onto output dst (0..5 each); none for an output outside 0..5.
constexpr std::optional<CopyPlan> OutputCopyPlan(OutputIndex src, OutputIndex dst) {
    if (!IsOutputIndex(src) || !IsOutputIndex(dst)) return std::nullopt;
    return ChannelCopyPlan(OutputChannel(src), OutputChannel(dst));
}

inline constexpr const char* kCopySameOutput = "Copy not possible, Source=Dest";
inline constexpr const char* kCopyOutputTitle = "Copy Output";
inline constexpr const char* kCopyAToBTitle = "Copy InA to InB";
inline constexpr const char* kCopyBToATitle = "Copy InB to InA";

}  // namespace orvix
