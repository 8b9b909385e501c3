// What each signal block stores and sends for a decoded value: the request frame as the protocol
// lays it out, the bytes of the device image written (and no others), and the DevRec fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/link/protocol.h"
#include "core/params/channel_name_text.h"
#include "core/params/crossover_values.h"
#include "core/params/delay_values.h"
#include "core/params/dev_rec.h"
#include "core/params/dynamics_values.h"
#include "core/params/gain_values.h"
#include "core/params/mute_phase_values.h"
#include "core/params/param_image.h"
#include "core/params/source_values.h"

namespace orvix {
namespace {

// Slot 5 shows up as the third byte of the frames, so the expected strings below start with "F0 C3
// 05". A frame is 13 bytes long: these three, the command, eight data bytes and the closing F7.
constexpr int kDev = 5;
// The image mirrors the device's registers, so a register's record byte is the mirror base plus
// the register number. The flags and the mute mask are two bytes apart here (449 and 451), just as
// their write requests name registers 10 and 12 in hex.
constexpr int kFlagsByte = DevImage::kRegMirrorBase + reg::RegFlags;        // 449
constexpr int kMuteMaskByte = DevImage::kRegMirrorBase + reg::RegMuteMask;  // 451

// The frame that carries the data bytes to device kDev, as "F0 C3 05 01 ..".
std::string Frame(Command cmd, const DataBytes& d) {
    std::string text;
    for (const std::uint8_t b : BuildFrame(kDev, cmd, d)) {
        // Two hex digits and the terminator need three of the four chars, as a byte never prints
        // wider than "FF".
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", b);
        // The separator goes in front of each byte except the first, so the text has no blank at
        // either end and can be compared with a literal as it stands.
        text += (text.empty() ? "" : " ") + std::string(hex);
    }
    return text;
}

// A record byte of the DevImage (parameter byte i is record byte i) and the value it must hold.
struct Written {
    // Plain ints let the tables and initializer lists mix literals, sums and ternaries without
    // narrowing errors; Stray casts the value to a byte when it applies it.
    int at;
    int value;
};

// Every byte differs from the values the blocks store, so that a stray write shows.
DevImage Patterned() {
    DevImage image;
    // The values run from 200 to 249 and repeat only after 50 bytes, so neighbours always differ.
    // Byte 184 holds 234 and byte 185 holds 235, which means that a write one place off, or one
    // copied from next door, is seen as well.
    for (std::size_t i = 0; i < image.Bytes.size(); ++i) image.Bytes[i] = static_cast<std::uint8_t>(200 + i % 50);
    return image;
}

// The bytes of `after` that differ from `before` with `writes` applied, one line each.
std::string Stray(const DevImage& before, const DevImage& after, std::initializer_list<Written> writes) {
    // Works on a copy, so a write that is missing is reported just like one too many: if the gain
    // of Out 1 were not stored, the result would be "byte 184 is 234, want 60". An empty string
    // therefore means that the image changed exactly as listed.
    DevImage expected = before;
    for (const Written& w : writes)
        expected.Bytes.at(static_cast<std::size_t>(w.at)) = static_cast<std::uint8_t>(w.value);
    // Collects every difference instead of stopping at the first, so a failing expectation prints
    // the whole pattern of wrong bytes.
    std::string diff;
    for (std::size_t i = 0; i < after.Bytes.size(); ++i)
        if (after.Bytes[i] != expected.Bytes[i])
            diff += "byte " + std::to_string(i) + " is " + std::to_string(after.Bytes[i]) + ", want " +
                    std::to_string(expected.Bytes[i]) + "\n";
    return diff;
}

// The two inputs lie 72 bytes apart (1 and 73) and the outputs 48 apart, starting at 184, so
// channel 7, the sixth output, is at 184 + 5 * 48 = 424. The cases take both ends of the byte
// range, the middle and one step above it.
TEST(BlockRequests, GainStoresTheByteOfItsChannel) {
    struct Case {
        ChannelIndex ch;
        // The dB value and its byte are separate arguments: the byte goes to the image and the
        // frame, the dB value to DevRec. A step is 0.2 dB with 60 at 0 dB, so 0.2 dB goes with 61.
        double db;
        int byte;
        const char* frame;
        int at;
    };
    // clang-format off
    const Case cases[] = {
        {2, 0, 60, "F0 C3 05 01 02 00 00 00 00 00 00 3C F7", 184},     // Out 1 at 0 dB
        {0, 12, 120, "F0 C3 05 01 00 00 00 00 00 00 00 78 F7", 1},     // In A at the top
        {1, -12, 0, "F0 C3 05 01 01 00 00 00 00 00 00 00 F7", 73},     // In B at the bottom
        {7, 0.2, 61, "F0 C3 05 01 07 00 00 00 00 00 00 3D F7", 424},   // Out 6
    };
    // clang-format on
    for (const Case& c : cases) {
        // Record and image are made anew for each case, so no case can pass on bytes that an
        // earlier one left behind.
        DevRec rec;
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdGain, StoreGain(rec, image, c.ch, c.db, c.byte)), c.frame) << c.ch;
        EXPECT_EQ(Stray(before, image, {{c.at, c.byte}}), "") << c.ch;
        EXPECT_EQ(rec.Gain.at(static_cast<std::size_t>(c.ch)), c.db);
    }
}

TEST(BlockRequests, MasterGainStoresByte143) {
    // clang-format off
    const std::pair<int, const char*> cases[] = {
        {67, "F0 C3 05 0C 00 00 00 00 00 00 00 43 F7"},
        {0, "F0 C3 05 0C 00 00 00 00 00 00 00 00 F7"},
        {120, "F0 C3 05 0C 00 00 00 00 00 00 00 78 F7"},
    };
    // clang-format on
    for (const auto& [byte, frame] : cases) {
        DevRec rec;
        DevImage image = Patterned();
        const DevImage before = image;
        // The same 1.4 dB goes in with the bytes 67, 0 and 120, though only 67 stands for it (7
        // steps of 0.2 above 60). The expectations hold only if frame and image take the byte as
        // given and DevRec takes the dB value as given, with neither worked out from the other.
        EXPECT_EQ(Frame(CmdMasterGain, StoreMasterGain(rec, image, 1.4, byte)), frame);
        EXPECT_EQ(Stray(before, image, {{143, byte}}), "") << byte;
        EXPECT_EQ(rec.MasterGain, 1.4);
    }
}

// The record of the channel before each case: attack 3, release 7, spare 99, threshold 40.
void SetDynRecord(DevImage& image, int at) {
    // The four values differ from one another, so two fields swapped in the record or in the frame
    // would show.
    image.ParamImage(at) = 3;
    image.ParamImage(at + 1) = 7;
    // 99 would be 63 in a frame. The expected frames have 00 in that place, which shows that the
    // spare byte is not sent from the image.
    image.ParamImage(at + 2) = 99;
    image.ParamImage(at + 3) = 40;
}

// A dynamics request has no form for a single setting, so each store must change its own byte and
// then send the others as the image holds them. For the release of Out 3 the record 3, 7, 99, 40
// becomes 3, 18, 99, 40 and goes out as 03 12 00 28.
TEST(BlockRequests, EveryDynamicsSettingSendsTheWholeRecordWithItsNewByte) {
    using Store = DataBytes (*)(DevRec&, DevImage&, ChannelIndex, int);
    struct Case {
        const char* what;
        Store store;
        // A pointer to the DevRec array that the store must change, so one loop can check
        // threshold, release and attack alike.
        std::array<double, kChannelCount> DevRec::*field;
        ChannelIndex ch;
        int value;
        const char* frame;
        int at;  // the byte written
    };
    const Case cases[] = {
        {"open gate of In A", StoreDynThreshold, &DevRec::DynThreshold, 0, 0, "F0 C3 05 07 00 00 00 00 03 07 00 00 F7",
         69},
        {"gate of In B at -90", StoreDynThreshold, &DevRec::DynThreshold, 1, 10,
         "F0 C3 05 07 01 00 00 00 03 07 00 0A F7", 141},
        {"limiter of Out 1 at 20 dBu", StoreDynThreshold, &DevRec::DynThreshold, 2, 60,
         "F0 C3 05 07 02 00 00 00 03 07 00 3C F7", 181},
        {"release of Out 3", StoreDynRelease, &DevRec::DynRelease, 4, 18, "F0 C3 05 07 04 00 00 00 03 12 00 28 F7",
         275},
        {"attack of Out 6", StoreDynAttack, &DevRec::DynAttack, 7, 29, "F0 C3 05 07 07 00 00 00 1D 07 00 28 F7", 418},
    };
    // First byte of each channel's record: 72 apart for the inputs, 48 apart for the outputs from
    // 178 on. Attack is at +0, release at +1 and threshold at +3, so the threshold of In A is
    // written at 66 + 3 = 69.
    constexpr std::array<int, kChannelCount> kRecord{66, 138, 178, 226, 274, 322, 370, 418};
    for (const Case& c : cases) {
        DevRec rec;
        DevImage image = Patterned();
        // Must come before the copy into `before`; otherwise the four seeded bytes would count as
        // stray writes.
        SetDynRecord(image, kRecord.at(static_cast<std::size_t>(c.ch)));
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdDynamics, c.store(rec, image, c.ch, c.value)), c.frame) << c.what;
        EXPECT_EQ(Stray(before, image, {{c.at, c.value}}), "") << c.what;
        // DevRec keeps the raw byte value in a double, and small whole numbers are exact there, so
        // comparing it with an int is sound.
        EXPECT_EQ((rec.*c.field).at(static_cast<std::size_t>(c.ch)), c.value) << c.what;
    }
}

// All three requests work on one image without a reset. Each has to pick up what the one before
// stored, so the image, not DevRec or the argument alone, is the source of the bytes that did not
// change.
TEST(BlockRequests, TheLastOfThreeDynamicsRequestsCarriesAllThreeValues) {
    DevRec rec;
    DevImage image = Patterned();
    SetDynRecord(image, 322);  // Out 4
    // Only the threshold is new here (21 is 15 in hex); attack 3 and release 7 still come from the
    // seeded record.
    EXPECT_EQ(Frame(CmdDynamics, StoreDynThreshold(rec, image, 5, 21)), "F0 C3 05 07 05 00 00 00 03 07 00 15 F7");
    // Zero is an ordinary release value: it replaces the 7 and is sent, and the 15 of the previous
    // request stays.
    EXPECT_EQ(Frame(CmdDynamics, StoreDynRelease(rec, image, 5, 0)), "F0 C3 05 07 05 00 00 00 03 00 00 15 F7");
    EXPECT_EQ(Frame(CmdDynamics, StoreDynAttack(rec, image, 5, 16)), "F0 C3 05 07 05 00 00 00 10 00 00 15 F7");
    EXPECT_EQ(image.ParamImage(324), 99);  // the spare byte is never written
}

// Even indices are high-pass filters and odd ones low-pass filters, two for each output. Index 7
// is thus the low-pass of output 7 / 2 = 3, which is channel 5, and its frame begins with 05 01.
TEST(BlockRequests, CrossoverStoresTheCodeOfItsFrequencyAndTheSlope) {
    struct Case {
        CrossoverIndex x;
        double hz;
        int slope;
        const char* frame;
        // Start of a three-byte record. The high-pass of output o is at 144 + 48 * o and its
        // low-pass three bytes later, so index 7 gives 144 + 144 + 3 = 291.
        int at;  // CrossoverRec [0]
        // Position of the frequency in the table, which runs from 0 for 20 Hz to 120 for 20000 Hz.
        // The device gets the position, not the Hz: 1000 Hz is 68, sent as 44 in hex.
        int code;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1000, 0, "F0 C3 05 04 02 00 00 00 00 00 44 00 F7", 144, 68},   // high-pass of Out 1
        {7, 20, 9, "F0 C3 05 04 05 01 00 00 00 00 00 09 F7", 291, 0},      // low-pass of Out 4
        {11, 20000, 10, "F0 C3 05 04 07 01 00 00 00 00 78 0A F7", 387, 120},  // low-pass of Out 6
        {6, 250, 3, "F0 C3 05 04 05 00 00 00 00 00 2C 03 F7", 288, 44},    // high-pass of Out 4
    };
    // clang-format on
    for (const Case& c : cases) {
        DevRec rec;
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdCrossover, StoreCrossover(rec, image, c.x, c.hz, c.slope)), c.frame) << c.x;
        // The first byte of the filter's record is left out of the list on purpose, so the check
        // fails if the store touches it.
        EXPECT_EQ(Stray(before, image, {{c.at + 1, c.code}, {c.at + 2, c.slope}}), "") << c.x;
        EXPECT_EQ(rec.CrossoverFreq.at(static_cast<std::size_t>(c.x)), c.hz);
        EXPECT_EQ(rec.CrossoverSlope.at(static_cast<std::size_t>(c.x)), c.slope);
    }
}

// Muting takes two steps in a fixed order. StoreMute updates DevRec and yields the channel's own
// request; StoreMuteMask then builds the mask from DevRec, so calling it first would send the old
// state.
TEST(BlockRequests, MuteSendsTheChannelAndThenTheMaskOfDevRec) {
    DevRec rec;
    DevImage image = Patterned();
    DevImage before = image;
    EXPECT_EQ(Frame(CmdMute, StoreMute(rec, 4, true)), "F0 C3 05 09 04 00 00 00 00 00 00 01 F7");  // Out 3
    EXPECT_EQ(Stray(before, image, {}), "");  // the channel's request stores nothing in the image
    EXPECT_EQ(Frame(CmdWriteRegister, StoreMuteMask(image, rec)), "F0 C3 05 11 00 12 00 00 10 00 00 00 F7");
    // Channel n is bit n of the mask, so channel 4 gives 0x10. The mask is kept in two places, the
    // register mirror and parameter byte 71, and both must change together.
    EXPECT_EQ(Stray(before, image, {{kMuteMaskByte, 0x10}, {71, 0x10}}), "");

    // Sets all eight bits; the requests themselves are dropped here, since only the resulting mask
    // FF matters.
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) StoreMute(rec, ch, true);
    EXPECT_EQ(Frame(CmdWriteRegister, StoreMuteMask(image, rec)), "F0 C3 05 11 00 12 00 00 FF 00 00 00 F7");
    EXPECT_EQ(Frame(CmdMute, StoreMute(rec, 0, false)), "F0 C3 05 09 00 00 00 00 00 00 00 00 F7");
    // Taken again after the FF mask was stored, so the comparison below covers the last store
    // alone. Channel 0 is open again by then, which clears bit 0 and leaves FE.
    before = image;
    EXPECT_EQ(Frame(CmdWriteRegister, StoreMuteMask(image, rec)), "F0 C3 05 11 00 12 00 00 FE 00 00 00 F7");
    EXPECT_EQ(Stray(before, image, {{kMuteMaskByte, 0xFE}, {71, 0xFE}}), "");
    EXPECT_FALSE(rec.Mute[0]);
    EXPECT_TRUE(rec.Mute[7]);
}

TEST(BlockRequests, PhaseStoresTheChannelsPhaseByte) {
    struct Case {
        ChannelIndex ch;
        bool inverted;
        const char* frame;
        int at;
    };
    // clang-format off
    const Case cases[] = {
        {5, true, "F0 C3 05 03 05 00 00 00 00 00 00 01 F7", 326},   // Out 4
        {0, false, "F0 C3 05 03 00 00 00 00 00 00 00 00 F7", 65},   // In A
        {1, true, "F0 C3 05 03 01 00 00 00 00 00 00 01 F7", 137},   // In B
        {7, false, "F0 C3 05 03 07 00 00 00 00 00 00 00 F7", 422},  // Out 6
    };
    // clang-format on
    for (const Case& c : cases) {
        DevRec rec;
        // Starts with the opposite state in every channel. Without this, the cases that store
        // false could pass on a record that was false from the start.
        rec.Phase.fill(!c.inverted);
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdPhase, StorePhase(rec, image, c.ch, c.inverted)), c.frame) << c.ch;
        EXPECT_EQ(Stray(before, image, {{c.at, c.inverted ? 1 : 0}}), "") << c.ch;
        EXPECT_EQ(rec.Phase.at(static_cast<std::size_t>(c.ch)), c.inverted);
    }
}

// Outputs are counted from 0 here, but the frame names channels, where two inputs come first:
// output 5 is sent as 07. The source byte follows the gain byte of its output, for Out 1 at 185
// after 184.
TEST(BlockRequests, RoutingStoresTheSourceOfItsOutput) {
    struct Case {
        OutputIndex o;
        int src;
        const char* frame;
        int at;
    };
    // clang-format off
    const Case cases[] = {
        {5, 2, "F0 C3 05 08 07 00 00 00 00 00 00 02 F7", 425},  // Out 6 from In A+B
        {0, 1, "F0 C3 05 08 02 00 00 00 00 00 00 01 F7", 185},  // Out 1 from In B
        {3, 0, "F0 C3 05 08 05 00 00 00 00 00 00 00 F7", 329},  // Out 4 from In A
    };
    // clang-format on
    for (const Case& c : cases) {
        DevRec rec;
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdRouting, StoreRouting(rec, image, c.o, c.src)), c.frame) << c.o;
        EXPECT_EQ(Stray(before, image, {{c.at, c.src}}), "") << c.o;
        EXPECT_EQ(rec.Routing.at(static_cast<std::size_t>(c.o)), c.src);
    }
}

// The coarse value fills two bytes, high byte first: 2500 is 9 * 256 + 196, hence 09 C4. The cases
// 255 and 256 stand on either side of the carry into the high byte, where swapped bytes or a lost
// high byte would show.
TEST(BlockRequests, DelayStoresCoarseBigEndianAndFine) {
    struct Case {
        ChannelIndex ch;
        int coarse, fine;
        const char* frame;
        int at;
        int high, low;
    };
    // clang-format off
    const Case cases[] = {
        {1, 2500, 47, "F0 C3 05 02 01 00 00 00 00 09 C4 2F F7", 74, 0x09, 0xC4},   // In B at the most
        {0, 0, 0, "F0 C3 05 02 00 00 00 00 00 00 00 00 F7", 2, 0, 0},
        {7, 256, 1, "F0 C3 05 02 07 00 00 00 00 01 00 01 F7", 415, 0x01, 0x00},    // Out 6
        {2, 255, 46, "F0 C3 05 02 02 00 00 00 00 00 FF 2E F7", 175, 0x00, 0xFF},   // Out 1
    };
    // clang-format on
    for (const Case& c : cases) {
        DevRec rec;
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdDelay, StoreDelay(rec, image, c.ch, c.coarse, c.fine)), c.frame) << c.ch;
        // Coarse and fine lie side by side in the image in the order in which the frame carries
        // them, three bytes from the record's start.
        EXPECT_EQ(Stray(before, image, {{c.at, c.high}, {c.at + 1, c.low}, {c.at + 2, c.fine}}), "") << c.ch;
        EXPECT_EQ(rec.DelayCoarse.at(static_cast<std::size_t>(c.ch)), c.coarse);
        EXPECT_EQ(rec.DelayFine.at(static_cast<std::size_t>(c.ch)), c.fine);
    }
}

// The input source changes only the image's copy of the flags byte (the device learns it from its
// own request); the delay unit writes the whole byte to the device's flags register.
TEST(BlockRequests, InputSourceAndDelayUnitsChangeOnlyTheirBitOfTheFlagsByte) {
    using Store = DataBytes (*)(DevRec&, DevImage&, bool);
    struct Case {
        const char* what;
        // Both stores have the same signature, so the table can hold either beside the command its
        // data belongs to.
        Store store;
        Command cmd;
        bool DevRec::*field;
        // The flags byte before the store. The input source owns bit 4 (0x10) and the delay unit
        // bit 6 (0x40); for example 0xB3 turned to analog gives 0xA3 and 0x20 turned to metres
        // gives 0x60.
        int flags;
        bool set;
        int want;
        const char* frame;
    };
    const Case cases[] = {
        {"digital", StoreInputSource, CmdInputSource, &DevRec::InputSource, 0x20, true, 0x30,
         "F0 C3 05 0D 00 00 00 00 00 00 00 01 F7"},
        {"digital again: the byte stays", StoreInputSource, CmdInputSource, &DevRec::InputSource, 0x30, true, 0x30,
         "F0 C3 05 0D 00 00 00 00 00 00 00 01 F7"},
        {"analog: bits 0, 1, 5, 7 stay", StoreInputSource, CmdInputSource, &DevRec::InputSource, 0xB3, false, 0xA3,
         "F0 C3 05 0D 00 00 00 00 00 00 00 00 F7"},
        {"analog again", StoreInputSource, CmdInputSource, &DevRec::InputSource, 0x20, false, 0x20,
         "F0 C3 05 0D 00 00 00 00 00 00 00 00 F7"},
        {"metres", StoreDelayUnits, CmdWriteRegister, &DevRec::DelayUnits, 0x20, true, 0x60,
         "F0 C3 05 11 00 10 00 00 60 00 00 00 F7"},
        {"time", StoreDelayUnits, CmdWriteRegister, &DevRec::DelayUnits, 0x60, false, 0x20,
         "F0 C3 05 11 00 10 00 00 20 00 00 00 F7"},
        {"metres: the lock bit stays", StoreDelayUnits, CmdWriteRegister, &DevRec::DelayUnits, 0xA0, true, 0xE0,
         "F0 C3 05 11 00 10 00 00 E0 00 00 00 F7"},
        {"time: the lock bit stays", StoreDelayUnits, CmdWriteRegister, &DevRec::DelayUnits, 0xE0, false, 0xA0,
         "F0 C3 05 11 00 10 00 00 A0 00 00 00 F7"},
        {"metres again: written again", StoreDelayUnits, CmdWriteRegister, &DevRec::DelayUnits, 0x60, true, 0x60,
         "F0 C3 05 11 00 10 00 00 60 00 00 00 F7"},
    };
    for (const Case& c : cases) {
        DevRec rec;
        // DevRec starts with the opposite choice, so the last check proves a write even where the
        // flags byte already has its final value.
        rec.*c.field = !c.set;
        DevImage image = Patterned();
        // Set before the copy, so `before` holds the case's flags and not the pattern value.
        image.Bytes.at(kFlagsByte) = static_cast<std::uint8_t>(c.flags);
        const DevImage before = image;
        EXPECT_EQ(Frame(c.cmd, c.store(rec, image, c.set)), c.frame) << c.what;
        EXPECT_EQ(Stray(before, image, {{kFlagsByte, c.want}}), "") << c.what;
        EXPECT_EQ(rec.*c.field, c.set) << c.what;
    }
}

// When the free places cannot be split evenly, the extra blank goes to the left: "ABC" leaves
// three, two in front and one behind. An empty name becomes six blanks and a longer one is cut
// after its sixth character. StoreOutputName takes no DevRec, so the image is what holds the name.
TEST(BlockRequests, AnOutputNameIsStoredAndSentCentredInSix) {
    struct Case {
        OutputIndex o;
        // The literal with \xFC is written in two parts because "d" is itself a hex digit and
        // would otherwise be read as part of the escape.
        const char* name;  // single-byte text
        const char* frame;
        int at;
        const char* stored;
    };
    // clang-format off
    const Case cases[] = {
        {1, "ABC", "F0 C3 05 0E 03 00 20 20 41 42 43 20 F7", 234, "  ABC "},
        {0, "", "F0 C3 05 0E 02 00 20 20 20 20 20 20 F7", 186, "      "},
        {2, "X", "F0 C3 05 0E 04 00 20 20 20 58 20 20 F7", 282, "   X  "},
        {5, "SEVENCH", "F0 C3 05 0E 07 00 53 45 56 45 4E 43 F7", 426, "SEVENC"},  // the last device bytes
        {3, "S\xFC" "d", "F0 C3 05 0E 05 00 20 20 53 FC 64 20 F7", 330, "  S\xFC" "d "},
    };
    // clang-format on
    for (const Case& c : cases) {
        DevImage image = Patterned();
        const DevImage before = image;
        EXPECT_EQ(Frame(CmdChannelName, StoreOutputName(image, c.o, c.name)), c.frame) << c.name;
        // Goes through unsigned char because plain char may be signed; \xFC then gives 252 and not
        // -4.
        const auto byte = [&](int j) { return static_cast<int>(static_cast<unsigned char>(c.stored[j])); };
        EXPECT_EQ(Stray(before, image,
                        {{c.at, byte(0)},
                         {c.at + 1, byte(1)},
                         {c.at + 2, byte(2)},
                         {c.at + 3, byte(3)},
                         {c.at + 4, byte(4)},
                         {c.at + 5, byte(5)}}),
                  "")
            << c.name;
    }
}

// An index outside its family is refused before anything is stored, so no record of another
// channel (or the inputs' gate records behind AddrName 0 and 1) is touched.
TEST(BlockRequests, AnIndexOutsideItsFamilyStoresNothing) {
    DevRec rec;
    DevImage image = Patterned();
    const DevImage before = image;
    // The bad indices are those just past an end: 8 for channels, 12 for crossovers, 6 for
    // outputs, and -1 below. One image and one DevRec serve all calls, so a single comparison at
    // the end covers them.
    EXPECT_THROW(StoreGain(rec, image, 8, 0, 60), std::out_of_range);
    EXPECT_THROW(StoreDynThreshold(rec, image, -1, 0), std::out_of_range);
    EXPECT_THROW(StoreCrossover(rec, image, 12, 1000, 0), std::out_of_range);
    EXPECT_THROW(StoreMute(rec, 8, true), std::out_of_range);
    EXPECT_THROW(StorePhase(rec, image, 8, true), std::out_of_range);
    EXPECT_THROW(StoreRouting(rec, image, 6, 0), std::out_of_range);
    EXPECT_THROW(StoreDelay(rec, image, 8, 1, 1), std::out_of_range);
    // Output -1 would be channel 1 once the two inputs are added, which is a real channel, so the
    // check has to be made on the output index itself.
    EXPECT_THROW(StoreOutputName(image, -1, "In"), std::out_of_range);
    EXPECT_THROW(StoreOutputName(image, 6, "Out7"), std::out_of_range);
    EXPECT_EQ(Stray(before, image, {}), "");
    // StoreMute does not touch the image, so its refusal can only be seen here, where no channel
    // may have become muted.
    EXPECT_EQ(rec.Mute, (std::array<bool, kChannelCount>{}));
}

}  // namespace
}  // namespace orvix
