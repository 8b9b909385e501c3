// The fixed texts of the control window: tab and toolbar captions, the lists of its combo boxes,
// the design texts of its labels, and the texts its life cycle writes (caption, questions). Also
// which element of the shared caption arrays (Label1, Label2, Label4) belongs to which block.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/common/types.h"

namespace orvix::ctrl {

// The text tables keep the rows they are written in.
// clang-format off

inline constexpr int kTabCount = 11;
inline constexpr int kTabGains = 8;
inline constexpr int kTabDelays = 9;
inline constexpr int kTabOverview = 10;

// Outer size of the window in twips, and the smallest the window may be made in the normal state.
inline constexpr int kWindowHeightTwips = 8220;
inline constexpr int kWindowWidthTwips = 10920;

inline constexpr std::string_view kDesignCaption = "Orvix-A Parameters Control";

inline constexpr auto TabCaption = std::to_array<std::string_view>({
    "In A", "In B", "Out 1", "Out 2", "Out 3", "Out 4", "Out 5", "Out 6", "Gains", "Delays",
    "Overview",
});
static_assert(TabCaption.size() == kTabCount);

// Toolbar buttons 0..9; there is no button 6.
inline constexpr int kToolbarButtons = 10;
inline constexpr int kNoToolbarButton = 6;
inline constexpr int kUnconnectButton = 5;
inline constexpr auto ToolbarCaption = std::to_array<std::string_view>({
    "Load Preset from PC", "Save Preset to PC", "Store Preset to device", "Read Preset from device",
    "Password", "Unconnect device", "", "Edit Names", "Copy Input", "Copy Output",
});
static_assert(ToolbarCaption.size() == kToolbarButtons);
constexpr bool IsToolbarButton(int i) { return i >= 0 && i < kToolbarButtons && i != kNoToolbarButton; }

// Captions of the per-channel frames of the "Gains" and "Delays" tabs.
inline constexpr auto ChannelCaption = std::to_array<std::string_view>({
    "In A", "In B", "Out 1", "Out 2", "Out 3", "Out 4", "Out 5", "Out 6",
});
// Design texts of the overview's channel names (Label300).
inline constexpr auto OverviewChannelName = std::to_array<std::string_view>({
    "In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
});
static_assert(ChannelCaption.size() == kChannelCount && OverviewChannelName.size() == kChannelCount);

inline constexpr auto InputSourceText = std::to_array<std::string_view>({"Analog", "Digital"});
inline constexpr auto RoutingText = std::to_array<std::string_view>({"In A", "In B", "In A+B"});
// Crossover slopes in SlopeCode order.
inline constexpr auto SlopeText = std::to_array<std::string_view>({
    "    Bypass", "- 6 dB/oct Bw", "-12dB/oct Bw", "-12dB/oct Lz", "-12dB/oct Bs", "-12dB/oct Cv",
    "-18dB/oct Bw", "-18dB/oct Cv", "-24dB/oct Bw", "-24dB/oct Lz", "-24dB/oct Cv",
});
static_assert(SlopeText.size() == 11);
inline constexpr auto InputShelfTypeText = std::to_array<std::string_view>({"Bypass", " 1' ord", " 2' ord"});
inline constexpr auto OutputShelfTypeText = std::to_array<std::string_view>({
    " Bypass", "1' ord Lo", "2' ord Lo", "1' ord Hi", "2' ord Hi",
});
// Graph views of an output, option 3o + m.
inline constexpr auto ViewOptionText = std::to_array<std::string_view>({
    "Out only", "Out + InputA", "Out + InputB",
});
inline constexpr int kViewOptionCount = 3 * kOutputCount;

// Frame titles of the blocks.
inline constexpr std::string_view kGateTitle = "Noise Gate";
inline constexpr std::string_view kLimiterTitle = "Limiter";
inline constexpr std::string_view kHighPassTitle = "High Pass filter";
inline constexpr std::string_view kLowPassTitle = "Low Pass filter";
inline constexpr std::string_view kPeqTitle = "PEQ";
inline constexpr std::string_view kLowShelfTitle = "Lo-Shelving";
inline constexpr std::string_view kHighShelfTitle = "Hi-Shelving";
inline constexpr std::string_view kShelfTitle = "Shelving";
inline constexpr std::string_view kRoutingTitle = "Routing";
inline constexpr std::string_view kGainTitle = "Gain";
inline constexpr std::string_view kMasterTitle = "Master";
inline constexpr std::string_view kDelayTitle = "Delay";
inline constexpr std::string_view kPhaseTitle = "Phase";
inline constexpr std::string_view kPhaseCheck = "180 '";
inline constexpr std::string_view kUnitsTitle = "Units";
inline constexpr auto UnitsOptionText = std::to_array<std::string_view>({"Time", "Meter"});
inline constexpr std::string_view kFineCaption = "Fine";
inline constexpr std::string_view kShowCursor = "Show cursor";
inline constexpr std::string_view kSelectInput = "Select input";
inline constexpr std::string_view kSumPoint = "+";
inline constexpr std::string_view kMuteButton = "Mute";

// Design texts of the text boxes.
inline constexpr std::string_view kDesignCrossoverFreq = "1000";
inline constexpr std::string_view kDesignDelay = "0.000";
inline constexpr std::string_view kDesignShelfGain = "0.0";
inline constexpr std::string_view kDesignShelfFreq = "1000";
inline constexpr std::string_view kDesignBandGain = "-13.2";
inline constexpr std::string_view kDesignBandFreq = "20000";
inline constexpr std::string_view kDesignBandWidth = "1.05";

constexpr std::string_view FlatButtonText(ChannelIndex ch) { return ch < 2 ? "Flat Eq" : "Flat PEQ"; }
constexpr std::string_view DynTitle(ChannelIndex ch) { return ch < 2 ? kGateTitle : kLimiterTitle; }
constexpr std::string_view ShelfTitle(int s) {
    return s >= 4 ? kShelfTitle : (s % 2 == 0 ? kLowShelfTitle : kHighShelfTitle);
}
constexpr std::string_view CrossoverTitle(int x) { return x % 2 == 0 ? kHighPassTitle : kLowPassTitle; }

// Label1 0..47: the three captions of each dynamics block at 3ch + i ("Thr [dBu]", "Release",
// "Attack"), then the two of each crossover filter at 24 + 2x + i ("Slope", "Frequency [Hz]").
inline constexpr int kLabel1Count = 48;
inline constexpr auto DynCaption = std::to_array<std::string_view>({"Thr [dBu]", "Release", "Attack"});
inline constexpr auto CrossoverCaption = std::to_array<std::string_view>({"Slope", "Frequency [Hz]"});
constexpr int DynLabel(ChannelIndex ch, int i) { return 3 * ch + i; }
constexpr int CrossoverLabel(int x, int i) { return 3 * kChannelCount + 2 * x + i; }

// Label2 0..76: unit captions. Each equaliser block has a column "dB", "Hz", "Oct", "Adj" at
// 4ch + i, each shelving filter "dB", "Hz" at 32 + 2s + i, each gain text "dB" at 52 + k, the
// master gain "dB" at 68, and each graph's frequency axis "Hz" at 69 + ch.
inline constexpr int kLabel2Count = 77;
inline constexpr auto PeqUnit = std::to_array<std::string_view>({"dB", "Hz", "Oct", "Adj"});
inline constexpr auto ShelfUnit = std::to_array<std::string_view>({"dB", "Hz"});
constexpr int PeqUnitLabel(ChannelIndex ch, int i) { return 4 * ch + i; }
constexpr int ShelfUnitLabel(int s, int i) { return 32 + 2 * s + i; }
constexpr int GainUnitLabel(int k) { return 52 + k; }
inline constexpr int kMasterUnitLabel = 68;
constexpr int GraphUnitLabel(ChannelIndex ch) { return 69 + ch; }
std::string_view Label2Text(int i);

// Label4 0..111: the dB scale of graph ch at 8ch + i (seven marks; 8ch + 7 carries no text), and
// the caption of meter lamp k of channel ch at 64 + 6ch + k.
inline constexpr int kLabel4Count = 112;
inline constexpr int kLampsPerChannel = 6;
inline constexpr int kLampCount = kLampsPerChannel * kChannelCount;
inline constexpr auto DbScaleText = std::to_array<std::string_view>({
    "+30", "+20", "+10", " 0", "-10", "-20", "-30",
});
constexpr int DbScaleLabel(ChannelIndex ch, int i) { return 8 * ch + i; }
constexpr int LampLabel(ChannelIndex ch, int k) { return 64 + kLampsPerChannel * ch + k; }
constexpr int Lamp(ChannelIndex ch, int k) { return kLampsPerChannel * ch + k; }
std::string_view LampCaption(ChannelIndex ch, int k);
std::string_view Label4Text(int i);

// The "View Out" boxes Check4..Check8 (w 0..4) on the tab of output t stand for t's other outputs
// in ascending order; each caption is "View Out" followed by its output's number.
inline constexpr int kOverlayChecks = 5;
int OverlayOutput(OutputIndex t, int w);  // OutputIndex of the overlaid output
std::string ViewOutCaption(OutputIndex t, int w);

// Overview block labels Label100 0..41.
inline constexpr int kLabel100Count = 42;
std::string_view Label100Text(int i);
// Label100 index of a block of output k (1..6): 0 X-over, 1 Delay, 2 Limiter, 3 Gain, 4 Phase.
constexpr int OutputBlockLabel(int k, int block) { return 5 + 5 * k + block; }

// Overview input labels Label400 0, 1. Their design texts are the wrong way round; the load shows
// what the input-source choice shows for the device's source.
inline constexpr auto DesignInputLabel = std::to_array<std::string_view>({"Input 2", "Input 1"});
std::string_view InputLabelText(int i, bool digital);

// Texts of the window's life cycle; `dev` is written in decimal. (The device list's row of a
// disconnected device is UnconnectedRowText of link/device_list.h.)
std::string WindowCaption(DevSlot dev, const std::string& presetName);
std::string CloseWindowTitle(DevSlot dev);
inline constexpr const char* kAreYouSure = "               Are you sure ? ";
inline constexpr const char* kUnconnectQuestion = "Do you want unconnect this device, are you sure ? ";
inline constexpr const char* kUnconnectTitle = "Unconnect device";

// clang-format on

}  // namespace orvix::ctrl
