#include "core/presets/preset_read.h"

#include <algorithm>
#include <span>

#include "core/common/index.h"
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

    const int commPort = app.state.select.InitCfg.CommPort;
    std::array<std::uint8_t, kBlockSize> block{};
    bool read = false;
    if (app.link.SetPortBuffers(commPort, kBlockSize)) {
        const DataBytes d{static_cast<std::uint8_t>(slot), 0, 0, 0, 0, 0, 0, 0};
        read = app.link.ReadMemoryBlock(dev, CmdReadBlock, d) && app.link.Answered();
        if (app.io.programEnd.Ended()) return false;  // the block timed out: nothing more happens
        if (read) std::copy_n(link.RxBuffer.begin(), kBlockSize, block.begin());
    } else {
        link.PortFault = true;
    }
    // Every other exchange expects 13-byte buffers, so they come back whatever happened above.
    if (!app.link.SetPortBuffers(commPort, kFrameSize)) link.PortFault = true;
    // A block that did not arrive leaves the image, and the mutes read with it, as they were.
    if (!read) return false;

    DevImage& image = app.state.params.DevImage.at(At(dev));
    image.RegMirror(reg::RegMuteMask) = mask;
    app.state.params.DevRec.at(At(dev)).Mute = SplitMuteMask(mask);
    image.SetDeviceMemory(block);
    return true;
}

} // namespace orvix
