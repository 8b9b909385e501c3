// The values an image may hand to the wire: every field apply-all sends, of every index, is taken
// up to the top of its request's and control's range and refused one above it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/params/image_ranges.h"
#include "core/params/param_image.h"

namespace orvix {
namespace {

// The factory settings with the input gate records in range, as a window's load leaves them.
DevImage InRange() {
    DevImage image{};
    image.SetDeviceMemory(FactoryImage);
    for (int ch = 0; ch < 2; ++ch) {
        image.ParamImage(AddrDyn[At(ch)] + DynRec::Attack) = 29;
        image.ParamImage(AddrDyn[At(ch)] + DynRec::Release) = 18;
        image.ParamImage(AddrDyn[At(ch)] + DynRec::Threshold) = 10;
    }
    return image;
}

// Record byte `pos` of entries first..last of an address table.
template <typename Table>
std::vector<int> Bytes(const Table& addr, int first, int last, int pos) {
    std::vector<int> offsets;
    for (int i = first; i <= last; ++i) offsets.push_back(addr[At(i)] + pos);
    return offsets;
}

TEST(ImageRanges, EverySentFieldIsTakenToTheTopOfItsRangeAndRefusedAboveIt) {
    ASSERT_TRUE(SentValuesInRange(InRange()));
    struct Case {
        std::string field;
        std::vector<int> offsets;
        int max;  // the command table's and the control's top
    };
    // clang-format off
    const Case cases[] = {
        {"routing", Bytes(AddrRouting, 0, 5, 0), 2},
        {"gate attack", Bytes(AddrDyn, 0, 1, DynRec::Attack), 29},
        {"gate release", Bytes(AddrDyn, 0, 1, DynRec::Release), 18},
        {"gate threshold", Bytes(AddrDyn, 0, 1, DynRec::Threshold), 10},
        {"limiter attack", Bytes(AddrDyn, 2, 7, DynRec::Attack), 29},
        {"limiter release", Bytes(AddrDyn, 2, 7, DynRec::Release), 18},
        {"limiter threshold", Bytes(AddrDyn, 2, 7, DynRec::Threshold), 60},
        {"crossover frequency", Bytes(AddrCrossover, 0, 11, CrossoverRec::FreqCode), 120},
        {"crossover slope", Bytes(AddrCrossover, 0, 11, CrossoverRec::SlopeCode), 10},
        {"band gain", Bytes(AddrPeq, 0, 43, PeqRec::Gain), 150},
        {"band frequency", Bytes(AddrPeq, 0, 43, PeqRec::FreqCode), 120},
        {"band width", Bytes(AddrPeq, 0, 43, PeqRec::BwCode), 59},
        {"shelf gain", Bytes(AddrShelf, 0, 9, ShelfRec::Gain), 36},
        {"shelf frequency", Bytes(AddrShelf, 0, 9, ShelfRec::FreqCode), 120},
        {"input shelf type", Bytes(AddrShelf, 0, 3, ShelfRec::Type), 2},
        {"output shelf type", Bytes(AddrShelf, 4, 9, ShelfRec::Type), 4},
        {"phase", Bytes(AddrPhase, 0, 7, 0), 1},
        {"fine delay", Bytes(AddrDelay, 0, 15, DelayRec::Fine), 47},
        {"gain", Bytes(AddrGain, 0, 7, GainRec::Gain), 120},
        {"master gain", {layout::kMasterRec}, 120},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int offset : c.offsets) {
            SCOPED_TRACE(c.field + " at " + std::to_string(offset));
            DevImage image = InRange();
            image.ParamImage(offset) = static_cast<std::uint8_t>(c.max);
            EXPECT_TRUE(SentValuesInRange(image));
            image.ParamImage(offset) = static_cast<std::uint8_t>(c.max + 1);
            EXPECT_FALSE(SentValuesInRange(image));
            image.ParamImage(offset) = 255;
            EXPECT_FALSE(SentValuesInRange(image));
        }
    }
}

TEST(ImageRanges, TheCoarseDelayIsTakenAsOneNumberUpTo2500) {
    struct Case {
        std::uint8_t high, low;
        bool taken;
    };
    const Case cases[] = {
        {0x09, 0xC4, true}, {0x09, 0xC5, false}, {0x00, 0xFF, true}, {0x0A, 0x00, false}, {0xFF, 0x00, false}};
    for (int k = 0; k < 16; ++k) {
        for (const Case& c : cases) {
            DevImage image = InRange();
            image.ParamImage(AddrDelay[At(k)] + DelayRec::CoarseHigh) = c.high;
            image.ParamImage(AddrDelay[At(k)] + DelayRec::CoarseLow) = c.low;
            EXPECT_EQ(SentValuesInRange(image), c.taken) << "control " << k << " " << int(c.high) << "/" << int(c.low);
        }
    }
}

TEST(ImageRanges, BytesThatAreNotSentAsTheyStandTakeAnyValue) {
    DevImage image = InRange();
    image.ParamImage(layout::kMuteCopy) = 0xFF;
    for (int i = 2; i < 8; ++i)
        for (int j = 0; j < NameRec::Size; ++j) image.ParamImage(AddrName[At(i)] + j) = 0xFF;
    image.ParamImage(layout::kSpareByte) = 0xFF;
    for (int r = 0; r < DevImage::kRegMirrorSize; ++r) image.RegMirror(r) = 0xFF;
    for (int e = 0; e < DevImage::kViewBlockSize; ++e) image.ViewBlock(e) = 0xFF;
    // The gate records' spare bytes, which the factory image fills with name characters.
    image.ParamImage(AddrDyn[0] + 2) = 0xFF;
    EXPECT_TRUE(SentValuesInRange(image));

    // The factory image itself holds gate bytes out of range until a window's load corrects them.
    DevImage factory{};
    factory.SetDeviceMemory(FactoryImage);
    EXPECT_FALSE(SentValuesInRange(factory));
}

}  // namespace
}  // namespace orvix
