// From the splash to an open control window: the connection dialog, the scan or probe on the
// wire, the device list with the devices' names, and the window a double click opens.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/params/param_image.h"

#include "program_rig.h"
#include "support/bus_requests.h"
#include "support/running_settings.h"

namespace orvix {
namespace {

using test::Hex;

std::vector<std::string> HexLines(const test::Frames& frames) {
    std::vector<std::string> lines;
    for (const RequestFrame& f : frames) lines.push_back(test::HexLine(f));
    return lines;
}

// The frames of the name pass for one device: its 16 name registers, then its running settings.
std::vector<std::string> NamePass(int id) { return HexLines(test::Join({test::NameReads(id), {test::ImageRead(id)}})); }

// The opening of a device none of whose preset memories is used: the presence check, then its
// flags, mutes, password, slot markers and current preset name.
std::vector<std::string> Opening(int id) { return HexLines(test::Join({{test::Probe(id)}, test::SetupReads(id)})); }

// A row of the list: the 16-character name register, then the ID.
std::string Row(std::string name, int id) {
    name.resize(16, ' ');
    return name + "  ID:" + std::to_string(id);
}

struct StartCase {
    const char* what;
    QString served;  // the IDs devsim serves
    std::map<int, QString> names;
    std::function<void(FrmSelect&)> choose;
    std::vector<int> probed;  // in order
    std::vector<int> found;   // the list's rows
    std::vector<std::string> rows;
    int open;  // the row double-clicked
};

class StartUpTest : public test::ProgramRig, public ::testing::WithParamInterface<int> {};

const std::vector<StartCase>& Cases() {
    // clang-format off
    static const std::vector<StartCase> cases = {
        {"UsbOneDevice", "0", {{0, "Stage Left"}},
         [](FrmSelect& d) {
             test::Click(d.Option2[0]);  // "USB": one device, ID 0
             test::Choose(d.Combo1, 1);  // "COM 1"
         },
         {0}, {0}, {Row("Stage Left", 0)}, 0},
        {"Rs485TenEntryList", "2,5,9", {{2, "Front"}, {5, "Delay Tower 5"}},
         [](FrmSelect& d) {
             test::Click(d.Option2[1]);  // "RS485"
             test::Click(d.Option1[2]);  // "with 2 or max 10 device"
             const int ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
             for (int i = 0; i < 10; ++i) test::Choose(d.Combo3[static_cast<std::size_t>(i)], ids[i]);
             test::Choose(d.Combo1, 1);
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 5, 9},
         {Row("Front", 2), Row("Delay Tower 5", 5), Row("", 9)}, 1},
    };
    // clang-format on
    return cases;
}

TEST_P(StartUpTest, TheDialogsChoiceIsScannedListedWithNamesAndOpensAWindow) {
    const StartCase& c = Cases()[static_cast<std::size_t>(GetParam())];
    StartDevsim(c.served, c.names);
    StartProgram(c.choose);
    ExpectBoxes({});

    std::vector<std::string> expected;
    for (const int id : c.probed) expected.push_back(Hex(id, CmdProbe));
    for (const int id : c.found) {
        const auto pass = NamePass(id);
        expected.insert(expected.end(), pass.begin(), pass.end());
    }
    EXPECT_EQ(TakeFrames(), expected);
    EXPECT_EQ(ListRows(), c.rows);
    EXPECT_EQ(List()->windowTitle(), " List ID");

    const int id = c.found[static_cast<std::size_t>(c.open)];
    FrmCtrl* w = OpenFromList(c.open, id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TakeFrames(), Opening(id));
    ExpectBoxes({});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(),
              "ID:" + std::to_string(id) + " Orvix-A - Name Preset loaded from device: Factory Preset  ");
    ASSERT_EQ(w->SSTab1->count(), 11);
    const char* fixedTabs[] = {"Gains", "Delays", "Overview"};
    for (int t = 8; t < 11; ++t) EXPECT_EQ(w->SSTab1->tabText(t), fixedTabs[t - 8]);
    EXPECT_EQ(w->SSTab1->currentIndex(), 10);
    EXPECT_TRUE(List()->Label2->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Connections, StartUpTest, ::testing::Values(0, 1), [](const auto& info) {
    return std::string(Cases()[static_cast<std::size_t>(info.param)].what);
});

class EarlyOpeningTest : public test::ProgramRig {};

// With one device nothing is scanned: a double click before the list's first name pass opens
// the window from the device's running settings, read first through the port reopened for the
// block, and Save Preset to PC writes those settings. The pass that follows reads as always.
TEST_F(EarlyOpeningTest, WithOneDeviceAWindowOpenedBeforeTheNamesShowsAndSavesWhatTheDeviceRuns) {
    constexpr int kId = 6;
    const std::array<std::uint8_t, kBlockSize> running = test::RunningSettings();
    std::ofstream(Dir() / "running.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(running.data()), static_cast<std::streamsize>(running.size()));
    StartWithOneDevice(kId, "Main Hall", {"--running", Path("running.bin")}, false);
    std::filesystem::create_directory(Dir() / "preset");

    FrmCtrl* w = OpenFromList(0, kId);
    ASSERT_NE(w, nullptr);
    ExpectBoxes({});
    std::vector<std::string> expected{Hex(kId, CmdProbe)};  // the start-up's probe
    const std::vector<std::string> opening = Opening(kId);
    expected.push_back(opening.front());       // the presence check
    expected.push_back(NamePass(kId).back());  // the running settings
    expected.insert(expected.end(), opening.begin() + 1, opening.end());
    EXPECT_EQ(TakeFrames(), expected);
    const DevImage& image = program->app.state.params.DevImage[kId];
    for (int i = 0; i < kBlockSize; ++i)
        EXPECT_EQ(int(image.ParamImage(i)), int(running[static_cast<std::size_t>(i)])) << "parameter byte " << i;

    List()->Timer1_Timer();
    EXPECT_EQ(TakeFrames(), NamePass(kId));
    EXPECT_EQ(ListRows(), std::vector<std::string>{Row("Main Hall", kId)});

    const std::filesystem::path file = Dir() / "preset" / "early.orp";
    files.answers = {file};
    test::Click(w->Command2[1]);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(saved.size(), 771u);
    EXPECT_EQ(std::vector<std::uint8_t>(saved.begin(), saved.begin() + kBlockSize),
              std::vector<std::uint8_t>(running.begin(), running.end()));
    EXPECT_EQ(Device(kId).running, std::vector<std::uint8_t>(running.begin(), running.end()));
    EXPECT_TRUE(TakeFrames().empty());
    ExpectBoxes({});
}

}  // namespace
}  // namespace orvix
