// A window opened at once with one device: no scan marks the device offline, so a double click
// before the device list's first name pass finds nothing of the device read yet. The opening reads
// the device's running settings first: its window, image and saved preset file are those of a
// window opened after the pass, the openings after the pass send what they always sent, and a
// block read that fails ends the opening with nothing held.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/common/tables.h"
#include "core/params/image_ranges.h"

#include "ui/link/FrmSearchNet.h"
#include "ui/startup/program.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"
#include "ui/window/up_down.h"

#include "link/link_rig.h"
#include "sim/speakers_file_writer.h"
#include "support/bus_requests.h"
#include "support/fake_file_chooser.h"
#include "support/grid_clicks.h"
#include "support/running_settings.h"

namespace orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Frames;
namespace fs = std::filesystem;

constexpr DevSlot kDev = 4;

RequestFrame Probe() { return test::Probe(kDev); }
RequestFrame ImageRead() { return test::ImageRead(kDev); }
Frames NameReads() { return test::NameReads(kDev); }
// The setup read of a device with no stored preset.
Frames SetupReads() { return test::SetupReads(kDev); }
using test::Join;

// Every control of the window as the user sees it, in the order the window made them.
std::vector<std::string> ShownControls(const FrmCtrl& frm) {
    std::vector<std::string> shown;
    for (const QWidget* w : frm.findChildren<QWidget*>()) {
        std::string s = w->metaObject()->className();
        const auto add = [&s](const std::string& part) {
            s.push_back(' ');
            s.append(part);
        };
        if (const auto* slider = qobject_cast<const QSlider*>(w))
            add(std::to_string(slider->value()));
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            add(edit->text().toStdString());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            add(std::to_string(combo->currentIndex()));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add((button->isChecked() ? "on " : "off ") + button->text().toStdString());
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            add(label->text().toStdString());
        else if (const auto* upDown = qobject_cast<const UpDown*>(w))
            add(std::to_string(upDown->Value()));
        const QRect g = w->geometry();
        for (const int v : {g.x(), g.y(), g.width(), g.height()}) add(std::to_string(v));
        add(w->isVisibleTo(&frm) ? "shown" : "hidden");
        add(w->isEnabled() ? "enabled" : "disabled");
        add(w->toolTip().toStdString());
        shown.push_back(s);
    }
    return shown;
}

// Equal byte for byte; a difference is reported with its position.
void ExpectSameBytes(const Bytes& got, const Bytes& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(int(got[i]), int(expected[i])) << "byte " << i;
}

Bytes FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program started "with one device" on the fake platform (the start-up's probe, no scan),
// its device list shown and its name pass not yet run; the test runs the pass. In demo mode the
// port does not open and the user takes the single demo device.
class OneDeviceProgram : public test::FakePlatform {
public:
    explicit OneDeviceProgram(bool demo = false) {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("orvix-early-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder_ / "preset");
        sim::SimDevice& device = bus.AddDevice(kDev);
        device.running = test::RunningSettings();
        const std::string name = "Main Hall       ";
        for (int c = 0; c < reg::kNameLength; ++c)
            device.memory.at(reg::RegDevName + c) = static_cast<std::uint8_t>(name[static_cast<std::size_t>(c)]);

        app.state.startup.AppPath = folder_;
        app.fileChooser = &files;
        app.state.select.MultiDevice = false;
        app.state.select.SelectedId = kDev;
        app.state.select.InitCfg.CommPort = demo ? 0 : 1;
        if (demo) {
            std::vector<SpeakerRecord> records(kDevCount);
            records.at(kDev) = SpeakerRecord{kDev, {}, 1};
            WriteSpeakersCfg(folder_, records);
            prompter.answers = {MsgAnswer::Yes};  // the demo question
        }
        program.mainWindow.LoadAndShow(program.splash.Label2Progress());
        list = ShowFrmSearchNet(app, program.mainWindow);
        list->Timer1->stop();
        prompter.boxes.clear();
        bus.ClearLog();
    }
    ~OneDeviceProgram() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void NamePass() { list->Timer1_Timer(); }
    void DoubleClickRow() { test::DoubleClickRow(*list->MSFlexGrid1, 0); }
    FrmCtrl* Window() const {
        ControlWindows* windows = program.mainWindow.findChild<ControlWindows*>();
        return windows ? windows->CtrlWin(0) : nullptr;
    }
    // Save Preset to PC from the window's toolbar.
    Bytes SavePreset(FrmCtrl& frm) {
        const fs::path file = folder_ / "preset" / "saved.orp";
        files.answers = {file};
        QTest::mouseClick(frm.Command2[1], Qt::LeftButton);
        return FileBytes(file);
    }
    Bytes Image() const {
        const DevImage& im = app.state.params.DevImage[kDev];
        return Bytes(im.Bytes.begin(), im.Bytes.end());
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> t;
        for (const auto& b : prompter.boxes) t.push_back(b.text);
        return t;
    }
    // The list at rest: no window being prepared, the default pointer.
    bool ListIdle() const { return list->Label2->isHidden() && list->cursor().shape() == Qt::ArrowCursor; }

    test::HookedPort hooked{port};
    Program program{LinkServices{hooked, clock, prompter, programEnd, pump}};
    App& app = program.app;
    FrmSearchNet* list = nullptr;
    test::FakeFileChooser files;

private:
    fs::path folder_;
};

// What a user has of an opened window.
struct Opened {
    Bytes image;  // the device's whole record, 771 bytes
    std::vector<std::string> controls;
    std::string title;
    Bytes file;  // Save Preset to PC
    Frames frames;
};

Opened Take(OneDeviceProgram& p) {
    Opened o;
    FrmCtrl* frm = p.Window();
    if (!frm || !frm->IsLoaded()) {
        ADD_FAILURE() << "no window";
        return o;
    }
    o.image = p.Image();
    o.controls = ShownControls(*frm);
    o.title = frm->windowTitle().toStdString();
    o.frames = p.bus.FrameLog();
    o.file = p.SavePreset(*frm);
    return o;
}

// The double click made before the first name pass and the one made after it give the same
// window, image and file: the device's running settings, which are not the factory's. Only the
// early one reads them itself, once, before its setup read; the later one sends what an opening
// always sent. A demo device has nothing to read, early or late.
TEST(EarlyOpeningTest, AWindowOpenedBeforeTheNamePassShowsWhatTheDeviceRuns) {
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "device");
        OneDeviceProgram early(demo);
        early.DoubleClickRow();
        ASSERT_NE(early.Window(), nullptr);
        EXPECT_FALSE(early.list->Label1->isHidden());  // the names are still to come
        early.NamePass();
        const Opened first = Take(early);

        OneDeviceProgram late(demo);
        late.NamePass();
        late.DoubleClickRow();
        const Opened after = Take(late);

        ASSERT_EQ(first.image.size(), static_cast<std::size_t>(DevImage::kSize));
        ExpectSameBytes(first.image, after.image);
        EXPECT_EQ(first.controls, after.controls);
        EXPECT_EQ(first.title, after.title);
        EXPECT_EQ(first.file, after.file);
        EXPECT_EQ(first.file, first.image);
        EXPECT_TRUE(early.prompter.boxes.empty());
        EXPECT_TRUE(late.prompter.boxes.empty());

        if (demo) {
            EXPECT_TRUE(first.frames.empty());
            EXPECT_TRUE(after.frames.empty());
            continue;
        }
        const std::array<std::uint8_t, kBlockSize> running = test::RunningSettings();
        ExpectSameBytes(Bytes(first.image.begin(), first.image.begin() + kBlockSize),
                        Bytes(running.begin(), running.end()));
        DevImage asRun{};
        asRun.SetDeviceMemory(running);
        ASSERT_TRUE(SentValuesInRange(asRun));
        EXPECT_NE(running, FactoryImage);
        EXPECT_EQ(first.frames, Join({{Probe(), ImageRead()}, SetupReads(), NameReads(), {ImageRead()}}));
        EXPECT_EQ(after.frames, Join({NameReads(), {ImageRead()}, {Probe()}, SetupReads()}));
        EXPECT_EQ(early.port.BufferSize(), kFrameSize);
    }
}

// Once the image is read, later openings read it no more: a window closed and opened again sends
// its setup read only, before the name pass as after it.
TEST(EarlyOpeningTest, TheImageIsReadOnceARun) {
    OneDeviceProgram p;
    p.DoubleClickRow();
    ASSERT_NE(p.Window(), nullptr);
    p.Window()->UnloadWithoutQuestion();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.bus.ClearLog();
    p.DoubleClickRow();
    ASSERT_NE(p.Window(), nullptr);
    EXPECT_EQ(p.bus.FrameLog(), SetupReads());
    EXPECT_TRUE(p.prompter.boxes.empty());
}

// A block read that fails at an early opening ends it there: no setup read, no window, the slot
// and the count as they were, the list at rest. A port fault says what the link reports (nothing
// before the first window), and the next double click reads again; a block that never comes ends
// the program after "Time out", with nothing sent after it.
TEST(EarlyOpeningTest, AFailingBlockReadEndsTheOpeningCleanly) {
    struct Case {
        const char* what;
        std::function<void(OneDeviceProgram&)> arrange;
        Frames sent;
        std::vector<std::string> boxes;
        bool ended;
    };
    // clang-format off
    const Case cases[] = {
        {"the port does not open again", [](OneDeviceProgram& p) { p.port.failOpen = true; },
         {Probe()}, {}, false},
        {"the port fails the request", [](OneDeviceProgram& p) { p.port.failAtWrite = 2; },
         {Probe()}, {}, false},
        {"the port does not open again, failures reported",
         [](OneDeviceProgram& p) {
             p.app.state.link.ShowCommErrors = true;
             p.port.failOpen = true;
         },
         {Probe()}, {kCommFailureText}, false},
        {"the block never comes",
         [](OneDeviceProgram& p) {
             const int check = p.port.WriteCount();  // the presence check's write comes next
             p.hooked.beforeWrite = [&p, check](int writes) {
                 if (writes == check + 1) p.bus.DropNextAnswers(1000);
             };
         },
         {Probe(), ImageRead(), ImageRead(), ImageRead(), ImageRead(), ImageRead(), ImageRead()}, {"Time out"}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneDeviceProgram p;
        c.arrange(p);
        p.DoubleClickRow();

        EXPECT_EQ(p.bus.FrameLog(), c.sent);
        EXPECT_EQ(p.BoxTexts(), c.boxes);
        EXPECT_EQ(p.programEnd.Ended(), c.ended);
        const WindowTable& t = p.app.state.windows;
        EXPECT_EQ(t.OpenWindows, -1);
        for (const WinTabEntry& e : t.WinTab) EXPECT_FALSE(e.InUse);
        EXPECT_EQ(p.Window(), nullptr);
        EXPECT_TRUE(p.ListIdle());
        EXPECT_FALSE(p.app.state.devices.DevImageRead[kDev]);
        if (c.ended) continue;

        // The port works again: the next double click reads the image (the presence check was
        // made) and opens; a device the failure dropped is reconnected first.
        p.port.failOpen = false;
        p.hooked.beforeWrite = nullptr;
        p.bus.ClearLog();
        p.prompter.boxes.clear();
        const bool dropped = !c.boxes.empty();
        if (dropped) p.prompter.answers = {MsgAnswer::Yes};  // "Do you want connect this device, are you sure ? "
        p.DoubleClickRow();
        ASSERT_NE(p.Window(), nullptr);
        EXPECT_EQ(p.bus.FrameLog(), dropped ? Join({{Probe()}, NameReads(), {ImageRead()}, SetupReads()})
                                            : Join({{ImageRead()}, SetupReads()}));
        const Bytes image = p.Image();
        const std::array<std::uint8_t, kBlockSize> running = test::RunningSettings();
        ExpectSameBytes(Bytes(image.begin(), image.begin() + kBlockSize), Bytes(running.begin(), running.end()));
    }
}

}  // namespace
}  // namespace orvix
