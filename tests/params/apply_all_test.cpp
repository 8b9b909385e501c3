// Filling a control window from its device's image: what every block's controls show, the image
// bytes the fill stores back, the frames a preset file's fill sends (and that the other variants
// send none), where the mutes come from, a failed request that ends the fill, and the fill flags
// each kind of fill raises for the apply only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/params/apply_values.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"

#include "ui/params/apply_all.h"
#include "ui/window/click_label.h"
#include "ui/window/graph_picture.h"
#include "ui/window/up_down.h"

#include "../window/ctrl_rig.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
using apply::FillVariant;
using apply::MuteSource;

constexpr DevSlot kDev = 7;
constexpr int kFlagsByte = DevImage::kRegMirrorBase + reg::RegFlags;  // 449
constexpr std::uint8_t kBit2 = 4, kSource = 16, kMetres = 64;

std::uint8_t B(int v) { return static_cast<std::uint8_t>(v); }
RequestFrame F(std::uint8_t cmd, const DataBytes& d) { return BuildFrame(kDev, cmd, d); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// A device's image with the factory parameters and the given flags byte.
DevImage Factory(std::uint8_t flags) {
    DevImage image{};
    image.SetDeviceMemory(FactoryImage);
    image.RegMirror(reg::RegFlags) = flags;
    return image;
}

// The factory image as a window's load leaves it, and so as a preset file holds it: the gate
// records' bytes brought into range (attack 29, release 18, threshold 10).
DevImage SavedFactory(std::uint8_t flags) {
    DevImage image = Factory(flags);
    for (ChannelIndex ch = 0; ch < 2; ++ch) {
        const int rec = AddrDyn[At(ch)];
        image.ParamImage(rec + DynRec::Attack) = kAttackIndexMax;
        image.ParamImage(rec + DynRec::Release) = kReleaseIndexMax;
        image.ParamImage(rec + DynRec::Threshold) = kGateThresholdMax;
    }
    return image;
}

// ---- Decisions without a window ----

TEST(ApplyValues, VariantAndMuteSource) {
    EXPECT_EQ(apply::ChooseFillVariant(false, false), FillVariant::WindowLoad);
    EXPECT_EQ(apply::ChooseFillVariant(false, true), FillVariant::FileLoad);
    EXPECT_EQ(apply::ChooseFillVariant(true, true), FillVariant::DeviceRead);
    EXPECT_EQ(apply::ChooseFillVariant(true, false), FillVariant::DeviceRead);

    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::WindowLoad, false), MuteSource::LiveRegister);
    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::WindowLoad, true), MuteSource::LiveRegister);
    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::DeviceRead, true), MuteSource::PresetByte);
    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::FileLoad, true), MuteSource::PresetByte);
    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::DeviceRead, false), MuteSource::InputsOpenOutputsMuted);
    EXPECT_EQ(apply::ChooseMuteSource(FillVariant::FileLoad, false), MuteSource::InputsOpenOutputsMuted);
}

TEST(ApplyValues, BytesOutsideTheirRangeGiveTheRangesEnd) {
    DevImage image{};
    image.SetDeviceMemory(FactoryImage);
    // The factory gate records: threshold 32, release 73, attack 32.
    EXPECT_EQ(apply::DynSliders(image, 0), (apply::DynPositions{0, 0, 0}));
    EXPECT_EQ(apply::DynSliders(image, 2), (apply::DynPositions{60 - 58, 18 - 10, 29 - 5}));

    image.ParamImage(AddrDelay[1]) = 0x09;
    image.ParamImage(AddrDelay[1] + 1) = 0xC4;  // 2500 ms
    EXPECT_EQ(apply::DelayControls(image, 1), (apply::DelayValues{2500, 0}));
    image.ParamImage(AddrDelay[1] + 1) = 0xC5;
    image.ParamImage(AddrDelay[1] + 2) = 48;
    EXPECT_EQ(apply::DelayControls(image, 9), (apply::DelayValues{2500, 47}));

    image.ParamImage(AddrPeq[3] + PeqRec::Gain) = 0;
    image.ParamImage(AddrPeq[3] + PeqRec::FreqCode) = 121;
    image.ParamImage(AddrPeq[3] + PeqRec::BwCode) = 60;
    EXPECT_EQ(apply::BandControls(image, 3), (apply::BandValues{150, "20000", 59}));
    image.ParamImage(AddrShelf[1] + ShelfRec::Type) = 3;  // In A high shelf: three types
    image.ParamImage(AddrShelf[9] + ShelfRec::Type) = 5;  // Out 6: five types
    EXPECT_EQ(apply::ShelfControls(image, 1).Type, 2);
    EXPECT_EQ(apply::ShelfControls(image, 9).Type, 4);
    image.ParamImage(AddrCrossover[4] + CrossoverRec::SlopeCode) = 11;
    EXPECT_EQ(apply::CrossoverControls(image, 4), (apply::CrossoverValues{"200", 10}));
    image.ParamImage(AddrRouting[5]) = 3;
    EXPECT_EQ(apply::RoutingPosition(image, 5), 2);
    image.ViewBlock(view::ViewMode(2)) = 3;
    EXPECT_EQ(apply::StoredViewMode(image, 2), 2);
}

TEST(ApplyValues, OutputNamesAreTakenAsANameBoxShowsThem) {
    DevImage image{};
    image.SetDeviceMemory(FactoryImage);
    const std::uint8_t sud[6] = {' ', 'S', 0xFC, 'd', ' ', ' '};
    const std::uint8_t cut[6] = {'A', 'B', 0, 'C', 'D', 'E'};
    for (int j = 0; j < 6; ++j) {
        image.ParamImage(AddrName[3] + j) = sud[j];
        image.ParamImage(AddrName[4] + j) = cut[j];
    }
    const ChannelNames shown{"Kick", "Snare", "a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(apply::NamesFromImage(shown, image), (ChannelNames{"Kick", "Snare", " Out 1",
                                                                 " S\xC3\xBC"
                                                                 "d  ",
                                                                 "AB", " Out 4", " Out 5", " Out 6"}));
}

// ---- Filling a window ----

class ApplyAllTest : public test::CtrlRig {
protected:
    // Opens the device's window on `image`; the load's fill sends nothing.
    void OpenOn(const DevImage& image) {
        Image() = image;
        frm = Open(kDev);
        ASSERT_TRUE(frm);
    }

    void FileFill() { ApplyPreset(app, *frm, FillVariant::FileLoad); }
    void DeviceRead() { ApplyPreset(app, *frm, FillVariant::DeviceRead); }

    DevImage& Image() { return app.state.params.DevImage[kDev]; }
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }

    // The record bytes where the image differs from `before`, with their new values.
    std::map<int, int> Changes(const DevImage& before) {
        std::map<int, int> changed;
        for (int i = 0; i < DevImage::kSize; ++i)
            if (Image().Bytes[At(i)] != before.Bytes[At(i)]) changed[i] = Image().Bytes[At(i)];
        return changed;
    }

    std::vector<bool> Mutes() const {
        std::vector<bool> m;
        for (int k = 0; k < kDoubled; ++k) m.push_back(frm->Check1[At(k)]->isChecked());
        return m;
    }

    QPointer<FrmCtrl> frm;
};

TEST_F(ApplyAllTest, AWindowOpenedOnTheFactoryImageShowsEveryBlockAndSendsNothing) {
    DevImage image = Factory(32 | kSource | kMetres);  // a demo device, digital, delays in metres
    image.RegMirror(reg::RegMuteMask) = 0x26;          // In B, Out 1, Out 4 muted live
    image.ViewBlock(view::ShowCursor(3)) = 1;
    image.ViewBlock(view::OverlayCheck(1, 2)) = 1;
    image.ViewBlock(view::ViewMode(0)) = 1;
    image.ViewBlock(view::ViewMode(4)) = 2;
    OpenOn(image);

    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(frm->SSTab1->currentIndex(), 10);  // the overview, although the names passed tab 7
    EXPECT_FALSE(app.state.ctrl.Loading);

    // Mutes from the live register, both sets; the source combo from bit 4.
    EXPECT_EQ(Mutes(), (std::vector<bool>{0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(frm->Combo4->currentIndex(), 1);
    EXPECT_TRUE(Rec().InputSource && Rec().StatusBit5 && Rec().DelayUnits && !Rec().StatusBit2);

    for (int o = 0; o < 6; ++o) EXPECT_EQ(frm->Combo3[At(o)]->currentIndex(), 1) << o;  // In B

    // The gates at the ends of their ranges (see below), the limiters as stored.
    EXPECT_EQ(frm->Slider4[0]->value(), 0);
    EXPECT_EQ(frm->Slider5[1]->value(), 0);
    EXPECT_EQ(frm->Slider6[1]->value(), 0);
    EXPECT_EQ(frm->Text9[0]->text(), "-90.0");
    EXPECT_EQ(frm->Text10[0]->text(), "2.0s");
    EXPECT_EQ(frm->Text11[0]->text(), "200ms");
    EXPECT_EQ(frm->Slider4[2]->value(), 2);
    EXPECT_EQ(frm->Text9[2]->text(), "19");
    EXPECT_EQ(frm->Text10[2]->text(), "1.2s");
    EXPECT_EQ(frm->Text11[2]->text(), " 10ms");

    EXPECT_EQ(frm->Text8[0]->text(), "36");
    EXPECT_EQ(frm->Combo2[0]->currentIndex(), 0);
    EXPECT_EQ(frm->Text8[1]->text(), "63");
    EXPECT_EQ(frm->Combo2[1]->currentIndex(), 2);
    EXPECT_EQ(frm->Text8[11]->text(), "20000");

    const char* inputFreqs[] = {"36", "63", "113", "200", "358", "630", "1125", "2000", "3575", "6300"};
    for (int b = 0; b < 20; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(frm->Slider2[At(b)]->value(), 75);
        EXPECT_EQ(frm->Text3[At(b)]->text(), "0");
        EXPECT_EQ(frm->Text4[At(b)]->text(), inputFreqs[b % 10]);
        EXPECT_EQ(frm->UpDown3[At(b)]->Value(), 8);
        EXPECT_EQ(frm->Text5[At(b)]->text(), "0.45");
    }
    EXPECT_EQ(frm->Text4[20]->text(), "26");  // Out 1's bands
    EXPECT_EQ(frm->Text4[23]->text(), "63");

    EXPECT_EQ(frm->Slider3[0]->value(), 12);
    EXPECT_EQ(frm->Text6[0]->text(), "0");
    EXPECT_EQ(frm->Text7[0]->text(), "85");
    EXPECT_EQ(frm->Text7[1]->text(), "630");
    EXPECT_EQ(frm->Combo1[0]->currentIndex(), 0);
    EXPECT_EQ(frm->Text7[4]->text(), "36");

    for (int k = 0; k < kDoubled; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(frm->Check2[At(k)]->isChecked());
        EXPECT_EQ(frm->Slider1[At(k)]->value(), 60);
        EXPECT_EQ(frm->Text1[At(k)]->text(), "0");
    }
    // In A's 20 ms in metres on both sets; the unit's option follows bit 6, and its click showed
    // the channel tab's box without the unit.
    EXPECT_EQ(frm->UpDown2[0]->Value(), 20);
    EXPECT_EQ(frm->UpDown2[8]->Value(), 20);
    EXPECT_EQ(frm->Text2[0]->text(), "6.8 m");
    EXPECT_EQ(frm->Text2[8]->text(), "6.8");
    EXPECT_EQ(frm->UpDown2[2]->Value(), 0);
    EXPECT_TRUE(frm->Option1[1]->isChecked());

    EXPECT_EQ(frm->Slider100->value(), 60);
    EXPECT_EQ(frm->Text100->text(), "0");
    EXPECT_EQ(frm->Label300[0]->text(), "In A");
    EXPECT_EQ(frm->Label300[2]->text(), " Out 1");
    EXPECT_EQ(frm->SSTab1->tabText(7), " Out 6");

    for (int ch = 0; ch < 8; ++ch) EXPECT_EQ(frm->Check3[At(ch)]->isChecked(), ch == 3) << ch;
    EXPECT_TRUE(frm->Check5[2]->isChecked());
    EXPECT_FALSE(frm->Check5[1]->isChecked());
    EXPECT_FALSE(frm->Check4[2]->isChecked());
    EXPECT_TRUE(frm->Option2[1]->isChecked());
    EXPECT_TRUE(frm->Option2[3]->isChecked());
    EXPECT_TRUE(frm->Option2[14]->isChecked());

    // What the procedures stored back: the gates' clamped values, and the live mutes in the
    // preset's mute byte. Nothing else changed.
    EXPECT_EQ(Changes(image),
              (std::map<int, int>{{66, 29}, {67, 18}, {69, 10}, {71, 0x26}, {138, 29}, {139, 18}, {141, 10}}));
    EXPECT_EQ(Rec().DynThreshold[0], 10);
    EXPECT_EQ(Rec().DynRelease[0], 18);
    EXPECT_EQ(Rec().DynAttack[0], 29);
}

TEST_F(ApplyAllTest, AnImageOfHighBytesPutsEveryControlAtTheEndOfItsRange) {
    DevImage image{};
    image.Bytes.fill(0xFF);
    OpenOn(image);
    EXPECT_TRUE(bus.FrameLog().empty());

    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(frm->Slider4[At(ch)]->value(), 0);
        EXPECT_EQ(frm->Slider5[At(ch)]->value(), 0);
        EXPECT_EQ(frm->Slider6[At(ch)]->value(), 0);
        EXPECT_EQ(frm->Slider1[At(ch)]->value(), 0);
        EXPECT_TRUE(frm->Check2[At(ch)]->isChecked());
        EXPECT_TRUE(frm->Check3[At(ch)]->isChecked());
        EXPECT_EQ(frm->UpDown2[At(ch)]->Value(), 2500);
        EXPECT_EQ(frm->UpDown1[At(ch + 8)]->Value(), 47);
    }
    for (int o = 0; o < 6; ++o) {
        EXPECT_EQ(frm->Combo3[At(o)]->currentIndex(), 2);
        EXPECT_TRUE(frm->Option2[At(3 * o + 2)]->isChecked());
        for (QCheckBox* box : frm->OverlayChecks(o)) EXPECT_TRUE(box->isChecked());
    }
    for (int x = 0; x < kCrossoverCount; ++x) {
        EXPECT_EQ(frm->Text8[At(x)]->text(), "20000");
        EXPECT_EQ(frm->Combo2[At(x)]->currentIndex(), 10);
    }
    for (int b = 0; b < kBandCount; ++b) {
        EXPECT_EQ(frm->Slider2[At(b)]->value(), 0);
        EXPECT_EQ(frm->Text4[At(b)]->text(), "20000");
        EXPECT_EQ(frm->UpDown3[At(b)]->Value(), 59);
    }
    for (int s = 0; s < kShelfCount; ++s) {
        EXPECT_EQ(frm->Slider3[At(s)]->value(), 0);
        EXPECT_EQ(frm->Combo1[At(s)]->currentIndex(), s < 4 ? 2 : 4);
    }
    EXPECT_EQ(frm->Slider100->value(), 0);
    EXPECT_EQ(frm->Label300[7]->text(), Q("\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF"));

    // The procedures store what the controls show: the largest values.
    const DevImage& im = Image();
    EXPECT_EQ(im.ParamImage(AddrDyn[0] + DynRec::Threshold), 10);
    EXPECT_EQ(im.ParamImage(AddrDyn[4] + DynRec::Threshold), 60);
    EXPECT_EQ(im.ParamImage(AddrDyn[4] + DynRec::Release), 18);
    EXPECT_EQ(im.ParamImage(AddrDyn[4] + DynRec::Attack), 29);
    EXPECT_EQ(im.ParamImage(AddrPeq[30] + PeqRec::Gain), 150);
    EXPECT_EQ(im.ParamImage(AddrPeq[30] + PeqRec::FreqCode), 120);
    EXPECT_EQ(im.ParamImage(AddrPeq[30] + PeqRec::BwCode), 59);
    EXPECT_EQ(im.ParamImage(AddrShelf[2] + ShelfRec::Type), 2);
    EXPECT_EQ(im.ParamImage(AddrCrossover[7] + CrossoverRec::SlopeCode), 10);
    EXPECT_EQ(im.ParamImage(AddrDelay[3]), 0x09);
    EXPECT_EQ(im.ParamImage(AddrDelay[3] + 1), 0xC4);
    EXPECT_EQ(im.ParamImage(AddrDelay[3] + 2), 47);
    EXPECT_EQ(im.ParamImage(AddrPhase[6]), 1);
    EXPECT_EQ(im.ParamImage(AddrRouting[1]), 2);
    EXPECT_EQ(im.ParamImage(AddrGain[5] + GainRec::Gain), 120);
    EXPECT_EQ(im.ParamImage(layout::kMasterRec), 120);
    EXPECT_EQ(im.ViewBlock(view::ShowCursor(2)), 1);
}

// The requests of a preset file's fill, in the order the blocks are applied, for the factory
// image as a file holds it: the window showed a zeroed image (routing In A, delays as time).
Frames FactoryFileFrames() {
    const DevImage file = SavedFactory(0);
    const auto at = [&](int i) { return file.ParamImage(i); };
    Frames f;
    f.push_back(F(CmdLoadBracket, {0, 0, 0, 0, 0, 0, 0, 0}));
    for (int ch = 0; ch < 8; ++ch) {  // the preset's mute byte 71 = 0x20: Out 4
        f.push_back(F(CmdMute, {B(ch), 0, 0, 0, 0, 0, 0, B(ch == 5)}));
        f.push_back(F(CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, 0x20)));
    }
    for (int o = 0; o < 6; ++o)  // In B: the combo's own click, then the fill's call
        for (int twice = 0; twice < 2; ++twice) f.push_back(F(CmdRouting, {B(o + 2), 0, 0, 0, 0, 0, 0, 1}));
    for (int ch = 0; ch < 8; ++ch) {
        const int r = AddrDyn[At(ch)];
        for (int i = 0; i < 3; ++i) f.push_back(F(CmdDynamics, {B(ch), 0, 0, 0, at(r), at(r + 1), 0, at(r + 3)}));
    }
    for (int x = 0; x < 12; ++x) {
        const int r = AddrCrossover[At(x)];
        f.push_back(F(CmdCrossover, {B(x / 2 + 2), B(x % 2), 0, 0, 0, 0, at(r + 1), at(r + 2)}));
    }
    for (int b = 0; b < 44; ++b) {
        const int r = AddrPeq[At(b)];
        const ChannelPosition p = BandChannel(b);
        f.push_back(F(CmdPeq, {B(p.Channel), B(p.Position), 0, 0, at(r + 1), at(r + 2), 0, at(r + 4)}));
    }
    for (int s = 0; s < 10; ++s) {
        const int r = AddrShelf[At(s)];
        const ChannelPosition p = ShelfChannel(s);
        f.push_back(F(CmdShelf, {B(p.Channel), B(p.Position), 0, 0, at(r + 1), at(r + 2), 0, at(r + 4)}));
    }
    for (int ch = 0; ch < 8; ++ch) f.push_back(F(CmdPhase, {B(ch), 0, 0, 0, 0, 0, 0, at(AddrPhase[At(ch)])}));
    for (int k = 0; k < 16; ++k) {
        const int r = AddrDelay[At(k)];
        f.push_back(F(CmdDelay, {B(k % 8), 0, 0, 0, 0, at(r), at(r + 1), at(r + 2)}));
    }
    // The unit's option, changed to "Meter", writes the flags register itself.
    f.push_back(F(CmdWriteRegister, WriteRegisterData(reg::RegFlags, kBit2 | kMetres)));
    for (int ch = 0; ch < 8; ++ch) f.push_back(F(CmdGain, {B(ch), 0, 0, 0, 0, 0, 0, at(AddrGain[At(ch)] + 1)}));
    for (int i = 2; i < 8; ++i) {
        const int r = AddrName[At(i)];
        f.push_back(F(CmdChannelName, {B(i), 0, at(r), at(r + 1), at(r + 2), at(r + 3), at(r + 4), at(r + 5)}));
    }
    f.push_back(F(CmdMasterGain, {0, 0, 0, 0, 0, 0, 0, at(143)}));
    f.push_back(F(CmdLoadBracket, {0, 0, 0, 0, 0, 0, 0, 1}));
    return f;
}

TEST_F(ApplyAllTest, APresetFileIsSentBlockByBlockInsideTheLoadBracket) {
    DevImage zero{};
    zero.RegMirror(reg::RegFlags) = kBit2;
    OpenOn(zero);
    ASSERT_TRUE(Rec().StatusBit2);
    frm->SSTab1->setCurrentIndex(3);
    Image() = SavedFactory(kBit2 | kMetres);  // the file as the loader leaves it
    bus.ClearLog();

    FileFill();

    const Frames expected = FactoryFileFrames();
    EXPECT_EQ(expected.size(), 153u + 6u + 1u);  // with the routing clicks and the unit's write
    EXPECT_EQ(bus.FrameLog(), expected);
    EXPECT_EQ(frm->SSTab1->currentIndex(), 3);
    EXPECT_FALSE(frm->IsClosed());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Mutes(), (std::vector<bool>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Image().RegMirror(reg::RegMuteMask), 0x20);
    EXPECT_EQ(frm->Text2[2]->text(), "0 m");
    // The device now runs the file's blocks.
    const sim::SimDevice& device = *bus.Find(kDev);
    for (int i : {AddrPeq[27] + PeqRec::FreqCode, AddrCrossover[9] + CrossoverRec::FreqCode, AddrGain[4] + 1,
                  AddrRouting[3], AddrName[6] + 5, AddrDelay[0] + 1})
        EXPECT_EQ(device.running[At(i)], FactoryImage[At(i)]) << i;
}

TEST_F(ApplyAllTest, OnlyAFileFillInADeviceWithStatusBit2IsBracketedAndOnlyAFileFillSends) {
    struct Case {
        const char* name;
        bool read;
        bool demo;
        bool bit2;
        bool sends;
        bool bracketed;
    };
    // clang-format off
    const Case cases[] = {
        {"file, bit 2", false, false, true, true, true},
        {"file, no bit 2", false, false, false, true, false},
        {"file, demo mode", false, true, true, false, false},
        {"read, bit 2", true, false, true, false, false},
        {"read, no bit 2", true, false, false, false, false},
    };
    // clang-format on
    DevSlot dev = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevImage im = Factory(c.bit2 ? kBit2 : 0);
        app.state.params.DevImage[At(dev)] = im;
        frm = Open(dev);
        ASSERT_TRUE(frm);
        app.state.link.DemoMode = c.demo;
        bus.ClearLog();
        if (c.read)
            DeviceRead();
        else
            FileFill();
        const Frames log = bus.FrameLog();
        EXPECT_EQ(!log.empty(), c.sends);
        const auto brackets = std::count_if(log.begin(), log.end(),
                                            [](const RequestFrame& f) { return f[frame::kCmd] == CmdLoadBracket; });
        EXPECT_EQ(brackets, c.bracketed ? 2 : 0);
        EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                                 [](const RequestFrame& f) { return f[frame::kCmd] == CmdInputSource; }));
        EXPECT_FALSE(app.state.link.SkipDeviceCheck);
        EXPECT_FALSE(app.state.ctrl.Loading);
        EXPECT_EQ(frm->SSTab1->currentIndex(), 10);
        app.state.link.DemoMode = false;
        frm->UnloadWithoutQuestion();
        Flush();
        ++dev;
    }
}

TEST_F(ApplyAllTest, TheMutesComeFromTheLiveRegisterThePresetOrNeither) {
    // The window shows the live register 0x82 (In B, Out 6); the preset's byte holds 0x24 (Out 1,
    // Out 4). The image's flags byte says analog, bit 3, metres; the device's record says digital.
    struct Case {
        const char* name;
        FillVariant variant;
        bool bit2;
        std::uint8_t mutes;   // the buttons afterwards
        bool flagsFromImage;  // DevRec and the source combo from byte 449, or 449 rebuilt
    };
    // clang-format off
    const Case cases[] = {
        {"window load", FillVariant::WindowLoad, false, 0x82, true},
        {"device read, bit 2", FillVariant::DeviceRead, true, 0x24, true},
        {"file, bit 2", FillVariant::FileLoad, true, 0x24, true},
        {"device read, no bit 2", FillVariant::DeviceRead, false, 0xFC, false},
        {"file, no bit 2", FillVariant::FileLoad, false, 0xFC, false},
    };
    // clang-format on
    DevSlot dev = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint8_t bit2 = c.bit2 ? kBit2 : 0;
        DevImage im = Factory(bit2 | kSource);
        im.RegMirror(reg::RegMuteMask) = 0x82;
        app.state.params.DevImage[At(dev)] = im;
        frm = Open(dev);
        ASSERT_TRUE(frm);
        ASSERT_EQ(frm->Combo4->currentIndex(), 1);
        DevImage& image = app.state.params.DevImage[At(dev)];
        const DevRec& rec = app.state.params.DevRec[At(dev)];
        image.ParamImage(71) = 0x24;
        image.RegMirror(reg::RegFlags) = bit2 | 8 | kMetres;
        bus.ClearLog();

        ApplyPreset(app, *frm, c.variant);

        std::vector<bool> expected;
        for (int k = 0; k < kDoubled; ++k) expected.push_back(((c.mutes >> (k % 8)) & 1) != 0);
        EXPECT_EQ(Mutes(), expected);
        EXPECT_EQ(ComposeMuteMask(rec.Mute), c.mutes);
        EXPECT_EQ(image.RegMirror(reg::RegMuteMask), c.mutes);
        if (c.flagsFromImage) {
            EXPECT_EQ(image.Bytes[kFlagsByte], bit2 | 8 | kMetres);
            EXPECT_EQ(FlagsOf(rec), (DevFlags{c.bit2, true, false, false, true, false}));
            EXPECT_EQ(frm->Combo4->currentIndex(), 0);
        } else {
            // The record as the window's load left it, written over the image's byte.
            EXPECT_EQ(image.Bytes[kFlagsByte], kSource);
            EXPECT_EQ(FlagsOf(rec), (DevFlags{false, false, true, false, false, false}));
            EXPECT_EQ(frm->Combo4->currentIndex(), 1);
        }
        if (c.variant == FillVariant::FileLoad && !c.bit2) {
            // Each mask holds the new mutes of the channels done so far and the others as they were.
            std::uint8_t mask = 0x82;
            Frames masks;
            for (const RequestFrame& f : bus.FrameLog())
                if (f[frame::kCmd] == CmdWriteRegister && f[frame::kD1 + 1] == reg::RegMuteMask) masks.push_back(f);
            Frames want;
            for (int ch = 0; ch < 8; ++ch) {
                mask = static_cast<std::uint8_t>(ch < 2 ? mask & ~(1 << ch) : mask | (1 << ch));
                want.push_back(BuildFrame(dev, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, mask)));
            }
            EXPECT_EQ(masks, want);
        }
        frm->UnloadWithoutQuestion();
        Flush();
        ++dev;
    }
}

TEST_F(ApplyAllTest, AFailedRequestEndsTheFillAndLeavesTheClosedWindowAlone) {
    DevImage zero{};
    zero.RegMirror(reg::RegFlags) = kBit2;
    OpenOn(zero);
    Image() = SavedFactory(kBit2);
    bus.ClearLog();
    // The request of band 20 (Out 1's first band) is refused by the port.
    QObject::connect(
        frm->Text4[20], &QLineEdit::textChanged, frm, [this] { port.failNextWrite = true; }, Qt::SingleShotConnection);
    const int writes = port.WriteCount();

    FileFill();

    const Frames all = FactoryFileFrames();
    const auto band20 = std::find(all.begin(), all.end(), F(CmdPeq, {2, 0, 0, 0, 5, 8, 0, 75}));
    ASSERT_NE(band20, all.end());
    // Everything before it, and nothing after it: no later block, no closing bracket.
    EXPECT_EQ(bus.FrameLog(), Frames(all.begin(), band20));
    EXPECT_EQ(port.WriteCount(), writes + static_cast<int>(band20 - all.begin()));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Communication problem");
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->IsClosed());
    EXPECT_FALSE(app.state.ctrl.Loading);
    // Band 20 was stored before its request; band 21 and the later blocks were not touched.
    EXPECT_EQ(frm->Text4[21]->text(), "20");
    EXPECT_EQ(frm->Slider100->value(), 120);
    EXPECT_EQ(frm->SSTab1->currentIndex(), 10);
}

TEST_F(ApplyAllTest, AFailedOpeningBracketLeavesTheControlsAsTheyWere) {
    DevImage zero{};
    zero.RegMirror(reg::RegFlags) = kBit2;
    OpenOn(zero);
    Image() = Factory(kBit2);
    Image().RegMirror(reg::RegMuteMask) = 0xFF;
    const DevImage before = Image();
    const DevRec rec = Rec();
    bus.ClearLog();
    port.failNextWrite = true;

    FileFill();

    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(frm->IsClosed());
    EXPECT_EQ(Image().Bytes, before.Bytes);
    EXPECT_EQ(Rec().Mute, rec.Mute);
    EXPECT_EQ(frm->Combo3[0]->currentIndex(), 0);
    EXPECT_EQ(frm->Text4[0]->text(), "20");
    EXPECT_FALSE(frm->Check1[0]->isChecked());
}

// The four fill flags as they stand.
struct FillFlags {
    bool ApplyAllBusy, NoRedraw, FillFromFile, FillFromRead;
    bool operator==(const FillFlags&) const = default;
};
FillFlags FlagsNow(const AppState& s) {
    return {s.link.ApplyAllBusy, s.ctrl.NoRedraw, s.ctrl.FillFromFile, s.startup.FillFromRead};
}
constexpr FillFlags kLowered{false, false, false, false};

bool Drawn(const GraphPicture& graph) {
    const QImage g = graph.Surface();
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (qAlpha(g.pixel(x, y)) != 0) return true;
    return false;
}

// Each kind of fill raises its flags while the apply runs and no longer; the quiet ones draw the
// graphs once after it.
TEST_F(ApplyAllTest, EachKindRaisesItsFlagsForTheApplyOnlyAndTheQuietOnesDrawAfter) {
    const struct {
        const char* name;
        FillVariant kind;
        FillFlags during;
        bool sends;
        // clang-format off
    } cases[] = {
        {"window load", FillVariant::WindowLoad, {true, true, false, false}, false},
        {"device read", FillVariant::DeviceRead, {true, true, true, true}, false},
        {"file load", FillVariant::FileLoad, {false, false, true, false}, true},
    };
    // clang-format on
    OpenOn(SavedFactory(0));
    EXPECT_EQ(FlagsNow(app.state), kLowered);  // the window's own load lowered them
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FillFlags> seen;
        frm->Text4[20]->setText("1");  // so that the fill changes it
        const auto spy =
            QObject::connect(frm->Text4[20], &QLineEdit::textChanged, [&] { seen.push_back(FlagsNow(app.state)); });
        frm->Picture1[2]->Clear();
        bus.ClearLog();

        EXPECT_TRUE(ApplyPreset(app, *frm, c.kind));

        QObject::disconnect(spy);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), c.during);
        EXPECT_EQ(FlagsNow(app.state), kLowered);
        EXPECT_EQ(!bus.FrameLog().empty(), c.sends);
        // Out 1's graph holds its curve again, whether drawn during the fill or after it.
        EXPECT_TRUE(Drawn(*frm->Picture1[2]));
    }
}

// A report that throws (as a broken sink might) ends the fill without leaving the flags raised or
// the exception loose in the toolbar's click.
struct ThrowingSink : LinkFailureSink {
    void ShowDeviceUnconnected(DevSlot) override { throw std::runtime_error("sink"); }
    void CloseWindowOfDevice(DevSlot) override {}
};

TEST_F(ApplyAllTest, AnErrorInsideTheApplyEndsTheFillAndLowersItsFlags) {
    OpenOn(SavedFactory(kBit2));
    ThrowingSink sink;
    app.link.SetFailureSink(&sink);
    port.failNextWrite = true;  // the opening bracket

    bool applied = true;
    EXPECT_NO_THROW(applied = ApplyPreset(app, *frm, FillVariant::FileLoad));

    EXPECT_FALSE(applied);
    EXPECT_EQ(FlagsNow(app.state), kLowered);
    app.link.SetFailureSink(&list);
}

}  // namespace
}  // namespace orvix
