// Reading a preset from the device: the dialog, the refusal of an empty slot and the question,
// then exactly one register read and one block read of the slot with the port's buffers at 432
// bytes, and the window filled from the image without a settings request.
#include <string>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/presets/preset_read.h"

#include "ui/common/twips.h"
#include "ui/presets/FrmRead.h"

#include "../window/ctrl_rig.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
using Bytes = std::vector<std::uint8_t>;

constexpr DevSlot kDev = 3;
constexpr int kOut1Gain = 183 + 1;  // AddrGain(2) + GainRec::Gain

const RequestFrame kMaskRead = BuildFrame(kDev, CmdReadRegister, {0, 0x12, 0, 0, 0, 0, 0, 0});
RequestFrame BlockRead(int slot) {
    return BuildFrame(kDev, CmdReadBlock, {static_cast<std::uint8_t>(slot), 0, 0, 0, 0, 0, 0, 0});
}

class PresetReadTest : public test::CtrlRig {
protected:
    PresetReadTest() {
        app.state.select.InitCfg.CommPort = 1;  // the port the rig has opened
        DevRec& rec = Rec();
        for (int p = 0; p < kPresetCount; ++p) rec.PresetName[static_cast<std::size_t>(p)] = "  Preset Empty  ";
        rec.PresetName[3] = "Theatre         ";
        rec.PresetUsed[3] = reg::SlotMarker;
        rec.PresetUsed[1] = 0x54;  // anything but the marker is empty

        // The window shows the factory settings with status bit 2 (mutes from the preset) and
        // its own view settings.
        DevImage& image = Image();
        image.SetDeviceMemory(FactoryImage);
        image.ParamImage(layout::kSpareByte) = 0x5A;
        image.RegMirror(reg::RegFlags) = 4;
        image.ViewBlock(view::ShowCursor(1)) = 1;
        image.ViewBlock(view::ViewMode(2)) = 1;
        image.ViewBlock(80) = 0x33;

        frm = Open(kDev);
        bus.ClearLog();

        // Slot 3 of the device: the window's settings with Out 1 at +6 dB, In A and Out 6 muted
        // (stored and live).
        preset.assign(Image().Bytes.begin(), Image().Bytes.begin() + kBlockSize);
        preset[kOut1Gain] = 66;
        preset[layout::kMuteCopy] = 0x81;
        sim::SimDevice& d = bus.AddDevice(kDev);
        std::copy(preset.begin(), preset.end(), d.memory.begin() + reg::PresetArea(3, 0));
        d.memory[reg::RegMuteMask] = 0x81;
    }

    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    Bytes ImageBytes() { return Bytes(Image().Bytes.begin(), Image().Bytes.end()); }

    // Selects the row, answers the question (if one comes) and clicks "Read".
    void Read(FrmRead& d, int row, MsgAnswer answer = MsgAnswer::Yes) {
        d.List1->setCurrentRow(row);
        prompter.answers = {answer};
        QTest::mouseClick(d.Command1[1], Qt::LeftButton);
    }

    Bytes preset;
    FrmCtrl* frm = nullptr;
};

TEST_F(PresetReadTest, TheDialogListsTheDevicesPresets) {
    ASSERT_TRUE(frm);
    FrmRead d(app, *frm);
    EXPECT_EQ(d.windowTitle(), "Orvix-A Read Preset");
    EXPECT_EQ(d.size(), QSize(Px(3465), Px(2865)));
    EXPECT_EQ(d.Label1->text(), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(d.Label3->text(), "Memory Preset");
    EXPECT_EQ(d.Command1[0]->text(), "Cancel");
    EXPECT_EQ(d.Command1[1]->text(), "Read");
    EXPECT_EQ(d.List1->toolTip(), "Select a preset");
    ASSERT_EQ(d.List1->count(), 8);
    EXPECT_EQ(d.List1->item(3)->text(), "Theatre         ");
    EXPECT_EQ(d.List1->currentRow(), 0);
    EXPECT_TRUE(d.List1->item(0)->isSelected());
}

TEST_F(PresetReadTest, ReadTakesTheSlotIntoTheImageAndFillsTheWindowWithoutSending) {
    Bytes expected = ImageBytes();
    std::copy(preset.begin(), preset.end(), expected.begin());
    expected[433 + 0x12] = 0x81;
    const int opens = port.OpenCount();
    FrmRead d(app, *frm);
    d.show();
    Read(d, 3);

    ASSERT_EQ(prompter.boxes.size(), 1u);
    const test::ShownBox& q = prompter.boxes[0];
    EXPECT_EQ(q.text, "Overwrite current editing, are you sure ? ");
    EXPECT_EQ(q.title, "Read Preset");
    EXPECT_EQ(q.icon, MsgIcon::None);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, MsgAnswer::Yes);

    // Two requests and no settings request from the apply; the block came through 432-byte
    // buffers (13-byte ones cannot take it) and the port is back at 13.
    EXPECT_EQ(bus.FrameLog(), (Frames{kMaskRead, BlockRead(3)}));
    EXPECT_EQ(port.OpenCount(), opens + 2);
    EXPECT_EQ(port.BufferSize(), 13);
    EXPECT_TRUE(port.IsOpen());

    // The preset's bytes, the live mask; the spare byte, registers and view settings as they were.
    EXPECT_EQ(ImageBytes(), expected);
    EXPECT_EQ(frm->Slider1[2]->value(), 120 - 66);
    EXPECT_TRUE(frm->Check1[0]->isChecked());
    EXPECT_TRUE(frm->Check1[7]->isChecked());
    EXPECT_FALSE(frm->Check1[2]->isChecked());
    EXPECT_EQ(frm->windowTitle().toStdString(),
              "ID:3 Orvix-A - Last preset loaded: come from DEVICE - Theatre         ");
    const AppState& s = app.state;
    EXPECT_FALSE(s.link.ApplyAllBusy);
    EXPECT_FALSE(s.ctrl.FillFromFile);
    EXPECT_FALSE(s.startup.FillFromRead);
    EXPECT_EQ(s.ctrl.NoRedraw, 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(PresetReadTest, TheRegisterValueSetsTheMutesBeforeTheApply) {
    ASSERT_TRUE(ReadPresetFromDevice(app, kDev, 3));
    EXPECT_EQ(Rec().Mute, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
    EXPECT_EQ(Image().RegMirror(reg::RegMuteMask), 0x81);
    EXPECT_FALSE(ReadPresetFromDevice(app, kDev, 8));
    EXPECT_FALSE(ReadPresetFromDevice(app, 33, 0));
    EXPECT_EQ(bus.FrameLog(), (Frames{kMaskRead, BlockRead(3)}));
}

TEST_F(PresetReadTest, AnEmptySlotIsRefusedAndNoKeepsTheDialogOpen) {
    const Bytes before = ImageBytes();
    const QString caption = frm->windowTitle();
    FrmRead d(app, *frm);
    d.show();
    for (int row : {0, 1}) {
        prompter.boxes.clear();
        Read(d, row, MsgAnswer::Ok);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "Preset empty");
        EXPECT_EQ(prompter.boxes[0].title, "Read Preset");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(d.isVisible());
    }
    prompter.boxes.clear();
    Read(d, 3, MsgAnswer::No);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.Command1[0], Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);

    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(ImageBytes(), before);
    EXPECT_EQ(frm->windowTitle(), caption);
}

TEST_F(PresetReadTest, AFailureStopsTheReadAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> fault;
        Frames wire;
        std::string box;  // the failure's message
        bool windowOpen;
    };
    const Case cases[] = {
        {"mask read unanswered", [&] { bus.DropNextAnswers(5); }, Frames(5, kMaskRead), "Communication problem", false},
        // The port closed for the block does not open again: the device is dropped at once, not
        // at the window's next request.
        {"port does not reopen", [&] { port.failOpen = true; }, Frames{kMaskRead}, "Communication problem", false},
        {"block times out", [&] { bus.ShortNextBlocks(6, 100); },
         Frames{kMaskRead, BlockRead(3), BlockRead(3), BlockRead(3), BlockRead(3), BlockRead(3), BlockRead(3)},
         "Time out", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::CtrlRig::Flush();
        QPointer<FrmCtrl> window = frm;
        ASSERT_TRUE(window);
        const Bytes before = ImageBytes();
        const auto mutes = Rec().Mute;
        const QString caption = frm->windowTitle();
        const bool check7 = frm->Check1[7]->isChecked();
        prompter.boxes.clear();
        FrmRead d(app, *frm);
        d.show();
        c.fault();
        bus.ClearLog();
        Read(d, 3);

        EXPECT_EQ(bus.FrameLog(), c.wire);
        ASSERT_EQ(prompter.boxes.size(), c.box.empty() ? 1u : 2u);
        if (!c.box.empty()) {
            EXPECT_TRUE(prompter.boxes[1].text == c.box || prompter.boxes[1].title == c.box);
        }
        EXPECT_EQ(ImageBytes(), before);
        EXPECT_EQ(Rec().Mute, mutes);
        EXPECT_EQ(window->IsClosed(), !c.windowOpen);
        EXPECT_EQ(app.state.devices.DevOffline[kDev], !c.windowOpen);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(window->Check1[7]->isChecked(), check7);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(app.state.link.ApplyAllBusy);

        // Back to a working line and an open window for the next case.
        port.failOpen = false;
        programEnd.ended = false;
        if (!port.IsOpen()) app.link.SetPortBuffers(kFrameSize);
        if (window->IsClosed()) {
            app.state.devices.DevOffline[kDev] = false;
            frm = Open(kDev);
        }
    }
    EXPECT_EQ(programEnd.calls, 1);
}

TEST_F(PresetReadTest, InDemoModeTheWindowIsRefilledFromItsImage) {
    app.state.link.DemoMode = true;
    const Bytes before = ImageBytes();
    FrmRead d(app, *frm);
    d.show();
    Read(d, 3);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(ImageBytes(), before);
    EXPECT_EQ(frm->Slider1[2]->value(), 120 - FactoryImage[kOut1Gain]);
    EXPECT_EQ(frm->windowTitle().toStdString(),
              "ID:3 Orvix-A - Last preset loaded: come from DEVICE - Theatre         ");
}

TEST_F(PresetReadTest, TheToolbarOpensTheDialogModally) {
    const auto open = [&] { QTest::mouseClick(frm->Command2[3], Qt::LeftButton); };
    WhileShown<FrmRead>(open, [&](FrmRead& d) {
        QTest::mouseClick(d.Command1[0], Qt::LeftButton);  // Cancel
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(bus.FrameLog().empty());
}

}  // namespace
}  // namespace orvix
