// The bus scan on the simulated bus: which IDs are probed in which order, what the device list
// records of the answers, and the progress captions shown before each probe.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/link/bus_scan.h"

#include "link/link_rig.h"

namespace orvix {
namespace {

// Records the label's life and, with each caption, how many frames were on the line by then.
struct RecordingProgress : ScanProgress {
    void SetVisible(bool v) override { visible.push_back(v); }
    void SetText(const std::string& t) override {
        texts.push_back(t);
        // With no bus attached the count is recorded as 0, so a test that does not look at frame
        // order can leave the pointer null.
        framesBefore.push_back(bus ? static_cast<int>(bus->FrameLog().size()) : 0);
    }
    std::string DecimalSeparator() const override { return separator; }

    const sim::SimBus* bus = nullptr;
    std::string separator = ".";
    std::vector<bool> visible;
    std::vector<std::string> texts;
    std::vector<int> framesBefore;
};

// Checks the command byte of each frame while collecting. The expectation is non-fatal, so a frame
// with another command is reported and its ID still lands in the list.
std::vector<int> ProbedIds(const std::vector<RequestFrame>& frames) {
    std::vector<int> ids;
    for (const RequestFrame& f : frames) {
        EXPECT_EQ(f[frame::kCmd], CmdProbe);
        ids.push_back(f[frame::kId]);
    }
    return ids;
}

// LastFound is the index of the last valid row, not a count: 1 gives two IDs, and -1 gives an
// empty range. Rows beyond it are left out.
std::vector<int> Found(const DeviceListState& d) {
    return std::vector<int>(d.FoundId.begin(), d.FoundId.begin() + (d.LastFound + 1));
}

class BusScanTest : public ::testing::Test {
protected:
    // The pointer is set in the body because rig and progress are both constructed by then.
    BusScanTest() { progress.bus = &rig.bus; }

    // Overwrites only as many entries of DevIdList as are given, leaving the rest, and must not be
    // given more than the array holds.
    void UseList(bool list10, bool list20, const std::vector<std::int16_t>& ids) {
        rig.app.state.select.UseIdList10 = list10;
        rig.app.state.select.UseIdList20 = list20;
        std::copy(ids.begin(), ids.end(), rig.app.state.select.DevIdList.begin());
    }

    test::LinkRig rig;
    RecordingProgress progress;
    // Bound to the rig's state, so it has to be declared after rig.
    DeviceListState& devices = rig.app.state.devices;
};

// The tenth is cut, not rounded: 2 of 32 is 6.25 and gives 6.2, 31 of 32 is 96.875 and gives 96.8.
// A whole number such as 16 of 32 is written without a separator.
TEST(ScanProgressText, CutsToTheTenthBelowAndWritesItShortest) {
    struct Case {
        int k, n;
        const char* separator;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, 32, ".", "0 %"},     {1, 32, ".", "3.1 %"},   {2, 32, ".", "6.2 %"},
        {16, 32, ".", "50 %"},   {31, 32, ".", "96.8 %"}, {32, 32, ".", "100 %"},
        {1, 9, ".", "11.1 %"},   {8, 9, ".", "88.8 %"},   {2, 19, ".", "10.5 %"},
        {18, 19, ".", "94.7 %"}, {1, 32, ",", "3,1 %"},   {16, 32, ",", "50 %"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ScanProgressText(c.k, c.n, c.separator), c.text) << c.k << "/" << c.n;
}

TEST_F(BusScanTest, FullScanProbesEveryIdAndListsThoseThatAnswer) {
    rig.bus.AddDevice(0);
    rig.bus.AddDevice(7);
    // A stale record with the wrong ID and no presence mark, so that both writes of the scan show,
    // while the reserved bytes show what it must leave alone.
    devices.SpkRec[7] = SpeakerRecord{99, {1, 2, 3}, 0};

    EXPECT_TRUE(ScanBus(rig.app, progress));

    // Without a list the scan runs upwards over the whole ID range, 0 included.
    std::vector<int> all(kDevCount);
    for (int k = 0; k < kDevCount; ++k) all[static_cast<std::size_t>(k)] = k;
    EXPECT_EQ(ProbedIds(rig.Frames()), all);
    EXPECT_EQ(Found(devices), (std::vector<int>{0, 7}));
    EXPECT_EQ(devices.SpkRec[7].Id, 7);
    EXPECT_EQ(devices.SpkRec[7].Present, 1);
    EXPECT_EQ(devices.SpkRec[7].Reserved[2], 3);  // a probe sets only Id and Present
    EXPECT_EQ(devices.SpkRec[8].Present, 0);
    EXPECT_EQ(progress.visible, (std::vector<bool>{true, false}));
}

// Each caption is set before its own probe; the figures follow the list kind's divisor.
TEST_F(BusScanTest, ProgressCaptionPrecedesEachProbe) {
    struct Case {
        bool list10, list20;
        std::vector<std::string> texts;
    };
    // Twenty IDs serve all cases; with the 10-entry list only the first ten are probed.
    const std::vector<std::int16_t> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // clang-format off
    const Case cases[] = {
        {true, false,
         {"0 %", "11.1 %", "22.2 %", "33.3 %", "44.4 %", "55.5 %", "66.6 %", "77.7 %", "88.8 %", "100 %"}},
        {true, true,  // the 10-entry list wins
         {"0 %", "11.1 %", "22.2 %", "33.3 %", "44.4 %", "55.5 %", "66.6 %", "77.7 %", "88.8 %", "100 %"}},
        {false, true,
         {"0 %", "5.2 %", "10.5 %", "15.7 %", "21 %", "26.3 %", "31.5 %", "36.8 %", "42.1 %", "47.3 %",
          "52.6 %", "57.8 %", "63.1 %", "68.4 %", "73.6 %", "78.9 %", "84.2 %", "89.4 %", "94.7 %", "100 %"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new rig for each case starts with an empty frame log, which the frame counts below
        // rely on.
        test::LinkRig fresh;
        RecordingProgress p;
        p.bus = &fresh.bus;
        fresh.app.state.select.UseIdList10 = c.list10;
        fresh.app.state.select.UseIdList20 = c.list20;
        std::copy(ids.begin(), ids.end(), fresh.app.state.select.DevIdList.begin());
        ScanBus(fresh.app, p);
        EXPECT_EQ(p.texts, c.texts);
        // Caption k must see exactly k frames on the line: 0 before the first probe, 1 before the
        // second. This holds only because a silent ID is probed once and not repeated.
        std::vector<int> order(c.texts.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        EXPECT_EQ(p.framesBefore, order);
    }

    ScanBus(rig.app, progress);  // full scan
    // 33 IDs are probed but the divisor is 32, one less than the count, so the first caption is 0
    // % and the last reaches 100 %. The lists work alike: ten entries divide by 9, twenty by 19.
    ASSERT_EQ(progress.texts.size(), 33u);
    EXPECT_EQ(progress.texts[0], "0 %");
    EXPECT_EQ(progress.texts[1], "3.1 %");
    EXPECT_EQ(progress.texts[2], "6.2 %");
    EXPECT_EQ(progress.texts[31], "96.8 %");
    EXPECT_EQ(progress.texts[32], "100 %");
}

TEST_F(BusScanTest, UsersDecimalSeparatorIsUsed) {
    progress.separator = ",";
    ScanBus(rig.app, progress);
    ASSERT_EQ(progress.texts.size(), 33u);
    EXPECT_EQ(progress.texts[1], "3,1 %");
    // 16 of 32 is whole, so even a changed separator does not appear.
    EXPECT_EQ(progress.texts[16], "50 %");
}

TEST_F(BusScanTest, ListOrderDecidesTheRowsAndUnlistedIdsKeepTheirRecords) {
    rig.bus.AddDevice(3);
    rig.bus.AddDevice(5);
    rig.bus.AddDevice(20);  // answers, but is not in the list
    // Deliberately odd contents: if the scan touched this unlisted record, its ID would become 20
    // or its presence mark would be cleared.
    devices.SpkRec[20] = SpeakerRecord{77, {4}, 1};
    devices.SpkRec[9] = SpeakerRecord{9, {}, 1};
    UseList(true, false, {5, 3, 9, 11, 12, 13, 14, 15, 16, 17});

    EXPECT_TRUE(ScanBus(rig.app, progress));

    EXPECT_EQ(ProbedIds(rig.Frames()), (std::vector<int>{5, 3, 9, 11, 12, 13, 14, 15, 16, 17}));
    // The rows follow the list, so 5 comes before 3 although it is the higher ID.
    EXPECT_EQ(Found(devices), (std::vector<int>{5, 3}));
    EXPECT_EQ(devices.SpkRec[9].Present, 0);  // probed and silent
    EXPECT_EQ(devices.SpkRec[20].Id, 77);
    EXPECT_EQ(devices.SpkRec[20].Present, 1);
    EXPECT_EQ(devices.SpkRec[20].Reserved[0], 4);
    // Answering a probe does not take away the offline mark: 5 and 3 are in the found list and
    // still count as offline after the scan.
    for (bool offline : devices.DevOffline) EXPECT_TRUE(offline);
}

TEST_F(BusScanTest, NoAnswerGivesFalseAndEveryDeviceOffline) {
    // Leftovers of an earlier scan, each the opposite of what a silent bus must leave behind.
    devices.LastFound = 4;
    devices.DevOffline.fill(false);
    devices.SpkRec[12].Present = 1;

    EXPECT_FALSE(ScanBus(rig.app, progress));

    EXPECT_EQ(devices.LastFound, -1);
    for (bool offline : devices.DevOffline) EXPECT_TRUE(offline);
    EXPECT_EQ(devices.SpkRec[12].Present, 0);
    EXPECT_EQ(rig.Frames().size(), 33u);
    EXPECT_EQ(progress.visible, (std::vector<bool>{true, false}));
}

// An ID no device can have stops the scan before it reaches the line, whatever was found so far;
// the label keeps showing its last caption.
TEST_F(BusScanTest, IdOutsideTheBusEndsTheScanWithFalse) {
    // 33 is one past the highest ID and -1 one below the lowest. 261 is 256 + 5, which would pass
    // as ID 5 if it were cut to a byte before the range check.
    for (const std::int16_t bad : {std::int16_t{33}, std::int16_t{-1}, std::int16_t{261}}) {
        test::LinkRig fresh;
        RecordingProgress p;
        fresh.bus.AddDevice(2);
        fresh.bus.AddDevice(3);
        fresh.app.state.select.UseIdList20 = true;
        // The bad entry stands between two devices that would answer, so the result shows both
        // that the first was probed and that the third was never reached.
        const std::vector<std::int16_t> ids = {2, bad, 3};
        std::copy(ids.begin(), ids.end(), fresh.app.state.select.DevIdList.begin());

        EXPECT_FALSE(ScanBus(fresh.app, p)) << bad;

        EXPECT_EQ(ProbedIds(fresh.Frames()), std::vector<int>{2}) << bad;
        EXPECT_EQ(p.visible, std::vector<bool>{true}) << bad;
        // Entry 1 of a divisor of 19 is 5.26, cut to 5.2. The caption of the bad entry is thus
        // already set when its ID is rejected.
        EXPECT_EQ(p.texts.back(), "5.2 %") << bad;
    }
}

}  // namespace
}  // namespace orvix
