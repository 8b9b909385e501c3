/*
 * Fetches a preset slot from a device in two requests, the mute mask register and then the block,
 * and changes the device's image and record only after both have succeeded. Demo mode returns
 * before any request.
 */
#include "core/presets/preset_read.h"

#include <cstdint>
#include <optional>
#include <span>

#include "core/common/index.h"
#include "core/link/protocol.h"
#include "core/params/dev_flags.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

bool IsPresetSlot(PresetSlot slot) { return slot >= 0 && slot < kPresetCount; }

}  // namespace

bool PresetSlotUsed(const App& app, DevSlot dev, PresetSlot slot) {
    // The range test must come first, since at() throws on an index out of range.
    if (!IsDevSlot(dev) || !IsPresetSlot(slot)) return false;
    return app.state.params.DevRec.at(At(dev)).PresetUsed.at(At(slot)) == reg::SlotMarker;
}

bool ReadPresetFromDevice(App& app, DevSlot dev, PresetSlot slot) {
    if (!IsDevSlot(dev) || !IsPresetSlot(slot)) return false;
    LinkState& link = app.state.link;
    if (link.DemoMode) return true;

    const std::optional<MuteMask> mask = app.link.ReadRegister(dev, reg::RegMuteMask);
    if (!mask) return false;

    // A block that did not arrive leaves the image, and the mutes read with it, as they were.
    if (!app.link.ReadBlock(dev, static_cast<std::uint8_t>(slot))) return false;

    DevImage& image = app.state.params.DevImage.at(At(dev));
    image.RegMirror(reg::RegMuteMask) = *mask;
    app.state.params.DevRec.at(At(dev)).Mute = SplitMuteMask(*mask);
    // The link's receive buffer is shared, so the block is taken from it before any further
    // request is made.
    image.SetDeviceMemory(std::span<const std::uint8_t>(link.RxBuffer.data(), kBlockSize));
    return true;
}

}  // namespace orvix
