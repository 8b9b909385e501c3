#include "core/presets/preset_read.h"

#include <span>

#include "core/common/index.h"
#include "core/link/block_read.h"
#include "core/link/protocol.h"
#include "core/params/dev_flags.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

bool IsPresetSlot(PresetSlot slot) { return slot >= 0 && slot < kPresetCount; }

} // namespace

bool PresetSlotUsed(const App& app, DevSlot dev, PresetSlot slot) {
    if (!IsDevSlot(dev) || !IsPresetSlot(slot)) return false;
    return app.state.params.DevRec.at(At(dev)).PresetUsed.at(At(slot)) == reg::SlotMarker;
}

bool ReadPresetFromDevice(App& app, DevSlot dev, PresetSlot slot) {
    if (!IsDevSlot(dev) || !IsPresetSlot(slot)) return false;
    LinkState& link = app.state.link;
    if (link.DemoMode) return true;

    // Without an answer RxBuffer holds no value of the register.
    if (app.link.SendCommand(dev, CmdReadRegister, ReadRegisterData(reg::RegMuteMask))) return false;
    if (!app.link.Answered()) return false;
    const MuteMask mask = link.RxBuffer[frame::kRegisterValue];

    // A block that did not arrive leaves the image, and the mutes read with it, as they were.
    if (!ReadBlock(app, dev, static_cast<std::uint8_t>(slot))) return false;

    DevImage& image = app.state.params.DevImage.at(At(dev));
    image.RegMirror(reg::RegMuteMask) = mask;
    app.state.params.DevRec.at(At(dev)).Mute = SplitMuteMask(mask);
    image.SetDeviceMemory(std::span<const std::uint8_t>(link.RxBuffer.data(), kBlockSize));
    return true;
}

} // namespace orvix
