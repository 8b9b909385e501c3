// Speakers.cfg: records at 128-byte steps of which 22 bytes are read, files cut short, missing or
// unreadable, and listed records whose Id names no device.
#include <vector>

#include <gtest/gtest.h>

#include "core/link/speakers_file.h"

#include "sim/speakers_file_writer.h"
#include "startup/temp_folder.h"

namespace orvix {
namespace {

using test::Bytes;
using SpeakersFileTest = test::TempFolderTest;

// Listed means Present is not 0; the reserved words are left at 0.
SpeakerRecord Listed(std::int16_t id) { return SpeakerRecord{id, {}, 1}; }

void PutWord(Bytes& b, std::size_t at, std::uint16_t v) {
    // Stored low byte first. at() throws on an offset past the end, so a wrong one fails the test
    // instead of damaging memory.
    b.at(at) = static_cast<std::uint8_t>(v & 0xFF);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

TEST_F(SpeakersFileTest, MissingFileListsNothingAndIsCreatedEmpty) {
    const SpeakersFileRead read = ReadSpeakersCfg(Dir());
    EXPECT_EQ(read.result, SpeakersFileResult::Ok);
    // Each of the 33 records reads as not present, which is how an empty list looks, since the
    // array has a fixed size.
    for (const SpeakerRecord& r : read.SpkRec) EXPECT_EQ(r.Present, 0);
    ASSERT_TRUE(std::filesystem::exists(Dir() / "Speakers.cfg"));
    EXPECT_EQ(std::filesystem::file_size(Dir() / "Speakers.cfg"), 0u);
}

TEST_F(SpeakersFileTest, ReadsTheFirst22BytesOfEachRecord) {
    Bytes file(33 * 128, 0xEE);  // bytes 22..127 of every record are never read
    for (std::size_t k = 0; k < 33; ++k) {
        const std::size_t base = 128 * k;
        // The Id is at offset 0, nine reserved words fill 2 to 19 and Present is at 20. Record 9
        // gets 0xFFFF, to be read as the signed value -1.
        PutWord(file, base, static_cast<std::uint16_t>(k == 9 ? 0xFFFF : k));
        for (std::size_t w = 0; w < 9; ++w) PutWord(file, base + 2 + 2 * w, static_cast<std::uint16_t>(100 * k + w));
        PutWord(file, base + 20, k == 2 || k == 9 ? 1 : 0);
    }
    Put("Speakers.cfg", file);

    const SpeakersFileRead read = ReadSpeakersCfg(Dir());
    ASSERT_EQ(read.result, SpeakersFileResult::Ok);
    EXPECT_EQ(read.SpkRec[2].Id, 2);
    EXPECT_EQ(read.SpkRec[2].Present, 1);
    EXPECT_EQ(read.SpkRec[9].Id, -1);
    EXPECT_EQ(read.SpkRec[9].Present, 1);
    EXPECT_EQ(read.SpkRec[32].Id, 32);
    EXPECT_EQ(read.SpkRec[32].Present, 0);
    // The last word of the last record, 100 * 32 + 8, which is right only if both the 128-byte
    // step and the word offset are.
    EXPECT_EQ(read.SpkRec[32].Reserved[8], 3208);
    EXPECT_EQ(read.SpkRec[1].Reserved[0], 100);

    // The writer lays out the same 22 bytes and zeros the rest of each record.
    ASSERT_TRUE(WriteSpeakersCfg(Dir(), read.SpkRec));
    // The filler 0xEE is not carried over by a rewrite, so the expected file has zeros there.
    for (std::size_t k = 0; k < 33; ++k)
        for (std::size_t i = 22; i < 128; ++i) file[128 * k + i] = 0;
    EXPECT_EQ(Get("Speakers.cfg"), file);
}

TEST_F(SpeakersFileTest, ATruncatedFileReadsZerosPastItsEnd) {
    SpeakerRecord last = Listed(3);
    last.Reserved[8] = 0x1234;
    // Both bytes are set, so losing the high one to the cut changes the value from 0x0101 to
    // 0x0001. Reserved[8] lies just before the cut and has to survive whole.
    last.Present = 0x0101;
    ASSERT_TRUE(WriteSpeakersCfg(Dir(), std::vector{Listed(0), Listed(1), Listed(2), last, Listed(4)}));
    // Cut inside record 3, after the low byte of its Present word.
    std::filesystem::resize_file(Dir() / "Speakers.cfg", 3 * 128 + 21);

    const SpeakersFileRead read = ReadSpeakersCfg(Dir());
    ASSERT_EQ(read.result, SpeakersFileResult::Ok);
    EXPECT_EQ(read.SpkRec[2].Present, 1);
    EXPECT_EQ(read.SpkRec[3].Id, 3);
    EXPECT_EQ(read.SpkRec[3].Reserved[8], 0x1234);
    EXPECT_EQ(read.SpkRec[3].Present, 0x0001);
    // Record 4 was listed in the file before the cut, so its zeros come from the missing bytes and
    // not from what was written.
    for (std::size_t k = 4; k < 33; ++k) {
        EXPECT_EQ(read.SpkRec[k].Id, 0) << k;
        EXPECT_EQ(read.SpkRec[k].Present, 0) << k;
    }
}

TEST_F(SpeakersFileTest, ListedRecordsWithIdsOutsideTheBusAreTold) {
    // clang-format off
    const struct { std::int16_t id; std::int16_t present; bool bad; } cases[] = {
        {0, 1, false}, {32, 1, false}, {5, -1, false}, {33, 1, true},
        {-1, 1, true}, {40, -3, true}, {99, 0, false}, {-7, 0, false},
    };
    // clang-format on
    std::vector<SpeakerRecord> records;
    for (const auto& c : cases) records.push_back(SpeakerRecord{c.id, {}, c.present});
    ASSERT_TRUE(WriteSpeakersCfg(Dir(), records));

    const SpeakersFileRead read = ReadSpeakersCfg(Dir());
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(ListsBadId(read.SpkRec.at(k)), cases[k].bad) << cases[k].id << "/" << cases[k].present;
}

TEST_F(SpeakersFileTest, AFileThatCannotBeReadIsToldApart) {
    // Two causes give the same result: a folder that cannot hold the file, and a directory that
    // has the file's name.
    EXPECT_EQ(ReadSpeakersCfg(Unwritable()).result, SpeakersFileResult::CannotRead);
    std::filesystem::create_directory(Dir() / "Speakers.cfg");
    const SpeakersFileRead read = ReadSpeakersCfg(Dir());
    EXPECT_EQ(read.result, SpeakersFileResult::CannotRead);
    // The records are still zeros after a failure, so only the result tells this case from an
    // empty list.
    for (const SpeakerRecord& r : read.SpkRec) EXPECT_EQ(r.Present, 0);
}

TEST_F(SpeakersFileTest, WriterRefusesMoreRecordsThanTheFileHolds) {
    // One more than the 33 records of the file. The writer returns false here instead of dropping
    // the last one.
    EXPECT_FALSE(WriteSpeakersCfg(Dir(), std::vector<SpeakerRecord>(34, Listed(1))));
    EXPECT_FALSE(WriteSpeakersCfg(Unwritable(), std::vector{Listed(1)}));
}

}  // namespace
}  // namespace orvix
