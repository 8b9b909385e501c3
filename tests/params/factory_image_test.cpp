// The factory image a demo device starts with, read through the address tables and the record
// layout as the blocks read it.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix {
namespace {

// GoogleTest builds a new fixture for each test, so every test here reads a freshly loaded image.
class ParamsFactoryImageTest : public ::testing::Test {
protected:
    void SetUp() override { img.SetDeviceMemory(FactoryImage); }
    // The table entry is the address where a record starts and the field is an offset inside that
    // record. A one-byte record such as phase is read with field 0. The template parameter lets
    // tables of different lengths share this helper.
    int Byte(const auto& table, int i, int field) const {
        return img.ParamImage(table.at(static_cast<std::size_t>(i)) + field);
    }
    DevImage img;
};

// The gain scales put 0 dB at different bytes, 60 for channel gain and 75 for PEQ gain, so the
// checks go through the conversions instead of comparing raw bytes.
TEST_F(ParamsFactoryImageTest, InputsAreFlatAtZeroDb) {
    // These are the table frequencies for codes 10, 20 and so on up to 100, one per input band:
    // band 0 has code 10 and 36 Hz, band 9 has code 100 and 6300 Hz.
    const int bandHz[] = {36, 63, 113, 200, 358, 630, 1125, 2000, 3575, 6300};
    for (int ch = 0; ch < 2; ++ch) {
        SCOPED_TRACE("input " + std::to_string(ch));
        EXPECT_EQ(GainDb(Byte(AddrGain, ch, GainRec::Gain)), 0.0);
        for (int i = 0; i < kInputBands; ++i) {
            const int b = FirstBand(ch) + i;
            EXPECT_EQ(Byte(AddrPeq, b, PeqRec::FreqCode), 10 * (i + 1)) << "band " << b;
            EXPECT_EQ(FreqHz(Byte(AddrPeq, b, PeqRec::FreqCode)), bandHz[i]);
            EXPECT_EQ(Byte(AddrPeq, b, PeqRec::BwCode), 8);
            EXPECT_EQ(PeqGainDb(Byte(AddrPeq, b, PeqRec::Gain)), 0.0);
        }
        // An input's two shelves have adjacent indexes, the low one first.
        const int low = FirstShelf(ch), high = low + 1;
        EXPECT_EQ(Byte(AddrShelf, low, ShelfRec::FreqCode), 25);
        EXPECT_EQ(Byte(AddrShelf, high, ShelfRec::FreqCode), 60);
        for (int s : {low, high}) {
            EXPECT_EQ(Byte(AddrShelf, s, ShelfRec::Type), 0);
            EXPECT_EQ(ShelfGainDb(Byte(AddrShelf, s, ShelfRec::Gain)), 0.0);
        }
        EXPECT_FALSE(PhaseInverted(Byte(AddrPhase, ch, 0)));
    }
    // The coarse delay is stored as two bytes and has to be joined before it can be compared as
    // milliseconds.
    auto coarse = [&](int ch) {
        return DelayCoarseFromBytes(static_cast<std::uint8_t>(Byte(AddrDelay, ch, DelayRec::CoarseHigh)),
                                    static_cast<std::uint8_t>(Byte(AddrDelay, ch, DelayRec::CoarseLow)));
    };
    EXPECT_EQ(coarse(0), 20) << "In A starts 20 ms late";
    EXPECT_EQ(coarse(1), 0);
    EXPECT_EQ(Byte(AddrDelay, 0, DelayRec::Fine), 0);
    // The master gain has no address table, so it is read straight from its place in the layout.
    EXPECT_EQ(GainDb(img.ParamImage(layout::kMasterRec)), 0.0);
}

// The input gate records, byte 70, the mute copy and byte 142 hold name characters; they are kept
// as given, and reading them as gate settings clamps to the controls' ranges.
TEST_F(ParamsFactoryImageTest, InputGateRecordsHoldOutOfRangeBytes) {
    // Each list covers six consecutive bytes that cross record borders. The first ends at 66 + 5 =
    // 71, the mute copy; the second ends at 138 + 5 = 143, the master gain, where 60 means 0 dB.
    const int inA[] = {32, 73, 110, 32, 65, 32};
    const int inB[] = {32, 73, 110, 32, 0, 60};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(img.ParamImage(66 + i), inA[i]) << 66 + i;
        EXPECT_EQ(img.ParamImage(138 + i), inB[i]) << 138 + i;
    }
    EXPECT_EQ(img.ParamImage(layout::kMuteCopy), 32);

    const int threshold = Byte(AddrDyn, 0, DynRec::Threshold);  // 32, range 0..10
    const int release = Byte(AddrDyn, 0, DynRec::Release);      // 73, range 0..18
    const int attack = Byte(AddrDyn, 0, DynRec::Attack);        // 32, range 0..29
    EXPECT_EQ(GateThresholdText(threshold), "-90.0");
    EXPECT_EQ(ReleaseTextFor(release), "2.0s");
    EXPECT_EQ(AttackTextFor(attack), "200ms");
    // All three bytes lie above their control's maximum, so the differences 10 - 32, 18 - 73 and
    // 29 - 32 are negative and the sliders stop at position 0. That matches the texts, which show
    // the last table entry.
    EXPECT_EQ(SliderFromDeviceValue(kGateThresholdMax, threshold), 0);
    EXPECT_EQ(SliderFromDeviceValue(kReleaseIndexMax, release), 0);
    EXPECT_EQ(SliderFromDeviceValue(kAttackIndexMax, attack), 0);
}

// Neighbouring outputs share a corner frequency: the high-pass of Out 2 has code 20, the same as
// the low-pass of Out 1, and so on up to Out 6 with codes 100 and 120. Out 1 has no lower
// neighbour; its high-pass has slope code 0 where the others have 2.
TEST_F(ParamsFactoryImageTest, OutputsFormACrossoverChain) {
    for (int o = 0; o < kOutputCount; ++o) {
        const int k = o + 1;
        const ChannelIndex ch = OutputChannel(o);
        SCOPED_TRACE("Out " + std::to_string(k));
        // Crossover indexes run in pairs per output, high-pass on the even index and low-pass on
        // the odd one.
        const int hp = 2 * o, lp = 2 * o + 1;
        EXPECT_EQ(Byte(AddrCrossover, hp, CrossoverRec::FreqCode), k == 1 ? 10 : 20 * (k - 1));
        EXPECT_EQ(Byte(AddrCrossover, lp, CrossoverRec::FreqCode), k == 1 ? 20 : 20 * k);
        EXPECT_EQ(Byte(AddrCrossover, hp, CrossoverRec::SlopeCode), k == 1 ? 0 : 2);
        EXPECT_EQ(Byte(AddrCrossover, lp, CrossoverRec::SlopeCode), 2);
        const int chainHz[] = {63, 200, 630, 2000, 6300, 20000};
        EXPECT_EQ(FreqHz(Byte(AddrCrossover, lp, CrossoverRec::FreqCode)), chainHz[o]);

        for (int i = 0; i < kOutputBands; ++i) {
            const int b = FirstBand(ch) + i;
            EXPECT_EQ(Byte(AddrPeq, b, PeqRec::FreqCode), 5 * (i + 1));
            EXPECT_EQ(Byte(AddrPeq, b, PeqRec::BwCode), 8);
            EXPECT_EQ(PeqGainDb(Byte(AddrPeq, b, PeqRec::Gain)), 0.0);
        }
        // An output has a single shelf, so there is no second index to check as there is for an
        // input.
        const int s = FirstShelf(ch);
        EXPECT_EQ(Byte(AddrShelf, s, ShelfRec::FreqCode), 10);
        EXPECT_EQ(Byte(AddrShelf, s, ShelfRec::Type), 0);
        EXPECT_EQ(ShelfGainDb(Byte(AddrShelf, s, ShelfRec::Gain)), 0.0);

        for (int i = 0; i < DelayRec::Size; ++i) EXPECT_EQ(Byte(AddrDelay, ch, i), 0);
        EXPECT_EQ(Byte(AddrDyn, ch, DynRec::Attack), 5);
        EXPECT_EQ(Byte(AddrDyn, ch, DynRec::Release), 10);
        // The dynamics record that holds gate settings on an input holds limiter settings on an
        // output, so this byte is read on the limiter scale: 58 * 0.5 - 10 = 19 dBu.
        EXPECT_EQ(Byte(AddrDyn, ch, DynRec::Threshold), 58);
        EXPECT_EQ(AttackTextFor(5), " 10ms");
        EXPECT_EQ(ReleaseTextFor(10), "1.2s");
        EXPECT_EQ(LimiterThresholdDbu(58), 19.0);
        EXPECT_EQ(Byte(AddrPhase, ch, 0), 0);
        EXPECT_EQ(GainDb(Byte(AddrGain, ch, GainRec::Gain)), 0.0);
        EXPECT_EQ(Byte(AddrRouting, o, 0), 1) << "fed from In B";
        // The stored name fills the six bytes of its record: five characters with the odd blank on
        // the left.
        EXPECT_EQ(OutputName(img, o), " Out " + std::to_string(k));
    }
}

}  // namespace
}  // namespace orvix
