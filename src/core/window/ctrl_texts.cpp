/*
 * Turns the index of a caption element into its fixed text and builds the captions that carry a
 * number or a preset name. The lookups undo the index formulas of the header, so the ranges here
 * and the formulas there must change together. An index outside its array gives an empty text, or
 * -1 for an overlay.
 */
#include "core/window/ctrl_texts.h"

namespace orvix::ctrl {

std::string_view Label2Text(int i) {
    if (i < 0 || i >= kLabel2Count) return {};
    if (i < 32) return PeqUnit[static_cast<std::size_t>(i % 4)];
    // The 32 equaliser units come first: label 35 gives (35 - 32) % 2 = 1, "Hz".
    if (i < 52) return ShelfUnit[static_cast<std::size_t>((i - 32) % 2)];
    if (i <= kMasterUnitLabel) return "dB";
    return "Hz";
}

std::string_view LampCaption(ChannelIndex ch, int k) {
    // clang-format off
    static constexpr auto kInput = std::to_array<std::string_view>({
        "-24dB", "-18 dB", "-12 dB", "- 6 dB", "- 2 dB", " Clip",
    });
    static constexpr auto kOutput = std::to_array<std::string_view>({
        "-24dB", "-18 dB", "-12 dB", "- 6 dB", "  Limit", " Clip",
    });
    // clang-format on
    if (ch < 0 || ch >= kChannelCount || k < 0 || k >= kLampsPerChannel) return {};
    return ch < 2 ? kInput[static_cast<std::size_t>(k)] : kOutput[static_cast<std::size_t>(k)];
}

std::string_view Label4Text(int i) {
    if (i < 0 || i >= kLabel4Count) return {};
    if (i < LampLabel(0, 0)) {
        const int mark = i % 8;
        return mark < static_cast<int>(DbScaleText.size()) ? DbScaleText[static_cast<std::size_t>(mark)]
                                                           : std::string_view{};
    }
    // Label 78 is lamp 14, so channel 14 / 6 = 2 and lamp 14 % 6 = 2, "-12 dB".
    const int lamp = i - LampLabel(0, 0);
    return LampCaption(lamp / kLampsPerChannel, lamp % kLampsPerChannel);
}

int OverlayOutput(OutputIndex t, int w) {
    if (t < 0 || t >= kOutputCount || w < 0 || w >= kOverlayChecks) return -1;
    // For t = 2, w 0 and 1 stay as they are while w 2..4 become 3..5, which skips t itself.
    return w < t ? w : w + 1;  // the outputs other than t, ascending
}

std::string ViewOutCaption(OutputIndex t, int w) {
    const int o = OverlayOutput(t, w);
    return o < 0 ? std::string{} : "View Out" + std::to_string(o + 1);
}

std::string_view Label100Text(int i) {
    static constexpr auto kInput = std::to_array<std::string_view>({"Master", "Gain", "PEQ", "Delay", "Phase"});
    static constexpr auto kOutput = std::to_array<std::string_view>({"X-over", "Delay", "Limiter", "Gain", "Phase"});
    if (i < 0 || i >= kLabel100Count) return {};
    if (i >= 40) return "NGate";
    // Input and output rows both start at a multiple of 5, so the remainder is the block's place
    // in its row.
    if (i < 10) return kInput[static_cast<std::size_t>(i % 5)];
    return kOutput[static_cast<std::size_t>(i % 5)];
}

std::string_view InputLabelText(int i, bool digital) {
    if (i < 0 || i > 1) return {};
    if (digital) return " SPDIF ";
    return i == 0 ? "Input 1" : "Input 2";
}

std::string WindowCaption(DevSlot dev, const std::string& presetName) {
    return "ID:" + std::to_string(dev) + " Orvix-A - Name Preset loaded from device: " + presetName;
}

std::string CloseWindowTitle(DevSlot dev) { return "ID:" + std::to_string(dev) + " - Close window"; }

}  // namespace orvix::ctrl
