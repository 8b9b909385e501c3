// What filling a control window from a parameter image decides: which variant of the fill runs,
// where the mutes come from, whether the load bracket frames the transfer, and the value each
// control takes for the bytes of the image. A byte outside its control's range (a device, the
// factory image's gate records) gives the nearest end of that range, so no control is ever
// written out of range; a preset file holding one is refused before it reaches the image.
#pragma once

#include <array>
#include <string>

#include "core/common/types.h"
#include "core/link/protocol.h"
#include "core/params/channel_name_text.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix::apply {

// Opening a window, reading a preset from the device, loading a preset file.
enum class FillVariant { WindowLoad, DeviceRead, FileLoad };
// FillFromRead wins over FillFromFile (a device read raises both).
FillVariant ChooseFillVariant(bool fillFromRead, bool fillFromFile);

// The device's live mute register, the preset's stored mute byte, or inputs open and outputs muted
// whatever the image says. Only the first two take the flags from the image's flags byte; with the
// third the flags byte is rebuilt from DevRec.
enum class MuteSource { LiveRegister, PresetByte, InputsOpenOutputsMuted };
MuteSource ChooseMuteSource(FillVariant variant, bool statusBit2);
constexpr bool FlagsFromImage(MuteSource s) { return s != MuteSource::InputsOpenOutputsMuted; }
// The eight mutes of the image for LiveRegister or PresetByte (all open for the third source).
std::array<bool, kChannelCount> StoredMutes(const DevImage& image, MuteSource source);
// The mute a channel gets when the image's mutes are not taken.
constexpr bool DefaultMute(ChannelIndex ch) { return !IsInputChannel(ch); }

// The load bracket around a file's transfer: opened only on a file load, closed whenever
// FillFromFile is raised (a device read sends neither, being silenced by ApplyAllBusy).
constexpr bool OpensBracket(FillVariant v, bool statusBit2) { return v == FillVariant::FileLoad && statusBit2; }
constexpr bool ClosesBracket(bool fillFromFile, bool statusBit2) { return fillFromFile && statusBit2; }
// CmdLoadBracket: d8 = 0 opens, 1 closes.
DataBytes LoadBracketData(bool closing);

// Control values for the image's bytes, each within its control's range. An index outside its
// family gives the defaults.
int RoutingPosition(const DevImage& image, OutputIndex o);

struct DynPositions {  // slider positions of Slider4, Slider5, Slider6
    int Threshold = 0;
    int Release = 0;
    int Attack = 0;
    bool operator==(const DynPositions&) const = default;
};
DynPositions DynSliders(const DevImage& image, ChannelIndex ch);

struct CrossoverValues {
    std::string FreqText;  // Text8
    int Slope = 0;         // Combo2
    bool operator==(const CrossoverValues&) const = default;
};
CrossoverValues CrossoverControls(const DevImage& image, CrossoverIndex x);

struct BandValues {
    int GainPosition = 0;  // Slider2
    std::string FreqText;  // Text4
    int BwCode = 0;        // UpDown3
    bool operator==(const BandValues&) const = default;
};
BandValues BandControls(const DevImage& image, BandIndex b);

struct ShelfValues {
    int GainPosition = 0;  // Slider3
    std::string FreqText;  // Text7
    int Type = 0;          // Combo1: three types on an input, five on an output
    bool operator==(const ShelfValues&) const = default;
};
ShelfValues ShelfControls(const DevImage& image, ShelfIndex s);

bool PhaseChecked(const DevImage& image, ChannelIndex ch);

struct DelayValues {  // UpDown2 (ms), UpDown1 (fine steps)
    int Coarse = 0;
    int Fine = 0;
    bool operator==(const DelayValues&) const = default;
};
DelayValues DelayControls(const DevImage& image, DelayControlIndex k);

int GainPosition(const DevImage& image, ChannelIndex ch);  // Slider1
int MasterPosition(const DevImage& image);                 // Slider100

// Flag bit 6 of the image's flags byte: delays shown in metres.
bool StoredDelayUnits(const DevImage& image);

// The view settings kept with the image: "Show cursor", the "View Out" check w (0..4) on output o's
// tab, and output o's graph view 0..2.
inline constexpr int kOverlayChecksPerTab = 5;
inline constexpr int kViewModeMax = 2;
bool CursorShown(const DevImage& image, ChannelIndex ch);
bool OverlayChecked(const DevImage& image, int w, OutputIndex o);
int StoredViewMode(const DevImage& image, OutputIndex o);

// The names the window takes: the inputs' names as shown, each output's name from its six NameRec
// bytes as a name box shows them (Windows-1252, ending at a code 0, blanks kept).
ChannelNames NamesFromImage(const ChannelNames& shown, const DevImage& image);

}  // namespace orvix::apply
