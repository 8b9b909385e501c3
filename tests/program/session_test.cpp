// One user's session on one device, on the shipped program against devsim: every change made in
// the window reaches the device and the device ends up holding what the window shows; presets go
// to a file and back, into a preset memory and back; the lock disables the controls; the device
// is disconnected and reconnected from the list; File > Exit sends the exit request.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "core/params/param_image.h"

#include "ui/presets/FrmCopyIn.h"
#include "ui/presets/FrmEditLabel.h"
#include "ui/presets/FrmPassword.h"
#include "ui/presets/FrmRead.h"
#include "ui/presets/FrmStore.h"

#include "program_rig.h"

namespace orvix {
namespace {

using test::Box;
using test::Hex;
using test::kSure;
using test::Question;
using Bytes = std::vector<std::uint8_t>;

constexpr int kDev = 4;
constexpr int kTabInA = 0;
constexpr int kTabGains = 8;
constexpr int kTabDelays = 9;
constexpr int kTabOverview = 10;
constexpr int kOut1 = 2;

void Retype(QLineEdit* box, const QString& keys) {
    box->clear();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Equal byte for byte; a difference is reported with its position.
void ExpectSameBytes(const Bytes& got, const Bytes& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(int(got[i]), int(expected[i])) << "byte " << i;
}

class SessionTest : public test::ProgramRig {
protected:
    void SetUp() override {
        ProgramRig::SetUp();
        StartWithOneDevice(kDev, "Main Hall");
        std::filesystem::create_directory(Dir() / "preset");
        w = OpenFromList(0, kDev);
        ASSERT_NE(w, nullptr);
        TakeFrames();
    }

    DevImage& Image() { return program->app.state.params.DevImage[kDev]; }
    Bytes ImageParams() {
        Bytes b;
        for (int i = 0; i < kBlockSize; ++i) b.push_back(Image().ParamImage(i));
        return b;
    }
    Bytes Running() { return Device(kDev).running; }

    // The device runs what the window's image holds, and its flags and mutes are the image's. The
    // window's load takes the inputs' gate records and the mute copy (byte 71), which the factory
    // settings fill with name characters, in as the controls show them and sends nothing: until
    // the window sends those records they may differ.
    void ExpectDeviceHoldsTheImage() {
        const test::DeviceState d = Device(kDev);
        const Bytes image = ImageParams();
        ASSERT_EQ(d.running.size(), image.size());
        for (std::size_t i = 0; i < image.size(); ++i) {
            const bool gate = (i >= 66 && i < 72) || (i >= 138 && i < 142);
            if (!gate || gateRecordsSent) {
                EXPECT_EQ(int(d.running[i]), int(image[i])) << "parameter byte " << i;
            }
        }
        EXPECT_EQ(d.memory.at(reg::RegFlags), Image().RegMirror(reg::RegFlags));
        EXPECT_EQ(d.memory.at(reg::RegMuteMask), Image().RegMirror(reg::RegMuteMask));
    }

    bool gateRecordsSent = false;
    FrmCtrl* w = nullptr;
};

TEST_F(SessionTest, EveryChangeReachesTheDeviceAndPresetsTravelBothWays) {
    ExpectDeviceHoldsTheImage();
    const Bytes factory = Running();

    // Gain of Out 1 one step up on the "Gains" tab, then mute it there.
    ShowTab(*w, kTabGains);
    QTest::keyClick(w->Slider1[kOut1], Qt::Key_Up);
    test::Click(w->Check1[kOut1]);
    // The level meters are polled while the tab shows.
    EXPECT_TRUE(AwaitFrame([](const std::string& f) { return f.substr(9, 2) == "12"; }));
    // A delay of In B typed with a decimal comma on the "Delays" tab.
    ShowTab(*w, kTabDelays);
    Retype(w->Text2[1], "1,5");
    // The frequency of the first band of In A.
    ShowTab(*w, kTabInA);
    Retype(w->Text4[0], "1000");
    ExpectBoxes({});
    // clang-format off
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{
                                Hex(kDev, CmdGain, {kOut1, 0, 0, 0, 0, 0, 0, 61}),
                                Hex(kDev, CmdMute, {kOut1, 0, 0, 0, 0, 0, 0, 1}),
                                Hex(kDev, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, 1 << kOut1)),
                                Hex(kDev, CmdDelay, {1, 0, 0, 0, 0, 0, 1, 24}),  // 1 ms and 24 fine steps
                                Hex(kDev, CmdPeq, {0, 0, 0, 0, 68, 8, 0, 75}),   // band 0 at 1000 Hz
                            }));
    // clang-format on
    ExpectDeviceHoldsTheImage();
    EXPECT_NE(Running(), factory);
    EXPECT_EQ(Device(kDev).memory.at(reg::RegMuteMask), 1 << kOut1);
    EXPECT_EQ(w->Text2[1]->text(), "1.504 ms");
    EXPECT_EQ(w->Text4[0]->text(), "1000");

    // Edit Names: Out 1 becomes "Left".
    WhenModal<FrmEditLabel>([](FrmEditLabel& d) {
        d.Text1[kOut1]->clear();
        QTest::keyClicks(d.Text1[kOut1], "Left");
        test::Click(d.Command1[0]);
    });
    test::Click(w->Command2[7]);
    ExpectBoxes({Question(kSure, "Edit Names", MsgAnswer::Yes)});
    const std::vector<std::string> names = TakeFrames();
    ASSERT_EQ(names.size(), 6u);  // the six output names
    EXPECT_EQ(names[0], Hex(kDev, CmdChannelName, {kOut1, 0, ' ', 'L', 'e', 'f', 't', ' '}));
    ExpectDeviceHoldsTheImage();
    const std::string left = " Left ";
    const Bytes named = Running();
    EXPECT_EQ(Bytes(named.begin() + 186, named.begin() + 192), Bytes(left.begin(), left.end()));
    EXPECT_EQ(w->SSTab1->tabText(kOut1), "Left");

    // Save Preset to PC, change the gain again, then Load Preset from PC: the file's settings.
    const auto file = Dir() / "preset" / "hall.orp";
    files.answers = {file};
    test::Click(w->Command2[1]);
    const Bytes saved = ReadFile(file);
    ASSERT_EQ(saved.size(), 771u);
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_EQ(w->windowTitle().toStdString(), "ID:4 Orvix-A - Last preset loaded: come from PC - hall.orp");
    ShowTab(*w, kTabGains);
    QTest::keyClick(w->Slider1[kOut1], Qt::Key_Up);
    ShowTab(*w, kTabOverview);
    EXPECT_NE(Running(), Bytes(saved.begin(), saved.begin() + kBlockSize));
    files.answers = {file};
    test::Click(w->Command2[0]);
    ExpectBoxes({});
    const std::vector<std::string> loaded = TakeFrames();
    EXPECT_GT(loaded.size(), 100u);
    // A device without status bit 2 takes no bracket around the load.
    EXPECT_TRUE(
        std::none_of(loaded.begin(), loaded.end(), [](const std::string& f) { return f.substr(9, 2) == "0A"; }));
    gateRecordsSent = true;
    // Every block of the file, and, the device lacking status bit 2, the mutes of a load
    // without stored mutes: inputs on, outputs muted.
    Bytes expected(saved.begin(), saved.begin() + kBlockSize);
    expected.at(layout::kMuteCopy) = 0xFC;
    ExpectSameBytes(Running(), expected);
    ExpectDeviceHoldsTheImage();
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_TRUE(files.shown[0].save);
    EXPECT_FALSE(files.shown[1].save);
    for (const auto& s : files.shown) {
        EXPECT_EQ(s.settings.filter, "file preset (*.orp)|*.orp");
        EXPECT_EQ(s.settings.initialFolder, Dir() / "preset");
    }

    // Store Preset to device in memory 3, change the gain, then Read Preset from device.
    WhenModal<FrmStore>([](FrmStore& d) {
        d.Text1->clear();
        QTest::keyClicks(d.Text1, "Evening");
        test::Choose(d.Combo1, 2);
        test::Click(d.Command1[1]);
    });
    prompter.answers = {MsgAnswer::Yes};
    test::Click(w->Command2[2]);
    ExpectBoxes({Question(kSure, "Store Preset", MsgAnswer::No)});
    EXPECT_EQ(TakeFrames().size(), 450u);
    const test::DeviceState stored = Device(kDev);
    EXPECT_EQ(stored.Memory(reg::PresetArea(2, 0), kBlockSize), ImageParams());
    EXPECT_EQ(stored.memory.at(reg::RegSlotMarker + 2), reg::SlotMarker);
    const std::string name = "Evening         ";
    EXPECT_EQ(stored.Memory(reg::RegPresetName + 32, 16), Bytes(name.begin(), name.end()));
    ShowTab(*w, kTabGains);
    QTest::keyClick(w->Slider1[kOut1], Qt::Key_Up);
    ShowTab(*w, kTabOverview);
    ASSERT_NE(ImageParams(), stored.Memory(reg::PresetArea(2, 0), kBlockSize));
    TakeFrames();
    WhenModal<FrmRead>([](FrmRead& d) {
        d.List1->setCurrentRow(2);
        test::Click(d.Command1[1]);
    });
    prompter.answers = {MsgAnswer::Yes};
    test::Click(w->Command2[3]);
    ExpectBoxes({Question("Overwrite current editing, are you sure ? ", "Read Preset", MsgAnswer::Yes)});
    EXPECT_EQ(TakeFrames(), (std::vector<std::string>{Hex(kDev, CmdReadRegister, ReadRegisterData(reg::RegMuteMask)),
                                                      Hex(kDev, CmdReadBlock, DataBytes{2, 0, 0, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(ImageParams(), stored.Memory(reg::PresetArea(2, 0), kBlockSize));
    EXPECT_EQ(w->windowTitle().toStdString(), "ID:4 Orvix-A - Last preset loaded: come from DEVICE - " + name);
    // The read sends nothing: the device runs on with the gain moved after the store, until the
    // user moves it again.
    Bytes runningOn = ImageParams();
    runningOn.at(AddrGain[kOut1] + GainRec::Gain) += 1;
    ExpectSameBytes(Running(), runningOn);
    ShowTab(*w, kTabGains);
    QTest::keyClick(w->Slider1[kOut1], Qt::Key_Up);
    ShowTab(*w, kTabInA);
    ExpectDeviceHoldsTheImage();
    TakeFrames();

    // Copy Input: In A onto In B.
    WhenModal<FrmCopyIn>([](FrmCopyIn& d) { test::Click(d.Command1[0]); });
    prompter.answers = {MsgAnswer::Yes};
    test::Click(w->Command2[8]);
    ExpectBoxes({Question(kSure, "Copy InA to InB", MsgAnswer::No)});
    // Gain, ten bands, two shelves, phase, delay, three gate settings, the mute and its mask.
    const std::vector<std::string> copy = TakeFrames();
    EXPECT_EQ(copy.size(), 20u);
    EXPECT_TRUE(std::all_of(copy.begin(), copy.end(), [](const std::string& f) { return f.substr(6, 2) == "04"; }));
    ExpectDeviceHoldsTheImage();
    // In B's records (gain, delay, bands, shelves, phase, noise gate) are now In A's.
    const Bytes copied = Running();
    EXPECT_EQ(Bytes(copied.begin() + 72, copied.begin() + 72 + layout::input::kSpare),
              Bytes(copied.begin(), copied.begin() + layout::input::kSpare));
    EXPECT_EQ(w->Text2[1]->text(), w->Text2[0]->text());
    EXPECT_EQ(w->Text4[10]->text(), "1000");

    // Password: lock, every editing control off, unlock.
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock ? "lock" : "unlock");
        WhenModal<FrmPassword>([lock](FrmPassword& d) {
            QTest::keyClicks(d.Text1, "000000");
            QTest::keyClick(d.Text1, Qt::Key_Return);
            ASSERT_EQ(d.FrontPanel(), d.Frame1);
            test::Click(d.Check1);
            EXPECT_EQ(d.Check1->isChecked(), lock);
            test::Click(d.Command1[3]);  // "Confirm"
            test::Click(d.Command1[1]);  // "Exit"
        });
        test::Click(w->Command2[4]);
        ExpectBoxes({});
        const std::uint8_t flags = Device(kDev).memory.at(reg::RegFlags);
        EXPECT_EQ((flags & 0x80) != 0, lock);
        EXPECT_EQ(TakeFrames(),
                  std::vector<std::string>{Hex(kDev, CmdWriteRegister, WriteRegisterData(reg::RegFlags, flags))});
        ExpectDeviceHoldsTheImage();
        EXPECT_EQ(w->Frame1[kOut1]->isEnabled(), !lock);
        EXPECT_EQ(w->Frame5[0]->isEnabled(), !lock);
        EXPECT_EQ(w->Command2[2]->isEnabled(), !lock);
        EXPECT_TRUE(w->Command2[4]->isEnabled());
    }

    // Unconnect device, then reconnect from the list: the window comes back.
    prompter.answers = {MsgAnswer::Yes};
    test::Click(w->Command2[5]);
    ExpectBoxes({Question("Do you want unconnect this device, are you sure ? ", "Unconnect device", MsgAnswer::Yes)});
    ASSERT_TRUE(AwaitFrame(Hex(kDev, CmdUnconnect)));
    EXPECT_EQ(ListRows(), std::vector<std::string>{" Unconnected      ID:4"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf(kDev) == nullptr; }, test::kStepMs));
    TakeFrames();
    prompter.answers = {MsgAnswer::Yes};
    w = OpenFromList(0, kDev);
    ASSERT_NE(w, nullptr);
    ExpectBoxes({Question("Do you want connect this device, are you sure ? ", "Connect device", MsgAnswer::Yes)});
    EXPECT_EQ(TakeFrames().front(), Hex(kDev, CmdProbe));
    EXPECT_EQ(ListRows(), std::vector<std::string>{"Main Hall         ID:4"});
    ExpectDeviceHoldsTheImage();

    // File > Exit, Yes: the exit request to ID 0, and the program ends.
    EXPECT_EXIT(
        {
            prompter.answers = {MsgAnswer::Yes};
            prompter.echo = true;
            program->mainWindow.mnuExit->trigger();
        },
        ::testing::ExitedWithCode(0),
        "box \\[               Are you sure \\? \\] \\[Exit\\] icon=0 buttons=1 default=2");
    EXPECT_TRUE(AwaitFrame(Hex(0, CmdExit)));
}

}  // namespace
}  // namespace orvix
