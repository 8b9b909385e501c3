// A device's settings as bytes: the 771-byte DevImage record (parameter memory, register mirror,
// view settings) and the layout of the parameter records inside it. One record is exactly one
// preset file, so its byte layout must never change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/common/tables.h"
#include "core/common/types.h"
#include "core/link/protocol.h"

namespace orvix {

struct DevImage {
    static constexpr int kSize = 771;
    static constexpr int kParamImageBase = 0;
    static constexpr int kParamImageSize = 433;  // the 432 device bytes and one spare
    static constexpr int kRegMirrorBase = 433;
    static constexpr int kRegMirrorSize = 257;  // register r at 433 + r; element 256 has no register
    static constexpr int kViewBlockBase = 690;
    static constexpr int kViewBlockSize = 81;

    std::array<std::uint8_t, kSize> Bytes{};

    // Element i of each member; an index outside the member throws std::out_of_range.
    std::uint8_t& ParamImage(int i) { return Bytes.at(Member(i, kParamImageBase, kParamImageSize)); }
    std::uint8_t ParamImage(int i) const { return Bytes.at(Member(i, kParamImageBase, kParamImageSize)); }
    std::uint8_t& RegMirror(int r) { return Bytes.at(Member(r, kRegMirrorBase, kRegMirrorSize)); }
    std::uint8_t RegMirror(int r) const { return Bytes.at(Member(r, kRegMirrorBase, kRegMirrorSize)); }
    std::uint8_t& ViewBlock(int e) { return Bytes.at(Member(e, kViewBlockBase, kViewBlockSize)); }
    std::uint8_t ViewBlock(int e) const { return Bytes.at(Member(e, kViewBlockBase, kViewBlockSize)); }

    // Replaces parameter bytes 0..431 (a block read, a preset read, the factory defaults); the spare
    // byte 432 only a preset file carries, so it stays.
    void SetDeviceMemory(std::span<const std::uint8_t> memory) {
        if (memory.size() < static_cast<std::size_t>(kBlockSize))
            throw std::out_of_range("device memory shorter than 432 bytes");
        for (int i = 0; i < kBlockSize; ++i) ParamImage(i) = memory[static_cast<std::size_t>(i)];
    }

private:
    static std::size_t Member(int i, int base, int size) {
        if (i < 0 || i >= size) throw std::out_of_range("DevImage member index out of range");
        return static_cast<std::size_t>(base + i);
    }
};
static_assert(sizeof(DevImage) == DevImage::kSize && std::is_trivially_copyable_v<DevImage>,
              "a DevImage is stored raw as a preset file");
static_assert(DevImage::kParamImageSize == kBlockSize + 1);
static_assert(DevImage::kRegMirrorBase + DevImage::kRegMirrorSize == DevImage::kViewBlockBase);
static_assert(DevImage::kViewBlockBase + DevImage::kViewBlockSize == DevImage::kSize);

// Layout of the parameter memory: two 72-byte InputBlocks, then six 48-byte OutputBlocks.
namespace layout {
inline constexpr int kInputBlockSize = 72;
inline constexpr int kOutputBlockSize = 48;
inline constexpr int kFirstOutputBlock = 2 * kInputBlockSize;  // 144

constexpr int BlockBase(ChannelIndex ch) {
    return ch < 2 ? kInputBlockSize * ch : kFirstOutputBlock + kOutputBlockSize * (ch - 2);
}

// Record offsets inside an InputBlock.
namespace input {
inline constexpr int kGain = 0;
inline constexpr int kDelay = 2;
inline constexpr int kPeq = 5;  // band i at kPeq + 5i
inline constexpr int kLowShelf = 55;
inline constexpr int kHighShelf = 60;
inline constexpr int kPhase = 65;
inline constexpr int kDyn = 66;  // noise gate
inline constexpr int kSpare = 70;
inline constexpr int kMuteOrMaster = 71;  // In A: copy of the MuteMask; In B: MasterRec
}  // namespace input

// Record offsets inside an OutputBlock.
namespace output {
inline constexpr int kHighPass = 0;
inline constexpr int kLowPass = 3;
inline constexpr int kPeq = 6;  // band i at kPeq + 5i
inline constexpr int kShelf = 26;
inline constexpr int kDelay = 31;
inline constexpr int kDyn = 34;  // limiter
inline constexpr int kPhase = 38;
inline constexpr int kGain = 39;
inline constexpr int kRouting = 41;
inline constexpr int kName = 42;
}  // namespace output

// Single bytes of the parameter image that are no record of an index family.
inline constexpr int kMuteCopy = BlockBase(0) + input::kMuteOrMaster;   // 71
inline constexpr int kMasterRec = BlockBase(1) + input::kMuteOrMaster;  // 143
inline constexpr int kSpareByte = kBlockSize;                           // 432: outside the device's memory
}  // namespace layout

// Byte positions inside each record (added to the record's AddrX entry). Positions not named here
// are spare: no block procedure writes them and no request carries them.
struct GainRec {
    static constexpr int Gain = 1;
    static constexpr int Size = 2;
};
struct DelayRec {
    static constexpr int CoarseHigh = 0;
    static constexpr int CoarseLow = 1;
    static constexpr int Fine = 2;
    static constexpr int Size = 3;
};
struct PeqRec {
    static constexpr int FreqCode = 1;
    static constexpr int BwCode = 2;
    static constexpr int Gain = 4;
    static constexpr int Size = 5;
};
struct ShelfRec {
    static constexpr int FreqCode = 1;
    static constexpr int Type = 2;
    static constexpr int Gain = 4;
    static constexpr int Size = 5;
};
struct PhaseRec {
    static constexpr int Size = 1;
};
struct DynRec {
    static constexpr int Attack = 0;
    static constexpr int Release = 1;
    static constexpr int Threshold = 3;
    static constexpr int Size = 4;
};
struct CrossoverRec {
    static constexpr int FreqCode = 1;
    static constexpr int SlopeCode = 2;
    static constexpr int Size = 3;
};
struct RoutingRec {
    static constexpr int Size = 1;
};
struct NameRec {
    static constexpr int Size = 6;
};

// Elements of DevImage.ViewBlock.
namespace view {
// "View Out" check box w (0..4) on the tab of output t (0..5).
constexpr int OverlayCheck(int w, OutputIndex t) { return 6 * w + t; }
constexpr int ShowCursor(ChannelIndex ch) { return 30 + ch; }
constexpr int ViewMode(OutputIndex o) { return 40 + o; }
}  // namespace view

// The six characters of an output's NameRec, blanks kept (character code = byte).
std::string OutputName(const DevImage& image, OutputIndex o);

}  // namespace orvix
