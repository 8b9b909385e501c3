// A device's settings decoded into numbers (dB, Hz, octaves, codes), with its flag bits, preset
// names and password characters. The graph, the meters and the dialogs work from it; apply-all
// rebuilds it from the image, and it is never stored or sent as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/types.h"
#include "core/params/param_image.h"
#include "core/params/param_indexes.h"

namespace orvix {

// Preset slots 0..7 and one more element that no dialog offers.
inline constexpr int kPresetRecCount = kPresetCount + 1;

struct DevRec {
    std::array<double, kBandCount> PeqGain{};       // dB, -15..+15
    std::array<double, kBandCount> PeqFreq{};       // Hz
    std::array<double, kBandCount> PeqBandwidth{};  // octaves
    std::array<double, kShelfCount> ShelfGain{};    // dB, -12..+6
    std::array<double, kShelfCount> ShelfFreq{};    // Hz
    std::array<double, kShelfCount> ShelfType{};    // list position of the type combo
    std::array<double, kChannelCount> Gain{};       // dB, -12..+12
    std::array<bool, kChannelCount> Mute{};
    std::array<bool, kChannelCount> Phase{};               // true = 180 degrees
    bool DelayUnits = false;                               // true = metres, false = time (flag bit 6)
    std::array<double, kChannelCount> DelayCoarse{};       // ms 0..2500
    std::array<double, kChannelCount> DelayFine{};         // steps 0..47 of 0.021 ms
    std::array<double, kCrossoverCount> CrossoverFreq{};   // Hz
    std::array<double, kCrossoverCount> CrossoverSlope{};  // SlopeCode
    std::array<double, kChannelCount> DynThreshold{};      // the threshold byte, not dBu
    std::array<double, kChannelCount> DynRelease{};        // release index 0..18
    std::array<double, kChannelCount> DynAttack{};         // attack index 0..29
    std::array<double, kOutputCount> Routing{};            // 0 In A, 1 In B, 2 In A+B
    bool StatusBit2 = false;
    bool StatusBit3 = false;
    bool InputSource = false;  // true = digital
    bool SystemLock = false;
    bool StatusBit5 = false;
    // The slot-marker register as read: reg::SlotMarker (85) means the slot holds a preset.
    std::array<std::uint8_t, kPresetRecCount> PresetUsed{};
    // 16 single-byte characters each, not trimmed.
    std::array<std::string, kPresetRecCount> PresetName{};
    std::string CurrentPresetName;
    double MasterGain = 0;                                 // dB
    std::array<std::uint8_t, reg::kPasswordLength> Pwd{};  // character codes
};

// Every device's two stores, indexed directly by its bus ID; all 33 exist from the start, zeroed.
struct ParamState {
    std::array<::orvix::DevImage, kDevCount> DevImage{};
    std::array<::orvix::DevRec, kDevCount> DevRec{};
};

}  // namespace orvix
