// The address tables against the record layout of the parameter image, the three members of a
// DevImage, and the index families' mapping to channels.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/tables.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix {
namespace {

// The tables are indexed with int throughout these tests. A negative index becomes a huge unsigned
// number here, which the bounds check of at() then refuses.
int At(const auto& table, int i) { return table.at(static_cast<std::size_t>(i)); }

// Each address is worked out a second time from the channel's block base and the record's offset
// in the block. Inputs and outputs have different block layouts, so the offset has to be picked by
// channel kind first.
TEST(ParamsAddressTables, EveryEntryIsBlockBasePlusRecordOffset) {
    for (int ch = 0; ch < kChannelCount; ++ch) {
        SCOPED_TRACE("channel " + std::to_string(ch));
        const int base = layout::BlockBase(ch);
        const bool in = IsInputChannel(ch);
        EXPECT_EQ(At(AddrGain, ch), base + (in ? layout::input::kGain : layout::output::kGain));
        EXPECT_EQ(At(AddrPhase, ch), base + (in ? layout::input::kPhase : layout::output::kPhase));
        EXPECT_EQ(At(AddrDyn, ch), base + (in ? layout::input::kDyn : layout::output::kDyn));
        EXPECT_EQ(At(AddrDelay, ch), base + (in ? layout::input::kDelay : layout::output::kDelay));
        // The delay table has a second set of entries, 8 to 15, for mirrored controls. They must
        // repeat entries 0 to 7, or two controls of one channel would write to different bytes.
        EXPECT_EQ(At(AddrDelay, ch + 8), At(AddrDelay, ch)) << "mirrored control shares the record";
        // The name entries of the inputs are left out because they do not follow this rule; the
        // tiling test checks where they point.
        if (!in) {
            EXPECT_EQ(At(AddrName, ch), base + layout::output::kName);
        }
    }
    for (int b = 0; b < kBandCount; ++b) {
        const auto [ch, band] = BandChannel(b);
        const int first = IsInputChannel(ch) ? layout::input::kPeq : layout::output::kPeq;
        EXPECT_EQ(At(AddrPeq, b), layout::BlockBase(ch) + first + PeqRec::Size * band) << "band " << b;
    }
    // The filter number matters for inputs alone, where 0 is the low shelf and 1 the high one.
    for (int s = 0; s < kShelfCount; ++s) {
        const auto [ch, filter] = ShelfChannel(s);
        const int offset = !IsInputChannel(ch) ? layout::output::kShelf
                           : filter == 0       ? layout::input::kLowShelf
                                               : layout::input::kHighShelf;
        EXPECT_EQ(At(AddrShelf, s), layout::BlockBase(ch) + offset) << "shelf " << s;
    }
    for (int x = 0; x < kCrossoverCount; ++x) {
        const auto [ch, pass] = CrossoverChannel(x);
        const int offset = pass == 0 ? layout::output::kHighPass : layout::output::kLowPass;
        EXPECT_EQ(At(AddrCrossover, x), layout::BlockBase(ch) + offset) << "crossover " << x;
    }
    for (int o = 0; o < kOutputCount; ++o)
        EXPECT_EQ(At(AddrRouting, o), layout::BlockBase(OutputChannel(o)) + layout::output::kRouting);
}

// Marks every record's bytes; a byte claimed twice is an overlap, an unclaimed one must be spare.
TEST(ParamsAddressTables, RecordsTileTheImageWithoutOverlap) {
    // One list of claimants per byte of device memory, so that a failure can name the records that
    // collide.
    std::array<std::vector<std::string>, kBlockSize> owner{};
    // A record that ran past the end of the image would make at() throw, so this also catches an
    // address that is too high.
    auto claim = [&](const std::string& what, int offset, int size) {
        for (int i = offset; i < offset + size; ++i) owner.at(static_cast<std::size_t>(i)).push_back(what);
    };
    // Delay entries 8 to 15 are not walked, since they repeat the first eight and would claim
    // those bytes twice.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const std::string c = " ch" + std::to_string(ch);
        claim("gain" + c, At(AddrGain, ch), GainRec::Size);
        claim("phase" + c, At(AddrPhase, ch), PhaseRec::Size);
        claim("dyn" + c, At(AddrDyn, ch), DynRec::Size);
        claim("delay" + c, At(AddrDelay, ch), DelayRec::Size);
        if (!IsInputChannel(ch)) claim("name" + c, At(AddrName, ch), NameRec::Size);  // inputs have none
    }
    for (int b = 0; b < kBandCount; ++b) claim("peq " + std::to_string(b), At(AddrPeq, b), PeqRec::Size);
    for (int s = 0; s < kShelfCount; ++s) claim("shelf " + std::to_string(s), At(AddrShelf, s), ShelfRec::Size);
    for (int x = 0; x < kCrossoverCount; ++x)
        claim("xover " + std::to_string(x), At(AddrCrossover, x), CrossoverRec::Size);
    for (int o = 0; o < kOutputCount; ++o) claim("route " + std::to_string(o), At(AddrRouting, o), RoutingRec::Size);
    // These two single bytes appear in no address table and would otherwise look unclaimed.
    claim("mute copy", layout::kMuteCopy, 1);
    claim("master", layout::kMasterRec, 1);

    for (int i = 0; i < kBlockSize; ++i) {
        const auto& who = owner.at(static_cast<std::size_t>(i));
        // The spare bytes are 72 apart, at the same place in both input blocks, each just before
        // the block's last byte (71 and 143).
        if (i == 70 || i == 142) {
            EXPECT_TRUE(who.empty()) << "byte " << i << " is spare";
        } else {
            // The message is built only when the check fails. The list is then either empty or
            // holds at least two names, so who[1] exists whenever it is read.
            ASSERT_EQ(who.size(), 1u) << "byte " << i
                                      << (who.empty() ? " unclaimed" : " claimed by " + who[0] + " and " + who[1]);
        }
    }
    // Plain numbers pin the layout itself; checks made only against the constants would still pass
    // if tables and constants moved together.
    EXPECT_EQ(layout::kMuteCopy, 71);
    EXPECT_EQ(layout::kMasterRec, 143);
    // The inputs' name entries point at their gate records, which are no names.
    EXPECT_EQ(At(AddrName, 0), At(AddrDyn, 0));
    EXPECT_EQ(At(AddrName, 1), At(AddrDyn, 1));
}

// The last name starts at 426 and takes 6 bytes, which ends exactly at 432. Any growth of a record
// in the output block would push it out of the device memory.
TEST(ParamsAddressTables, LastOutputNameEndsTheDeviceMemory) {
    EXPECT_EQ(At(AddrName, 7), 426);
    EXPECT_EQ(At(AddrName, 7) + NameRec::Size, kBlockSize);
    EXPECT_EQ(layout::BlockBase(7) + layout::kOutputBlockSize, kBlockSize);
}

// Band 27 shows the arithmetic. The inputs take bands 0 to 19, which leaves 7; with 4 bands per
// output that is the second output, channel 3, band 3. Its address is 150 for the first output
// band, plus 48 for one output block, plus 3 * 5 for three records: 213.
TEST(ParamsIndexFamilies, MapToChannelAndPosition) {
    struct Case {
        const char* what;
        ChannelPosition got;
        ChannelPosition want;
        int record;
        int wantRecord;
    };
    const Case cases[] = {
        {"band 0 = In A band 0", BandChannel(0), {0, 0}, At(AddrPeq, 0), 5},
        {"band 19 = In B band 9", BandChannel(19), {1, 9}, At(AddrPeq, 19), 122},
        {"band 20 = Out 1 band 0", BandChannel(20), {2, 0}, At(AddrPeq, 20), 150},
        {"band 27 = Out 2 band 3", BandChannel(27), {3, 3}, At(AddrPeq, 27), 213},
        {"band 43 = Out 6 band 3", BandChannel(43), {7, 3}, At(AddrPeq, 43), 405},
        {"shelf 1 = In A high", ShelfChannel(1), {0, 1}, At(AddrShelf, 1), 60},
        {"shelf 3 = In B high", ShelfChannel(3), {1, 1}, At(AddrShelf, 3), 132},
        {"shelf 4 = Out 1", ShelfChannel(4), {2, 0}, At(AddrShelf, 4), 170},
        {"shelf 9 = Out 6", ShelfChannel(9), {7, 0}, At(AddrShelf, 9), 410},
        {"xover 0 = Out 1 high-pass", CrossoverChannel(0), {2, 0}, At(AddrCrossover, 0), 144},
        {"xover 7 = Out 4 low-pass", CrossoverChannel(7), {5, 1}, At(AddrCrossover, 7), 291},
        {"xover 11 = Out 6 low-pass", CrossoverChannel(11), {7, 1}, At(AddrCrossover, 11), 387},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
        EXPECT_EQ(c.record, c.wantRecord) << c.what;
    }
    EXPECT_TRUE(IsLowPass(7));
    EXPECT_FALSE(IsLowPass(6));
    // Control 9 is the mirror of control 1, so it belongs to channel 9 - 8 = 1. Mirroring twice
    // leads back to the start.
    EXPECT_EQ(DelayControlChannel(9), 1);
    EXPECT_EQ(MirrorControl(1), 9);
    EXPECT_EQ(MirrorControl(9), 1);
}

// Walks the indexes by channel and expects each to map back to the channel and position it came
// from.
TEST(ParamsIndexFamilies, ChannelRangesInvertTheMapping) {
    int bands = 0, shelves = 0;
    for (int ch = 0; ch < kChannelCount; ++ch) {
        for (int i = 0; i < BandCount(ch); ++i) {
            EXPECT_EQ(BandChannel(FirstBand(ch) + i), (ChannelPosition{ch, i}));
            ++bands;
        }
        for (int i = 0; i < ShelfCount(ch); ++i) {
            EXPECT_EQ(ShelfChannel(FirstShelf(ch) + i), (ChannelPosition{ch, i}));
            ++shelves;
        }
    }
    // The totals catch a range that is too short, which the loops alone would let pass: 2 * 10 + 6
    // * 4 = 44 bands and 2 * 2 + 6 = 10 shelves.
    EXPECT_EQ(bands, kBandCount);
    EXPECT_EQ(shelves, kShelfCount);
}

// The three members lie back to back in Bytes: the parameters at 0 to 432, the register mirror at
// 433 to 689 and the view block at 690 to 770. Register 0x10 is therefore byte 433 + 16 = 449.
// Distinct values make a write that lands in the wrong place visible.
TEST(ParamsDevImageRecord, MembersFollowEachOtherWithoutGap) {
    DevImage img;
    img.ParamImage(0) = 1;
    img.ParamImage(432) = 2;
    img.RegMirror(0x10) = 3;
    img.RegMirror(0x12) = 4;
    img.RegMirror(256) = 5;
    img.ViewBlock(0) = 6;
    img.ViewBlock(view::ShowCursor(0)) = 7;
    img.ViewBlock(80) = 8;
    struct {
        int byte;
        int value;
    } const want[] = {{0, 1}, {432, 2}, {449, 3}, {451, 4}, {689, 5}, {690, 6}, {720, 7}, {770, 8}};
    for (const auto& w : want) EXPECT_EQ(img.Bytes.at(static_cast<std::size_t>(w.byte)), w.value) << w.byte;

    // The areas of the view block must not run into each other: an overlay check at 29 is followed
    // by the cursors from 30 to 37 and the view modes from 40 to 45.
    EXPECT_EQ(view::OverlayCheck(4, 5), 29);
    EXPECT_EQ(view::ShowCursor(7), 37);
    EXPECT_EQ(view::ViewMode(0), 40);
    EXPECT_EQ(view::ViewMode(5), 45);
}

// The limit is that of the member, not of the whole image. Parameter index 433 would still fall
// inside Bytes, on the first register, and is refused all the same.
TEST(ParamsDevImageRecord, IndexOutsideAMemberIsRefused) {
    DevImage img;
    // The const reference selects the read-only accessor, which needs the same bounds check.
    const DevImage& cimg = img;
    EXPECT_THROW(img.ParamImage(-1), std::out_of_range);
    EXPECT_THROW(img.ParamImage(433), std::out_of_range);
    EXPECT_THROW(img.RegMirror(257), std::out_of_range);
    EXPECT_THROW(cimg.RegMirror(-1), std::out_of_range);
    EXPECT_THROW(img.ViewBlock(81), std::out_of_range);
    // OutputName counts outputs from 0 to 5, not channels, so there is no index that reaches an
    // input's bytes.
    EXPECT_THROW(OutputName(img, -1), std::out_of_range) << "input gate bytes are no name";
    EXPECT_THROW(OutputName(img, 6), std::out_of_range);
}

// The buffer is one byte longer than the device memory, and just the first 432 bytes may be taken
// from it. The 0xAA fill shows which bytes the load left alone.
TEST(ParamsDevImageRecord, DeviceMemoryLoadKeepsTheSpareByteAndTheRest) {
    DevImage img;
    img.Bytes.fill(0xAA);
    std::array<std::uint8_t, kBlockSize + 1> reply{};
    reply.fill(7);
    img.SetDeviceMemory(reply);
    EXPECT_EQ(img.ParamImage(0), 7);
    EXPECT_EQ(img.ParamImage(431), 7);
    EXPECT_EQ(img.ParamImage(432), 0xAA) << "only a preset file carries byte 432";
    EXPECT_EQ(img.RegMirror(0), 0xAA);
    EXPECT_EQ(img.ViewBlock(80), 0xAA);

    // The length has to be checked before anything is copied. This buffer holds zeros, so a
    // partial copy would turn byte 0 from 7 into 0.
    const std::array<std::uint8_t, 10> shortReply{};
    EXPECT_THROW(img.SetDeviceMemory(shortReply), std::out_of_range);
    EXPECT_EQ(img.ParamImage(0), 7) << "a short buffer changes nothing";
}

}  // namespace
}  // namespace orvix
