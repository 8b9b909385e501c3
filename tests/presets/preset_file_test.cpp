// Preset files: the toolbar's save writes the device's 771-byte image as the whole file, the load
// reads it back, forces two flag bits from the connected device and sends the whole preset; bad
// files and cancelled dialogs change nothing.
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../window/ctrl_rig.h"
#include "common/qt_file_chooser.h"
#include "params/dev_flags.h"
#include "presets/preset_file.h"
#include "support/fake_file_chooser.h"

namespace orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<RequestFrame>;
namespace fs = std::filesystem;

constexpr std::uint8_t kBit2 = 4;
constexpr std::uint8_t kBit4 = 16;

Bytes BytesOf(const DevImage& image) { return Bytes(image.Bytes.begin(), image.Bytes.end()); }

// The factory settings with every part of the record marked: the spare byte, mutes on Out 1 and
// Out 6 (stored and live alike), a preset name and an unused register, and view settings.
DevImage SampleImage(std::uint8_t flags) {
    DevImage im{};
    im.SetDeviceMemory(FactoryImage);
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
    bool MainPointerBusy() const { return area.cursor().shape() == Qt::BusyCursor; }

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
        EXPECT_EQ(frm->windowTitle().toStdString(), "ID:" + std::to_string(dev) +
                                                        " Orvix-A - Last preset loaded: come from PC - p.orp");
        EXPECT_TRUE(prompter.boxes.empty());
        ++dev;
    }
}

TEST_F(PresetFileTest, TheLoadTakesStatusBit2AndTheSourceFromTheConnectedDevice) {
    struct Case {
        std::uint8_t fileFlags;
        bool deviceBit2;
        int savedSource;
        std::uint8_t flagsAfter;
    };
    const Case cases[] = {
        {0xFF, false, 0, 0xFF & ~(kBit2 | kBit4)},
        {0x00, true, 1, kBit2 | kBit4},
        {kBit4 | 0x40, true, 0, kBit2 | 0x40},
        {kBit2 | 0x83, false, 1, kBit4 | 0x83},
    };
    for (const Case& c : cases) {
        const DevImage file = SampleImage(c.fileFlags);
        Put(Path("f.orp"), BytesOf(file));
        app.state.params.DevImage[4] = DevImage{};
        app.state.params.DevRec[4].StatusBit2 = c.deviceBit2;
        app.state.SavedSource[4] = c.savedSource;
        app.state.SavedSource[5] = 1 - c.savedSource;  // another device's source counts for nothing

        ASSERT_EQ(LoadPresetImage(app, 4, Path("f.orp")), PresetFileError::None);
        DevImage expected = file;
        expected.RegMirror(reg::RegFlags) = c.flagsAfter;
        EXPECT_EQ(BytesOf(Image(4)), BytesOf(expected)) << "file flags " << int(c.fileFlags);
        EXPECT_EQ(app.state.params.DevRec[4].InputSource, c.savedSource == 1);
        EXPECT_EQ(app.state.params.DevRec[4].StatusBit2, c.deviceBit2);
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
    const Case cases[] = {
        {"missing", [&] { return Path("gone.orp"); }, " File not found. Try again."},
        {"empty", [&] { Put(Path("e.orp"), {}); return Path("e.orp"); }, wrongSize},
        {"one byte short", [&] { Put(Path("s.orp"), Bytes(770, 1)); return Path("s.orp"); }, wrongSize},
        {"a folder", [&] { fs::create_directories(Path("d.orp")); return Path("d.orp"); },
         " The file cannot be read."},
    };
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

TEST(QtFileChooserTest, TheDialogGetsTheFilterInQtsFormAndPathsKeepTheirCharacters) {
    EXPECT_EQ(QtFilterOf("file preset (*.orp)|*.orp"), "file preset (*.orp)");
    EXPECT_EQ(QtFilterOf("Text|*.txt|All|*"), "Text (*.txt);;All (*)");
    const QString name = QString::fromUtf8("/tmp/Bühne €.orp");
    EXPECT_EQ(NameOf(PathOf(name)), name);
    EXPECT_EQ(FileTitleOf(PathOf(name)), "Bühne €.orp");
}

} // namespace
} // namespace orvix
