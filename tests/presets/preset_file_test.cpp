// Preset files: the toolbar's save replaces the file with the device's 771-byte image as a whole,
// the load reads it back, checks it, forces three flag bits from the connected device and sends the
// whole preset; bad files, files that are not regular files, failed saves and cancelled dialogs
// change nothing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "core/link/bus_scan.h"
#include "core/link/device_reads.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"
#include "core/presets/preset_file.h"

#include "ui/common/qt_file_chooser.h"
#include "ui/link/FrmSearchNet.h"
#include "ui/presets/pc_presets.h"
#include "ui/startup/process_signals.h"

#include "../window/ctrl_rig.h"
#include "support/fake_file_chooser.h"
#include "support/grid_clicks.h"

namespace orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<RequestFrame>;
namespace fs = std::filesystem;

constexpr std::uint8_t kBit2 = 4;
constexpr std::uint8_t kBit4 = 16;
constexpr std::uint8_t kMetres = 64;
constexpr std::uint8_t kLock = 128;

Bytes BytesOf(const DevImage& image) { return Bytes(image.Bytes.begin(), image.Bytes.end()); }

// The factory settings as a window holds them (its load brings the gate records into range) with
// every part of the record marked: the spare byte, mutes on Out 1 and Out 6 (stored and live
// alike), a preset name and an unused register, and view settings.
DevImage SampleImage(std::uint8_t flags) {
    DevImage im{};
    im.SetDeviceMemory(FactoryImage);
    for (int ch = 0; ch < 2; ++ch) {
        im.ParamImage(AddrDyn[static_cast<std::size_t>(ch)] + DynRec::Attack) = 29;
        im.ParamImage(AddrDyn[static_cast<std::size_t>(ch)] + DynRec::Release) = 18;
        im.ParamImage(AddrDyn[static_cast<std::size_t>(ch)] + DynRec::Threshold) = 10;
    }
    im.ParamImage(layout::kSpareByte) = 0xA5;
    im.ParamImage(layout::kMuteCopy) = 0x84;
    im.RegMirror(reg::RegMuteMask) = 0x84;
    im.RegMirror(reg::RegFlags) = flags;
    const std::string name = "Stage Left      ";
    for (int k = 0; k < 16; ++k) im.RegMirror(reg::RegPresetName + k) = static_cast<std::uint8_t>(name[k]);
    im.RegMirror(0x90) = 0x3C;
    im.RegMirror(256) = 0x11;
    im.ViewBlock(view::ShowCursor(3)) = 1;
    im.ViewBlock(view::OverlayCheck(1, 2)) = 1;
    im.ViewBlock(view::ViewMode(4)) = 2;
    im.ViewBlock(80) = 0x77;
    return im;
}

class PresetFileTest : public test::CtrlRig {
protected:
    PresetFileTest() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("orvix-presets-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        app.state.startup.AppPath = dir_;
        app.fileChooser = &chooser;
    }
    ~PresetFileTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A window on `dev` whose image is `image`; the window's load applies it without sending.
    FrmCtrl* OpenWith(DevSlot dev, const DevImage& image) {
        app.state.params.DevImage[static_cast<std::size_t>(dev)] = image;
        FrmCtrl* frm = Open(dev);
        bus.ClearLog();
        return frm;
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    void Put(const fs::path& p, const Bytes& bytes) const {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Get(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void Load(FrmCtrl& frm, const fs::path& p) {
        chooser.answers = {p};
        QTest::mouseClick(frm.Command2[0], Qt::LeftButton);
    }
    void Save(FrmCtrl& frm, const fs::path& p) {
        chooser.answers = {p};
        QTest::mouseClick(frm.Command2[1], Qt::LeftButton);
    }

    const DevImage& Image(DevSlot dev) const { return app.state.params.DevImage[static_cast<std::size_t>(dev)]; }
    DevRec& Rec(DevSlot dev) { return app.state.params.DevRec[static_cast<std::size_t>(dev)]; }

    // The names in the folder, sorted: a temporary file left behind shows here.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The flags register writes among the frames sent.
    std::vector<std::uint8_t> FlagsWrites() const {
        std::vector<std::uint8_t> values;
        for (const RequestFrame& f : bus.FrameLog())
            if (f[frame::kCmd] == CmdWriteRegister && f[frame::kD1] == 0 && f[frame::kD1 + 1] == reg::RegFlags)
                values.push_back(f[frame::kD1 + 4]);
        return values;
    }
    bool MainPointerBusy() const { return area.cursor().shape() == Qt::BusyCursor; }
    // The one message box a failed load or save shows; the script is then cleared.
    void ExpectOnlyErrorBox(const std::string& text) {
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, text);
        EXPECT_EQ(prompter.boxes[0].title, " Error");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        prompter.boxes.clear();
    }

    test::FakeFileChooser chooser;

private:
    fs::path dir_;
};

TEST_F(PresetFileTest, SaveWritesTheImageAndALoadReadsItBackByteForByte) {
    FrmCtrl* from = OpenWith(5, SampleImage(kBit2));
    ASSERT_TRUE(from);
    const DevImage saved = Image(5);
    Save(*from, Path("club.orp"));

    ASSERT_EQ(chooser.shown.size(), 1u);
    EXPECT_TRUE(chooser.shown[0].save);
    EXPECT_EQ(chooser.shown[0].settings.initialFolder, Path("preset"));
    EXPECT_EQ(chooser.shown[0].settings.filter, "file preset (*.orp)|*.orp");
    EXPECT_EQ(Get(Path("club.orp")), BytesOf(saved));
    EXPECT_EQ(BytesOf(Image(5)), BytesOf(saved));
    EXPECT_EQ(from->windowTitle().toStdString(), "ID:5 Orvix-A - Last preset loaded: come from PC - club.orp");
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(prompter.boxes.empty());

    // Another device with the same status bit takes the file whole; its apply stores the same bytes.
    app.state.link.DemoMode = true;
    FrmCtrl* into = OpenWith(9, DevImage{});
    ASSERT_TRUE(into);
    app.state.params.DevRec[9].StatusBit2 = true;
    Load(*into, Path("club.orp"));
    EXPECT_EQ(BytesOf(Image(9)), BytesOf(saved));
    EXPECT_EQ(into->windowTitle().toStdString(), "ID:9 Orvix-A - Last preset loaded: come from PC - club.orp");
    EXPECT_FALSE(chooser.shown[1].save);
    EXPECT_EQ(chooser.shown[1].settings.initialFolder, Path("preset"));
    EXPECT_TRUE(into->Check1[7]->isChecked());
    EXPECT_FALSE(into->Check1[6]->isChecked());
    EXPECT_FALSE(app.state.ctrl.FillFromFile);
    EXPECT_FALSE(MainPointerBusy());
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(PresetFileTest, TheLoadSendsTheWholePresetBlockByBlock) {
    struct Case {
        std::uint8_t fileFlags;
        bool deviceBit2;
        std::size_t frames;  // 153 with the bracket, 151 without
    };
    const Case cases[] = {{kBit2, true, 153}, {0, true, 153}, {kBit2, false, 151}, {0, false, 151}};
    const int kOut3Gain = AddrGain[4] + GainRec::Gain;
    DevSlot dev = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file flags " << int(c.fileFlags) << " device bit 2 " << c.deviceBit2);
        const DevImage window = SampleImage(c.deviceBit2 ? kBit2 : 0);
        DevImage file = SampleImage(c.fileFlags);
        file.ParamImage(kOut3Gain) = 100;  // the window shows 60
        Put(Path("p.orp"), BytesOf(file));
        FrmCtrl* frm = OpenWith(dev, window);
        ASSERT_TRUE(frm);
        Load(*frm, Path("p.orp"));

        const Frames wire = bus.FrameLog();
        ASSERT_EQ(wire.size(), c.frames);
        const auto id = static_cast<std::uint8_t>(dev);
        for (const RequestFrame& f : wire) {
            EXPECT_EQ(f[frame::kId], id);
            EXPECT_NE(f[frame::kCmd], CmdInputSource);  // the source itself is never sent
        }
        std::size_t i = 0;
        if (c.deviceBit2) {
            EXPECT_EQ(wire[i++], BuildFrame(dev, CmdLoadBracket, {0, 0, 0, 0, 0, 0, 0, 0}));
        }
        // In A first: from the file's stored mutes with the bracket, otherwise open.
        EXPECT_EQ(wire[i++], BuildFrame(dev, CmdMute, {0, 0, 0, 0, 0, 0, 0, 0}));
        const std::uint8_t firstMask = c.deviceBit2 ? 0x84 : 0x84 & 0xFE;
        EXPECT_EQ(wire[i], BuildFrame(dev, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, firstMask)));
        if (c.deviceBit2) {
            EXPECT_EQ(wire.back(), BuildFrame(dev, CmdLoadBracket, {0, 0, 0, 0, 0, 0, 0, 1}));
        } else {
            EXPECT_EQ(wire.back()[frame::kCmd], CmdMasterGain);
        }

        // Bit 2 follows the device; the device now runs the file's settings.
        const std::uint8_t flags = Image(dev).RegMirror(reg::RegFlags);
        EXPECT_EQ((flags & kBit2) != 0, c.deviceBit2);
        const sim::SimDevice* simDev = bus.Find(id);
        ASSERT_TRUE(simDev);
        EXPECT_EQ(simDev->running[static_cast<std::size_t>(kOut3Gain)], 100);
        EXPECT_EQ(Image(dev).ParamImage(kOut3Gain), 100);
        EXPECT_EQ(frm->windowTitle().toStdString(),
                  "ID:" + std::to_string(dev) + " Orvix-A - Last preset loaded: come from PC - p.orp");
        EXPECT_TRUE(prompter.boxes.empty());
        ++dev;
    }
}

TEST_F(PresetFileTest, TheLoadTakesStatusBit2TheSourceAndTheLockFromTheConnectedDevice) {
    struct Case {
        std::uint8_t fileFlags;
        bool deviceBit2;
        int savedSource;
        bool deviceLocked;
        std::uint8_t flagsAfter;
    };
    // clang-format off
    const Case cases[] = {
        {0xFF, false, 0, false, 0xFF & ~(kBit2 | kBit4 | kLock)},
        {0x00, true, 1, false, kBit2 | kBit4},
        {kBit4 | 0x40, true, 0, true, kBit2 | 0x40 | kLock},
        {kBit2 | 0x83, false, 1, false, kBit4 | 0x03},
        {0x00, false, 0, true, kLock},
        {kLock | 0x40, true, 0, true, kLock | kBit2 | 0x40},
    };
    // clang-format on
    for (const Case& c : cases) {
        const DevImage file = SampleImage(c.fileFlags);
        Put(Path("f.orp"), BytesOf(file));
        app.state.params.DevImage[4] = DevImage{};
        app.state.params.DevRec[4].StatusBit2 = c.deviceBit2;
        app.state.params.DevRec[4].SystemLock = c.deviceLocked;
        app.state.SavedSource[4] = c.savedSource;
        app.state.SavedSource[5] = 1 - c.savedSource;  // another device's source counts for nothing

        ASSERT_EQ(LoadPresetImage(app, 4, Path("f.orp")), PresetFileError::None);
        DevImage expected = file;
        expected.RegMirror(reg::RegFlags) = c.flagsAfter;
        EXPECT_EQ(BytesOf(Image(4)), BytesOf(expected)) << "file flags " << int(c.fileFlags);
        EXPECT_EQ(app.state.params.DevRec[4].InputSource, c.savedSource == 1);
        EXPECT_EQ(app.state.params.DevRec[4].StatusBit2, c.deviceBit2);
        EXPECT_EQ(app.state.params.DevRec[4].SystemLock, c.deviceLocked);
    }
    EXPECT_EQ(LoadPresetImage(app, 33, Path("f.orp")), PresetFileError::Unreadable);
}

// A file longer than one record (an older, longer file saved over) is read for its first 771 bytes.
TEST_F(PresetFileTest, ALongerFileLoadsItsFirstRecord) {
    FrmCtrl* from = OpenWith(5, SampleImage(kBit2));
    ASSERT_TRUE(from);
    Bytes record = BytesOf(Image(5));
    Bytes file = record;
    file.resize(1000, 0xEE);
    Put(Path("long.orp"), file);

    DevImage read{};
    EXPECT_EQ(ReadPresetFile(Path("long.orp"), read), PresetFileError::None);
    EXPECT_EQ(BytesOf(read), record);

    app.state.link.DemoMode = true;
    FrmCtrl* into = OpenWith(9, DevImage{});
    ASSERT_TRUE(into);
    app.state.params.DevRec[9].StatusBit2 = true;
    Load(*into, Path("long.orp"));
    EXPECT_EQ(BytesOf(Image(9)), record);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(PresetFileTest, ABadFileIsReportedAndChangesNothing) {
    const std::string wrongSize = " Not a preset file: a preset file holds 771 bytes.";
    struct Case {
        const char* what;
        std::function<fs::path()> make;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {"missing", [&] { return Path("gone.orp"); }, " File not found. Try again."},
        {"empty", [&] { Put(Path("e.orp"), {}); return Path("e.orp"); }, wrongSize},
        {"one byte short", [&] { Put(Path("s.orp"), Bytes(770, 1)); return Path("s.orp"); }, wrongSize},
        {"a folder", [&] { fs::create_directories(Path("d.orp")); return Path("d.orp"); },
         " The file cannot be read."},
    };
    // clang-format on
    FrmCtrl* frm = OpenWith(6, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    const Bytes before = BytesOf(Image(6));
    const QString caption = frm->windowTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.boxes.clear();
        Load(*frm, c.make());
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.text);
        EXPECT_EQ(prompter.boxes[0].title, " Error");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(BytesOf(Image(6)), before);
        EXPECT_EQ(frm->windowTitle(), caption);
        EXPECT_TRUE(frm->Check1[2]->isChecked());
        EXPECT_TRUE(bus.FrameLog().empty());
        EXPECT_FALSE(MainPointerBusy());
    }
}

TEST_F(PresetFileTest, ASaveThatCannotWriteIsReportedAndAnOlderLongerFileKeepsItsTail) {
    FrmCtrl* frm = OpenWith(6, SampleImage(0));
    ASSERT_TRUE(frm);
    const QString caption = frm->windowTitle();
    fs::create_directories(Path("folder.orp"));
    for (const fs::path& p : {Path("no-such-folder") / "x.orp", Path("folder.orp")}) {
        prompter.boxes.clear();
        Save(*frm, p);
        ASSERT_EQ(prompter.boxes.size(), 1u) << p;
        EXPECT_EQ(prompter.boxes[0].text, " The file cannot be written.");
        EXPECT_EQ(prompter.boxes[0].title, " Error");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(frm->windowTitle(), caption);
    }
    EXPECT_FALSE(fs::exists(Path("no-such-folder")));

    // The record replaces the start of an older, longer file, whose tail stays; the file loads
    // again. A name typed without an extension is used as typed.
    prompter.boxes.clear();
    Put(Path("old"), Bytes(1000, 0xEE));
    Save(*frm, Path("old"));
    Bytes expected = BytesOf(Image(6));
    expected.resize(1000, 0xEE);
    EXPECT_EQ(Get(Path("old")), expected);
    EXPECT_EQ(frm->windowTitle().toStdString(), "ID:6 Orvix-A - Last preset loaded: come from PC - old");
    DevImage read{};
    EXPECT_EQ(ReadPresetFile(Path("old"), read), PresetFileError::None);
    EXPECT_EQ(BytesOf(read), BytesOf(Image(6)));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(bus.FrameLog().empty());
}

TEST_F(PresetFileTest, CancellingEitherDialogDoesNothing) {
    FrmCtrl* frm = OpenWith(6, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    const Bytes before = BytesOf(Image(6));
    const QString caption = frm->windowTitle();
    for (int button : {0, 1}) {
        chooser.answers = {std::nullopt};
        QTest::mouseClick(frm->Command2[button], Qt::LeftButton);
    }
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_FALSE(chooser.shown[0].save);
    EXPECT_TRUE(chooser.shown[1].save);
    EXPECT_EQ(BytesOf(Image(6)), before);
    EXPECT_EQ(frm->windowTitle(), caption);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(fs::is_empty(Path("")));
    EXPECT_FALSE(MainPointerBusy());
}

TEST_F(PresetFileTest, AFailedRequestDuringTheLoadStopsItWithTheWindow) {
    Put(Path("p.orp"), BytesOf(SampleImage(kBit2)));
    QPointer<FrmCtrl> frm = OpenWith(7, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    const QString caption = frm->windowTitle();
    port.failNextWrite = true;  // the opening bracket
    Load(*frm, Path("p.orp"));

    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    EXPECT_TRUE(bus.FrameLog().empty());
    ASSERT_FALSE(frm.isNull());
    EXPECT_TRUE(frm->IsClosed());
    EXPECT_EQ(frm->windowTitle(), caption);
    EXPECT_FALSE(app.state.ctrl.FillFromFile);
    EXPECT_FALSE(MainPointerBusy());
    Flush();
    EXPECT_TRUE(frm.isNull());
}

// ---- What a file may hold ----

// A record with any value the program may not send is refused whole before anything of it is
// stored or sent: the image, the window, its caption, DevRec and the device keep what they held.
TEST_F(PresetFileTest, AFileWithAValueOutOfRangeIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::uint8_t>> bytes;
    };
    const int out1 = AddrDyn[2];
    // clang-format off
    const Case cases[] = {
        {"Out 1 attack 100 and release 200", {{out1 + DynRec::Attack, 100}, {out1 + DynRec::Release, 200}}},
        {"In B gate threshold 11", {{AddrDyn[1] + DynRec::Threshold, 11}}},
        {"Out 6 crossover slope 11", {{AddrCrossover[11] + CrossoverRec::SlopeCode, 11}}},
        {"the last band's width 60", {{AddrPeq[43] + PeqRec::BwCode, 60}}},
        {"In A high shelf type 3", {{AddrShelf[1] + ShelfRec::Type, 3}}},
        {"Out 6 coarse delay 2501 ms",
         {{AddrDelay[7] + DelayRec::CoarseHigh, 0x09}, {AddrDelay[7] + DelayRec::CoarseLow, 0xC5}}},
        {"Out 3 routing 3", {{AddrRouting[2], 3}}},
        {"master gain 121", {{layout::kMasterRec, 121}}},
    };
    // clang-format on
    constexpr DevSlot kDev = 6;
    FrmCtrl* frm = OpenWith(kDev, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    app.state.SavedSource[kDev] = 1;  // a load taken would set DevRec.InputSource
    const Bytes before = BytesOf(Image(kDev));
    const QString caption = frm->windowTitle();
    const int attackPosition = frm->Slider6[2]->value();
    const QString attackText = frm->Text11[2]->text();
    const sim::SimDevice device = *bus.Find(kDev);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevImage file = SampleImage(kBit2 | kMetres);
        for (const auto& [offset, value] : c.bytes) file.ParamImage(offset) = value;
        Put(Path("bad.orp"), BytesOf(file));
        prompter.boxes.clear();
        Load(*frm, Path("bad.orp"));

        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, " Not loaded: the file holds a setting out of range.");
        EXPECT_EQ(prompter.boxes[0].title, " Error");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(BytesOf(Image(kDev)), before);
        EXPECT_EQ(frm->windowTitle(), caption);
        EXPECT_EQ(frm->Slider6[2]->value(), attackPosition);
        EXPECT_EQ(frm->Text11[2]->text(), attackText);
        EXPECT_FALSE(frm->Option1[1]->isChecked());
        EXPECT_FALSE(Rec(kDev).InputSource);
        EXPECT_FALSE(Rec(kDev).DelayUnits);
        EXPECT_TRUE(bus.FrameLog().empty());
        EXPECT_EQ(bus.Find(kDev)->running, device.running);
        EXPECT_EQ(bus.Find(kDev)->memory, device.memory);
        EXPECT_FALSE(MainPointerBusy());
    }
}

// Every file the program saves loads again as saved: from a demo window freshly opened on the
// factory image (whose gate bytes the window's load brings into range) and from the window of a
// device that runs the factory settings.
TEST_F(PresetFileTest, EveryFileTheProgramSavesLoadsAgainByteForByte) {
    for (const bool demo : {true, false}) {
        SCOPED_TRACE(demo ? "demo window" : "device window");
        const DevSlot dev = demo ? 3 : 4;
        app.state.link.DemoMode = demo;
        app.state.select.InitCfg.CommPort = 1;
        if (demo) {
            InitDemoDevice(app, dev);
        } else {
            sim::SimDevice& device = *bus.Find(static_cast<std::uint8_t>(dev));
            std::copy(FactoryImage.begin(), FactoryImage.end(), device.running.begin());
            ASSERT_TRUE(ReadDeviceImage(app, dev));
            ASSERT_TRUE(ReadDeviceSetup(app, dev));
        }
        QPointer<FrmCtrl> frm = Open(dev);
        ASSERT_TRUE(frm);
        const fs::path path = Path(demo ? "demo.orp" : "device.orp");
        Save(*frm, path);
        const Bytes saved = Get(path);
        ASSERT_EQ(saved, BytesOf(Image(dev)));

        // The device it came from takes the file byte for byte.
        ASSERT_EQ(LoadPresetImage(app, dev, path), PresetFileError::None);
        EXPECT_EQ(BytesOf(Image(dev)), saved);
        // And so does the toolbar's load, which then sends it.
        bus.ClearLog();
        Load(*frm, path);
        EXPECT_TRUE(prompter.boxes.empty());
        ASSERT_FALSE(frm.isNull());
        EXPECT_EQ(
            frm->windowTitle().toStdString(),
            "ID:" + std::to_string(dev) + " Orvix-A - Last preset loaded: come from PC - " + path.filename().string());
        EXPECT_EQ(bus.FrameLog().empty(), demo);
        frm->UnloadWithoutQuestion();
        Flush();
    }
}

// A window opened before the device list's first name pass (a double click within the first
// second, the device still offline from the scan and connected by that click): the pass then
// reads the device's memory once more, factory gate bytes out of range included, while the
// window shows them in range. Its file loads again, and the device takes what the window shows.
TEST_F(PresetFileTest, AWindowOpenedBeforeTheNamePassSavesAFileThatLoads) {
    constexpr DevSlot kDev = 5;
    sim::SimDevice& device = *bus.Find(kDev);
    std::copy(FactoryImage.begin(), FactoryImage.end(), device.running.begin());
    DeviceListState& devices = app.state.devices;
    devices.LastFound = 0;
    devices.FoundId[0] = kDev;
    devices.SpkRec[kDev] = SpeakerRecord{kDev, {}, 1};
    devices.DevOffline.fill(true);
    app.state.select.InitCfg.CommPort = 1;
    auto* listWindow = new FrmSearchNet(app, &controls, [](int) {});
    listWindow->Form_Load();
    area.addSubWindow(listWindow)->show();

    prompter.answers = {MsgAnswer::Yes};  // "Do you want connect this device, are you sure ? "
    test::DoubleClickRow(*listWindow->MSFlexGrid1, 0);
    QPointer<FrmCtrl> frm = controls.CtrlWin(0);
    ASSERT_TRUE(frm);
    ASSERT_FALSE(listWindow->Label1->isHidden());  // the name pass has not run yet
    listWindow->Timer1_Timer();
    ASSERT_TRUE(listWindow->Label1->isHidden());
    ASSERT_EQ(prompter.boxes.size(), 1u);

    // The two gates as the window shows them (its load brought the factory bytes into range), as
    // a file holds them and as the device runs them.
    using Gates = std::array<int, 6>;  // attack, release and threshold of In A, then of In B
    const auto shownGates = [&] {
        Gates g{};
        for (std::size_t ch = 0; ch < 2; ++ch) {
            g[3 * ch] = kAttackIndexMax - frm->Slider6[ch]->value();
            g[3 * ch + 1] = kReleaseIndexMax - frm->Slider5[ch]->value();
            g[3 * ch + 2] = kGateThresholdMax - frm->Slider4[ch]->value();
        }
        return g;
    };
    const auto storedGates = [](const auto& bytes) {
        Gates g{};
        for (std::size_t ch = 0; ch < 2; ++ch) {
            const std::size_t rec = static_cast<std::size_t>(AddrDyn[ch]);
            g[3 * ch] = bytes[rec + DynRec::Attack];
            g[3 * ch + 1] = bytes[rec + DynRec::Release];
            g[3 * ch + 2] = bytes[rec + DynRec::Threshold];
        }
        return g;
    };
    const Gates shown = shownGates();
    ASSERT_NE(storedGates(device.running), shown);

    Save(*frm, Path("early.orp"));
    const Bytes file = Get(Path("early.orp"));
    ASSERT_EQ(file.size(), static_cast<std::size_t>(DevImage::kSize));
    EXPECT_EQ(storedGates(file), shown);
    bus.ClearLog();
    Load(*frm, Path("early.orp"));

    for (std::size_t b = 1; b < prompter.boxes.size(); ++b) ADD_FAILURE() << prompter.boxes[b].text;
    ASSERT_FALSE(frm.isNull());
    EXPECT_EQ(frm->windowTitle().toStdString(), "ID:5 Orvix-A - Last preset loaded: come from PC - early.orp");
    EXPECT_EQ(bus.FrameLog().size(), 151u);  // the whole preset, without the bracket of status bit 2
    EXPECT_EQ(storedGates(device.running), shown);
    EXPECT_EQ(shownGates(), shown);
    frm->UnloadWithoutQuestion();
    Flush();
}

// The lock never travels in a file: bit 7 of every flags byte a load writes is the device's own
// lock, the password stays, and the file's delay unit still applies.
TEST_F(PresetFileTest, TheLockNeverTravelsInAFile) {
    struct Case {
        const char* what;
        std::uint8_t deviceFlags;  // the window shows delays as time
        std::uint8_t fileFlags;
        std::optional<std::uint8_t> written;  // register 0x10, through the unit's option
        std::uint8_t imageFlags;
    };
    // clang-format off
    const Case cases[] = {
        {"a locked file in metres into an unlocked device", kBit2, 0xE4, 0x64, 0x64},
        {"an unlocked file in metres into a locked device", kLock | kBit2, 0x60, 0xE4, 0xE4},
        // Without status bit 2 the flags byte is rebuilt from DevRec; the file's unit is not taken.
        {"an unlocked file into a locked device without bit 2", kLock, 0x60, std::nullopt, kLock},
        {"a locked file into an unlocked device without bit 2", 0, 0xE0, std::nullopt, 0},
    };
    // clang-format on
    const std::array<std::uint8_t, 6> password = {'s', 'e', 'c', 'r', 'e', 't'};
    DevSlot dev = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool locked = (c.deviceFlags & kLock) != 0;
        Rec(dev).SystemLock = locked;
        Rec(dev).Pwd = password;
        QPointer<FrmCtrl> frm = OpenWith(dev, SampleImage(c.deviceFlags));
        ASSERT_TRUE(frm);
        ASSERT_EQ(frm->Frame5[0]->isEnabled(), !locked);
        Put(Path("l.orp"), BytesOf(SampleImage(c.fileFlags)));
        chooser.answers = {Path("l.orp")};
        LoadPresetFromPC(app, *frm);  // the toolbar button is disabled on a locked device

        EXPECT_TRUE(prompter.boxes.empty());
        const std::vector<std::uint8_t> writes = FlagsWrites();
        if (c.written) {
            EXPECT_EQ(writes, std::vector<std::uint8_t>{*c.written});
            EXPECT_EQ(bus.Find(static_cast<std::uint8_t>(dev))->memory[reg::RegFlags], *c.written);
            EXPECT_TRUE(Rec(dev).DelayUnits);
            EXPECT_TRUE(frm->Option1[1]->isChecked());
        } else {
            EXPECT_TRUE(writes.empty());
        }
        EXPECT_EQ(Image(dev).RegMirror(reg::RegFlags), c.imageFlags);
        EXPECT_EQ(Rec(dev).SystemLock, locked);
        EXPECT_EQ(Rec(dev).Pwd, password);
        for (const RequestFrame& f : bus.FrameLog()) {
            if (f[frame::kCmd] == CmdWriteRegister) {
                EXPECT_TRUE(f[frame::kD1 + 1] < reg::RegPassword || f[frame::kD1 + 1] >= reg::RegDevName);
            }
        }
        // The controls keep the lock's state.
        EXPECT_EQ(frm->Frame5[0]->isEnabled(), !locked);
        EXPECT_EQ(frm->Combo4->isEnabled(), !locked);
        EXPECT_EQ(frm->Command2[0]->isEnabled(), !locked);
        frm->UnloadWithoutQuestion();
        Flush();
        ++dev;
    }
}

// ---- Where a file goes ----

// A save that fails part way leaves an older file as it was, makes no file where there was none
// and leaves no temporary file behind. The file-size limit stops the write, in the tail and then in
// the record, in a child set up as main() sets up the program: the limit's signal must not end it.
TEST_F(PresetFileTest, ASaveThatFailsPartWayLeavesTheOldFileAndNoTemporaryFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FrmCtrl* frm = OpenWith(6, SampleImage(0));
    ASSERT_TRUE(frm);
    const Bytes old(2000, 0xEE);
    Put(Path("old.orp"), old);
    const QString caption = frm->windowTitle();

    // In a child of its own, as the limit cannot be lifted again. Its exit code names what failed.
    const auto saveUnderLimits = [&] {
        SetUpProcessSignals();
        int failed = 0;
        for (const rlim_t bytes : {1500, 500}) {
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(100);
            Save(*frm, Path("old.orp"));
        }
        Save(*frm, Path("new.orp"));
        if (prompter.boxes.size() != 3) failed |= 1;
        for (const auto& box : prompter.boxes)
            if (box.text != " The file cannot be written." || box.title != " Error") failed |= 2;
        if (Get(Path("old.orp")) != old) failed |= 4;
        if (Entries() != std::vector<std::string>{"old.orp"}) failed |= 8;
        if (frm->windowTitle() != caption) failed |= 16;
        std::error_code ec;
        fs::remove_all(Path(""), ec);  // the child's own folder; _Exit skips the fixture
        std::_Exit(failed);
    };
    EXPECT_EXIT(saveUnderLimits(), testing::ExitedWithCode(0), "");

    // Without the limit the same save replaces the record and keeps the tail.
    Save(*frm, Path("old.orp"));
    Bytes expected = BytesOf(Image(6));
    expected.insert(expected.end(), old.begin() + DevImage::kSize, old.end());
    EXPECT_EQ(Get(Path("old.orp")), expected);
    EXPECT_EQ(Entries(), std::vector<std::string>{"old.orp"});
    EXPECT_TRUE(prompter.boxes.empty());
}

// ---- Long files saved over ----

// An older file of `size` bytes, sparse: the record's place holds 0xEE and a few marks lie in the
// tail, one across a boundary of the copy's chunks and one at its very end.
class LongFileTest : public PresetFileTest {
protected:
    void MakeLong(const fs::path& p, std::uintmax_t size) {
        Put(p, Bytes(DevImage::kSize, 0xEE));
        std::error_code ec;
        fs::resize_file(p, size, ec);
        ASSERT_FALSE(ec) << "no sparse file of " << size << " bytes here: " << ec.message();
        std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
        for (const std::uintmax_t at :
             {std::uintmax_t{DevImage::kSize}, DevImage::kSize + kTailChunk - 2, size / 2, size - 3}) {
            f.seekp(static_cast<std::streamoff>(at));
            f.write("mark", static_cast<std::streamsize>(std::min<std::uintmax_t>(4, size - at)));
        }
        ASSERT_TRUE(f.good());
    }
    // Whether the two files hold the same bytes from `from` on, read a piece at a time.
    static bool SameFrom(const fs::path& a, const fs::path& b, std::uintmax_t from) {
        if (fs::file_size(a) != fs::file_size(b)) return false;
        std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
        fa.seekg(static_cast<std::streamoff>(from));
        fb.seekg(static_cast<std::streamoff>(from));
        std::vector<char> ba(1 << 20), bb(1 << 20);
        while (fa && fb) {
            fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
            fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
            if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
                return false;
        }
        return fa.eof() && fb.eof();
    }
    static Bytes Head(const fs::path& p) {
        Bytes head(DevImage::kSize);
        std::ifstream in(p, std::ios::binary);
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        return head;
    }
};

TEST_F(LongFileTest, AHundredMegabyteTailIsKeptByteForByte) {
    constexpr std::uintmax_t kSize = DevImage::kSize + 100'000'000;
    ASSERT_NO_FATAL_FAILURE(MakeLong(Path("long.orp"), kSize));
    ASSERT_NO_FATAL_FAILURE(MakeLong(Path("copy"), kSize));
    FrmCtrl* frm = OpenWith(6, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    Save(*frm, Path("long.orp"));

    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Head(Path("long.orp")), BytesOf(Image(6)));
    EXPECT_TRUE(SameFrom(Path("long.orp"), Path("copy"), DevImage::kSize));
    EXPECT_EQ(frm->windowTitle().toStdString(), "ID:6 Orvix-A - Last preset loaded: come from PC - long.orp");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"copy", "long.orp"}));
}

// A tail longer than a save keeps (a sparse file of a tebibyte, a tail one byte too long) is not
// saved over: the message, and the file as it was. One of exactly that length would be kept.
TEST_F(LongFileTest, AFileTooLongToKeepIsNotSavedOver) {
    constexpr std::uintmax_t kLongest = DevImage::kSize + kMaxKeptTail;
    FrmCtrl* frm = OpenWith(6, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    const QString caption = frm->windowTitle();
    for (const std::uintmax_t size : {std::uintmax_t{1} << 40, kLongest + 1}) {
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(MakeLong(Path("huge.orp"), size));
        Save(*frm, Path("huge.orp"));

        ExpectOnlyErrorBox(" The file cannot be written.");
        EXPECT_EQ(Head(Path("huge.orp")), Bytes(DevImage::kSize, 0xEE));
        EXPECT_EQ(fs::file_size(Path("huge.orp")), size);
        EXPECT_EQ(frm->windowTitle(), caption);
        EXPECT_EQ(Entries(), std::vector<std::string>{"huge.orp"});
    }
    // The longest tail kept is only measured here; the hundred-megabyte case copies one.
    ASSERT_NO_FATAL_FAILURE(MakeLong(Path("longest.orp"), kLongest));
    std::uintmax_t tail = 0;
    EXPECT_EQ(PresetFileTail(Path("longest.orp"), tail), PresetFileError::None);
    EXPECT_EQ(tail, kMaxKeptTail);
}

// A tail that cannot be read whole (the file shrank after its length was taken) fails the save's
// content, and a refused piece stops it; either way the save fails and nothing is replaced.
TEST_F(LongFileTest, ATailThatCannotBeCopiedWholeFailsTheSave) {
    ASSERT_NO_FATAL_FAILURE(MakeLong(Path("old.orp"), 3 * kTailChunk));
    std::uintmax_t tail = 0;
    ASSERT_EQ(PresetFileTail(Path("old.orp"), tail), PresetFileError::None);
    ASSERT_EQ(tail, 3 * kTailChunk - DevImage::kSize);
    const DevImage image = SampleImage(kBit2);

    std::size_t pieces = 0;
    std::uintmax_t total = 0;
    const ByteSink take = [&](std::span<const std::uint8_t> piece) {
        ++pieces;
        total += piece.size();
        return piece.size() <= kTailChunk;
    };
    EXPECT_TRUE(WritePresetContent(Path("old.orp"), image, tail, take));
    EXPECT_EQ(total, 3 * kTailChunk);
    EXPECT_EQ(pieces, 4u);  // the record, then the tail in three pieces

    const ByteSink refuseTheSecond = [&, n = 0](std::span<const std::uint8_t>) mutable { return ++n < 2; };
    EXPECT_FALSE(WritePresetContent(Path("old.orp"), image, tail, refuseTheSecond));

    fs::resize_file(Path("old.orp"), 2 * kTailChunk);
    EXPECT_FALSE(WritePresetContent(Path("old.orp"), image, tail, take));
    EXPECT_FALSE(WritePresetContent(Path("gone.orp"), image, tail, take));
}

// Only a regular file is a preset file: a pipe, a device and a socket, named directly or through a
// link, are refused before they are opened (a pipe would hold the interface for good).
TEST_F(PresetFileTest, OnlyARegularFileIsLoadedOrSavedOver) {
    ASSERT_EQ(mkfifo(Path("pipe.orp").c_str(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket.orp").string();
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    fs::create_symlink(Path("pipe.orp"), Path("to-pipe.orp"));
    fs::create_symlink("/dev/zero", Path("to-zero.orp"));
    const std::vector<std::string> entries = Entries();

    FrmCtrl* frm = OpenWith(6, SampleImage(kBit2));
    ASSERT_TRUE(frm);
    const Bytes before = BytesOf(Image(6));
    const QString caption = frm->windowTitle();
    const auto onlyBox = [&](const std::string& text) {
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, text);
        EXPECT_EQ(prompter.boxes[0].title, " Error");
        prompter.boxes.clear();
    };
    for (const fs::path& p :
         {Path("pipe.orp"), fs::path("/dev/zero"), Path("socket.orp"), Path("to-pipe.orp"), Path("to-zero.orp")}) {
        SCOPED_TRACE("load " + p.string());
        Load(*frm, p);
        onlyBox(" The file cannot be read.");
        EXPECT_EQ(BytesOf(Image(6)), before);
        EXPECT_EQ(frm->windowTitle(), caption);
        EXPECT_TRUE(bus.FrameLog().empty());
    }
    for (const fs::path& p : {Path("pipe.orp"), Path("socket.orp"), Path("to-pipe.orp")}) {
        SCOPED_TRACE("save " + p.string());
        Save(*frm, p);
        onlyBox(" The file cannot be written.");
        EXPECT_EQ(frm->windowTitle(), caption);
    }
    // A device is checked below the toolbar: a save that got past the check would replace it.
    std::uintmax_t tail = 0;
    for (const fs::path& p : {fs::path("/dev/zero"), Path("to-zero.orp")})
        EXPECT_EQ(PresetFileTail(p, tail), PresetFileError::Unwritable) << p;
    EXPECT_TRUE(fs::is_fifo(Path("pipe.orp")));
    EXPECT_TRUE(fs::is_socket(Path("socket.orp")));
    EXPECT_TRUE(fs::is_symlink(Path("to-pipe.orp")));
    EXPECT_EQ(Entries(), entries);
    close(sock);

    // A link to a regular file is followed: the link stays and its file takes the record.
    Put(Path("real.orp"), Bytes(1000, 0xEE));
    fs::create_symlink(Path("real.orp"), Path("to-real.orp"));
    Save(*frm, Path("to-real.orp"));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(fs::is_symlink(Path("to-real.orp")));
    Bytes expected = BytesOf(Image(6));
    expected.resize(1000, 0xEE);
    EXPECT_EQ(Get(Path("real.orp")), expected);
    DevImage read{};
    EXPECT_EQ(ReadPresetFile(Path("to-real.orp"), read), PresetFileError::None);
    EXPECT_EQ(BytesOf(read), BytesOf(Image(6)));
}

TEST(QtFileChooserTest, TheDialogGetsTheFilterInQtsFormAndPathsKeepTheirCharacters) {
    EXPECT_EQ(QtFilterOf("file preset (*.orp)|*.orp"), "file preset (*.orp)");
    EXPECT_EQ(QtFilterOf("Text|*.txt|All|*"), "Text (*.txt);;All (*)");
    const QString name = QString::fromUtf8("/tmp/Bühne €.orp");
    EXPECT_EQ(NameOf(PathOf(name)), name);
    EXPECT_EQ(FileTitleOf(PathOf(name)), "Bühne €.orp");
}

}  // namespace
}  // namespace orvix
