// TenDev.cfg and init.cfg: exact layout, files missing, short or longer than the record, values
// no combo item offers, and folders where nothing can be written.
#include <gtest/gtest.h>

#include "core/startup/config_files.h"

#include "startup/temp_folder.h"

namespace orvix {
namespace {

using test::Bytes;
using ConfigFilesTest = test::TempFolderTest;

// Takes the first block by value and appends to that copy, so a record passed in keeps its bytes
// and can be used again to build the expected file.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- TenDev.cfg ----

TEST_F(ConfigFilesTest, MissingTenDevReadsZerosAndIsCreatedEmpty) {
    // The read itself creates the missing file, so the checks on the disk have to come after it.
    const TenDevRead read = ReadTenDevCfg(Dir());
    EXPECT_EQ(read.result, CfgResult::Ok);
    EXPECT_EQ(read.DevIdList, DevIdListArray{});
    ASSERT_TRUE(std::filesystem::exists(Dir() / "TenDev.cfg"));
    EXPECT_EQ(std::filesystem::file_size(Dir() / "TenDev.cfg"), 0u);
}

// Words are signed and low byte first, so FF FF reads as -1. The missing high byte of entry 2
// counts as zero, which gives 0x21, and entries 3 to 32 stay zero.
TEST_F(ConfigFilesTest, TenDevReadsSignedWordsAndZerosPastTheEnd) {
    // Entry 0 = 7, entry 1 = -1, entry 2 has only its low byte.
    Put("TenDev.cfg", {7, 0, 0xFF, 0xFF, 0x21});
    const TenDevRead read = ReadTenDevCfg(Dir());
    EXPECT_EQ(read.result, CfgResult::Ok);
    DevIdListArray expected{};
    expected[0] = 7;
    expected[1] = -1;
    expected[2] = 0x21;
    EXPECT_EQ(read.DevIdList, expected);
}

TEST_F(ConfigFilesTest, TenDevRewriteKeepsTheTailOfALongerFile) {
    // 33 entries of two bytes each make 66 bytes.
    Bytes record(66);
    // Multiplying by the odd 7 gives each of the 66 bytes a different value, so a shifted or
    // swapped byte shows up in the comparison.
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const Bytes tail{0xDE, 0xAD, 0x00, 0xBE, 0xEF};
    Put("TenDev.cfg", Concat(record, tail));

    TenDevRead read = ReadTenDevCfg(Dir());
    // The last entry lies in bytes 64 and 65: 0xC1 and 0xC8 form 0xC8C1, which is -14143 as a
    // signed word.
    EXPECT_EQ(read.DevIdList[32], static_cast<std::int16_t>(record[64] | record[65] << 8));
    read.DevIdList[0] = 0x0203;
    // Entry 19 starts at byte 38, and -2 is 0xFFFE, stored as FE FF.
    read.DevIdList[19] = -2;
    ASSERT_EQ(WriteTenDevCfg(Dir(), read.DevIdList), CfgResult::Ok);

    Bytes expected = Concat(record, tail);
    expected[0] = 0x03;
    expected[1] = 0x02;
    expected[38] = 0xFE;
    expected[39] = 0xFF;
    EXPECT_EQ(Get("TenDev.cfg"), expected);  // entries 20..32 and the tail unchanged
}

// The three old bytes end in the middle of entry 1. The write replaces them and extends the file
// to the full 66 bytes, so no 9 survives.
TEST_F(ConfigFilesTest, TenDevWriteGrowsAShortFileToTheRecord) {
    Put("TenDev.cfg", {9, 9, 9});
    DevIdListArray ids{};
    ids.fill(1);
    ASSERT_EQ(WriteTenDevCfg(Dir(), ids), CfgResult::Ok);
    Bytes expected;
    for (int i = 0; i < 33; ++i) expected.insert(expected.end(), {1, 0});
    EXPECT_EQ(Get("TenDev.cfg"), expected);
}

// Items run from 0 to 32. A stored value outside that range falls back to item 1, while 0 keeps
// its own item here.
TEST(ListIdItem, OnlyStoredIdsThatHaveAnItemSelectIt) {
    const struct {
        std::int16_t stored;
        int item;
    } cases[] = {
        {0, 0}, {1, 1}, {17, 17}, {32, 32}, {33, 1}, {-1, 1}, {-32768, 1}, {32767, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ListIdItem(c.stored), c.item) << c.stored;
}

// ---- init.cfg ----

TEST_F(ConfigFilesTest, FirstStartCreatesInitCfgOfTenBytes) {
    const InitCfgRead read = ReadInitCfg(Dir());
    EXPECT_EQ(read.result, CfgResult::Ok);
    EXPECT_EQ(read.InitCfg.CommPort, 0);
    EXPECT_TRUE(read.InitCfg.Text.empty());
    EXPECT_EQ(read.InitCfg.Extra, (std::array<std::uint8_t, 6>{}));
    EXPECT_EQ(std::filesystem::file_size(Dir() / "init.cfg"), 0u);

    // An empty text still leaves two bytes of port, two of length and six of Extra: ten bytes in
    // all.
    ASSERT_EQ(WriteInitCfg(Dir(), read.InitCfg), CfgResult::Ok);
    EXPECT_EQ(Get("init.cfg"), Bytes(10, 0));
}

// The layout is a port word, a text length word, the text, then six Extra bytes. Whatever the file
// is too short to hold reads as zero or empty, and the result is still Ok.
TEST_F(ConfigFilesTest, InitCfgReadsItsLayoutFromFilesOfAnyLength) {
    using Extra = std::array<std::uint8_t, 6>;
    const struct {
        const char* what;
        Bytes file;
        std::int16_t port;
        // The whole-record case passes an explicit length of 3, because the zero byte inside the
        // text would otherwise end the string after "a".
        std::string text;
        Extra extra;
        // clang-format off
    } cases[] = {
        {"half a port", {3}, 3, "", {}},
        {"port only", {12, 0}, 12, "", {}},
        {"whole record", {5, 0, 3, 0, 'a', 0x00, 0xE9, 1, 2, 3, 4, 5, 6}, 5, std::string("a\0\xE9", 3),
         {1, 2, 3, 4, 5, 6}},
        {"extra cut short", {5, 0, 1, 0, 'a', 7, 8}, 5, "a", {7, 8, 0, 0, 0, 0}},
        {"port no item offers", {33, 0, 0, 0}, 33, "", {}},
        {"negative port", {0xFF, 0xFF}, -1, "", {}},
        {"length beyond the file", {2, 0, 10, 0, 'x', 'y'}, 2, "xy", {}},
        {"largest length", {2, 0, 0xFF, 0xFF, 'x'}, 2, "x", {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Put("init.cfg", c.file);
        const InitCfgRead read = ReadInitCfg(Dir());
        EXPECT_EQ(read.result, CfgResult::Ok) << c.what;
        // The port comes back as stored, even 33 or -1; choosing an item for it is left to
        // CommPortItem.
        EXPECT_EQ(read.InitCfg.CommPort, c.port) << c.what;
        EXPECT_EQ(read.InitCfg.Text, c.text) << c.what;
        EXPECT_EQ(read.InitCfg.Extra, c.extra) << c.what;
    }
}

TEST_F(ConfigFilesTest, InitCfgRewriteKeepsTextExtraAndTailByteForByte) {
    const Bytes record{4, 0, 3, 0, 'N', 0x00, 0xFF, 9, 8, 7, 6, 5, 4};
    const Bytes tail{0xAA, 0xBB, 0xCC};
    Put("init.cfg", Concat(record, tail));

    InitCfgRead read = ReadInitCfg(Dir());
    // The two bytes of 0x0107 differ, so a wrong byte order would be noticed: 07 must come first.
    read.InitCfg.CommPort = 0x0107;
    ASSERT_EQ(WriteInitCfg(Dir(), read.InitCfg), CfgResult::Ok);

    Bytes expected = Concat(record, tail);
    expected[0] = 0x07;
    expected[1] = 0x01;
    EXPECT_EQ(Get("init.cfg"), expected);
}

// A stated length of 65535 with three bytes present yields "xyz". Writing that back gives 2 + 2 +
// 3 + 6 = 13 bytes.
TEST_F(ConfigFilesTest, InitCfgLengthBeyondTheFileKeepsTheTextItHas) {
    Put("init.cfg", {1, 0, 0xFF, 0xFF, 'x', 'y', 'z'});
    const InitCfgRead read = ReadInitCfg(Dir());
    ASSERT_EQ(WriteInitCfg(Dir(), read.InitCfg), CfgResult::Ok);
    // The stored length now matches the text; no byte of the file is lost.
    EXPECT_EQ(Get("init.cfg"), (Bytes{1, 0, 3, 0, 'x', 'y', 'z', 0, 0, 0, 0, 0, 0}));
}

// The fallback is item 0, unlike ListIdItem, which falls back to 1.
TEST(CommPortItem, PortsWithoutAnItemShowNone) {
    const struct {
        std::int16_t stored;
        int item;
    } cases[] = {
        {0, 0}, {1, 1}, {32, 32}, {33, 0}, {-1, 0}, {-32768, 0}, {32767, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CommPortItem(c.stored), c.item) << c.stored;
}

// ---- both files ----

TEST_F(ConfigFilesTest, AFolderThatCannotHoldFilesFailsWithoutThrowing) {
    const auto app = Unwritable();

    // A failed read still returns a zeroed list, so the caller can go on with it.
    const TenDevRead ids = ReadTenDevCfg(app);
    EXPECT_EQ(ids.result, CfgResult::Failed);
    EXPECT_EQ(ids.DevIdList, DevIdListArray{});
    EXPECT_EQ(WriteTenDevCfg(app, ids.DevIdList), CfgResult::Failed);

    const InitCfgRead init = ReadInitCfg(app);
    EXPECT_EQ(init.result, CfgResult::Failed);
    EXPECT_EQ(init.InitCfg.CommPort, 0);
    EXPECT_EQ(WriteInitCfg(app, init.InitCfg), CfgResult::Failed);
}

TEST_F(ConfigFilesTest, AFolderInPlaceOfTheFileFails) {
    // The name exists but is a directory, so neither reading nor writing can open it as a file.
    std::filesystem::create_directory(Dir() / "init.cfg");
    EXPECT_EQ(ReadInitCfg(Dir()).result, CfgResult::Failed);
    EXPECT_EQ(WriteInitCfg(Dir(), InitCfgRecord{}), CfgResult::Failed);
}

}  // namespace
}  // namespace orvix
