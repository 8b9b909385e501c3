/*
 * Turns bytes of a device's parameter image into the values window controls take, and picks the
 * fill variant and mute source of a transfer. A reader that takes an index checks it first, then
 * finds the byte through an address table or view address and clamps it to the control's range;
 * slider values are also flipped, because sliders run upside down. The image is only read and no
 * state is kept, so the readers can run in any order. Only the choice of mute source builds on an
 * earlier result, the fill variant.
 */
#include "core/params/apply_values.h"

#include <cstddef>

#include "core/common/code_page.h"
#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/params/conversions.h"
#include "core/params/dev_flags.h"

namespace orvix::apply {

namespace {

// Byte `pos` of record `rec` of the parameter image.
int Param(const DevImage& image, int rec, int pos) { return image.ParamImage(rec + pos); }

std::string ClampedFreqText(int code) { return FreqText(ClampToRange(code, 0, kFreqCodeMax)); }

// A check box holds 0 or 1; any other byte reads as checked.
bool Checked(int b) { return ClampToRange(b, 0, 1) == 1; }

}  // namespace

FillVariant ChooseFillVariant(bool fillFromRead, bool fillFromFile) {
    if (fillFromRead) return FillVariant::DeviceRead;
    return fillFromFile ? FillVariant::FileLoad : FillVariant::WindowLoad;
}

// Opening a window ignores the status bit and takes the mask mirrored from the mute register. For
// a device read or a file load the bit decides between the stored byte and the fixed defaults.
MuteSource ChooseMuteSource(FillVariant variant, bool statusBit2) {
    if (variant == FillVariant::WindowLoad) return MuteSource::LiveRegister;
    return statusBit2 ? MuteSource::PresetByte : MuteSource::InputsOpenOutputsMuted;
}

std::array<bool, kChannelCount> StoredMutes(const DevImage& image, MuteSource source) {
    switch (source) {
    case MuteSource::LiveRegister: return SplitMuteMask(image.RegMirror(reg::RegMuteMask));
    case MuteSource::PresetByte: return SplitMuteMask(image.ParamImage(layout::kMuteCopy));
    case MuteSource::InputsOpenOutputsMuted: break;
    }
    // All eight entries are false here, outputs included; the muted outputs of this source come
    // from DefaultMute.
    return {};
}

DataBytes LoadBracketData(bool closing) {
    DataBytes d{};
    // Index 7 is d8, since the d numbers count from 1; the other bytes stay 0.
    d[7] = closing ? 1 : 0;
    return d;
}

int RoutingPosition(const DevImage& image, OutputIndex o) {
    if (!IsOutputIndex(o)) return 0;
    return ClampToRange(image.ParamImage(AddrRouting[At(o)]), 0, kRoutingMax);
}

DynPositions DynSliders(const DevImage& image, ChannelIndex ch) {
    if (!IsChannelIndex(ch)) return {};
    const int rec = AddrDyn[At(ch)];
    // The same byte means different things on the two kinds of channel: 20 is clamped to 10 on an
    // input and gives position 0, but on an output it gives 60 - 20 = 40.
    const int thrMax = IsInputChannel(ch) ? kGateThresholdMax : kLimiterThresholdMax;
    // The values are matched by position, so they must keep the member order of DynPositions:
    // threshold, release, attack.
    return {SliderFromDeviceValue(thrMax, Param(image, rec, DynRec::Threshold)),
            SliderFromDeviceValue(kReleaseIndexMax, Param(image, rec, DynRec::Release)),
            SliderFromDeviceValue(kAttackIndexMax, Param(image, rec, DynRec::Attack))};
}

CrossoverValues CrossoverControls(const DevImage& image, CrossoverIndex x) {
    if (!IsCrossoverIndex(x)) return {ClampedFreqText(0), 0};
    const int rec = AddrCrossover[At(x)];
    return {ClampedFreqText(Param(image, rec, CrossoverRec::FreqCode)),
            ClampToRange(Param(image, rec, CrossoverRec::SlopeCode), 0, kSlopeCodeMax)};
}

BandValues BandControls(const DevImage& image, BandIndex b) {
    if (!IsBandIndex(b)) return {0, ClampedFreqText(0), 0};
    const int rec = AddrPeq[At(b)];
    // Byte 75 (0 dB) gives position 150 - 75 = 75, and any byte above 150 gives position 0.
    return {SliderFromDeviceValue(kPeqGainByteMax, Param(image, rec, PeqRec::Gain)),
            ClampedFreqText(Param(image, rec, PeqRec::FreqCode)),
            ClampToRange(Param(image, rec, PeqRec::BwCode), 0, kBwCodeMax)};
}

ShelfValues ShelfControls(const DevImage& image, ShelfIndex s) {
    if (!IsShelfIndex(s)) return {0, ClampedFreqText(0), 0};
    const int rec = AddrShelf[At(s)];
    // The limit of the type depends on the channel that owns the shelf: type 4 is kept on an
    // output but becomes 2 on an input.
    const bool input = IsInputChannel(ShelfChannel(s).Channel);
    return {SliderFromDeviceValue(kShelfGainByteMax, Param(image, rec, ShelfRec::Gain)),
            ClampedFreqText(Param(image, rec, ShelfRec::FreqCode)),
            ClampToRange(Param(image, rec, ShelfRec::Type), 0, input ? kInputShelfTypeMax : kOutputShelfTypeMax)};
}

bool PhaseChecked(const DevImage& image, ChannelIndex ch) {
    // The index test must come first, as it keeps a bad index from reaching the address table.
    return IsChannelIndex(ch) && Checked(image.ParamImage(AddrPhase[At(ch)]));
}

DelayValues DelayControls(const DevImage& image, DelayControlIndex k) {
    if (!IsDelayControlIndex(k)) return {};
    const int rec = AddrDelay[At(k)];
    // The two bytes are joined before the range is applied, because neither has a limit of its
    // own: 9 and 196 give 2500, while 10 and 0 give 2560, which is then cut to 2500.
    const int coarse =
        DelayCoarseFromBytes(image.ParamImage(rec + DelayRec::CoarseHigh), image.ParamImage(rec + DelayRec::CoarseLow));
    return {ClampToRange(coarse, 0, kDelayCoarseMax),
            ClampToRange(Param(image, rec, DelayRec::Fine), 0, kDelayFineMax)};
}

int GainPosition(const DevImage& image, ChannelIndex ch) {
    // A bad index reads as byte 0, so the slider goes to position 120, which stands for -12 dB.
    if (!IsChannelIndex(ch)) return SliderFromDeviceValue(kGainByteMax, 0);
    return SliderFromDeviceValue(kGainByteMax, Param(image, AddrGain[At(ch)], GainRec::Gain));
}

int MasterPosition(const DevImage& image) {
    return SliderFromDeviceValue(kGainByteMax, image.ParamImage(layout::kMasterRec));
}

bool StoredDelayUnits(const DevImage& image) { return SplitDevFlags(image.RegMirror(reg::RegFlags)).DelayUnits; }

bool CursorShown(const DevImage& image, ChannelIndex ch) {
    return IsChannelIndex(ch) && Checked(image.ViewBlock(view::ShowCursor(ch)));
}

bool OverlayChecked(const DevImage& image, int w, OutputIndex o) {
    // Both numbers go into the view address, so both are checked before it is formed.
    if (w < 0 || w >= kOverlayChecksPerTab || !IsOutputIndex(o)) return false;
    return Checked(image.ViewBlock(view::OverlayCheck(w, o)));
}

int StoredViewMode(const DevImage& image, OutputIndex o) {
    if (!IsOutputIndex(o)) return 0;
    return ClampToRange(image.ViewBlock(view::ViewMode(o)), 0, kViewModeMax);
}

ChannelNames NamesFromImage(const ChannelNames& shown, const DevImage& image) {
    // Starting from a copy keeps the input names, because the loop replaces output entries only.
    ChannelNames names = shown;
    for (OutputIndex o = 0; o < kOutputCount; ++o)
        names[At(OutputChannel(o))] = Cp1252DisplayText(OutputName(image, o));
    return names;
}

}  // namespace orvix::apply
