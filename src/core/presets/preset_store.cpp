/*
 * Writes a device's current settings into one of its preset slots, one register per request. The
 * name and mute mask are first put into the PC's record and image, and the name requests then take
 * their bytes from that image. Those local changes stay even if a request fails later.
 */
#include "core/presets/preset_store.h"

#include "core/common/index.h"
#include "core/link/protocol.h"
#include "core/params/dev_flags.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

// Names lie one after another, 16 registers each: slot 2, character 3 is RegPresetName + 35.
constexpr int NameRegister(PresetSlot pos, int k) { return reg::RegPresetName + reg::kNameLength * pos + k; }

}  // namespace

std::string PadPresetName(const std::string& name) {
    std::string padded = name.substr(0, reg::kNameLength);
    padded.resize(reg::kNameLength, ' ');
    return padded;
}

bool StorePresetInDevice(App& app, DevSlot dev, PresetSlot pos, const std::string& name,
                         const std::function<void()>& progress) {
    if (!IsDevSlot(dev) || pos < 0 || pos >= kPresetCount) return false;
    DevRec& rec = app.state.params.DevRec.at(At(dev));
    DevImage& image = app.state.params.DevImage.at(At(dev));
    const auto step = [&] {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (progress) progress();
    };

    const std::string padded = PadPresetName(name);
    rec.PresetName.at(At(pos)) = padded;
    for (int k = 0; k < reg::kNameLength; ++k)
        image.RegMirror(NameRegister(pos, k)) = static_cast<std::uint8_t>(padded[At(k)]);

    const MuteMask mask = ComposeMuteMask(rec.Mute);
    image.RegMirror(reg::RegMuteMask) = mask;

    // SendCommand returns true on failure, so a true result ends the store.
    if (app.link.SendCommand(dev, CmdWriteRegister, WriteRegisterData(reg::RegMuteMask, mask))) return false;
    step();
    if (app.link.SendCommand(dev, CmdWriteRegister, WriteRegisterData(reg::RegSlotMarker + pos, reg::SlotMarker)))
        return false;
    rec.PresetUsed.at(At(pos)) = reg::SlotMarker;
    step();
    for (int k = 0; k < reg::kNameLength; ++k) {
        if (app.link.SendCommand(dev, CmdWriteRegister,
                                 WriteRegisterData(NameRegister(pos, k), image.RegMirror(NameRegister(pos, k)))))
            return false;
        step();
    }
    std::array<std::uint8_t, 31>& num = app.state.link.NumBytes;
    for (int j = 0; j < kBlockSize; ++j) {
        // The address goes in as four big-endian bytes, of which the last two are sent: 0x1234
        // gives d[0] = 0x12 and d[1] = 0x34.
        PutLongBE(num, reg::PresetArea(pos, j), 0);
        DataBytes d{};
        d[0] = num[2];  // address bits 15..8
        d[1] = num[3];  // address bits 7..0
        d[4] = image.ParamImage(j);
        if (app.link.SendCommand(dev, CmdWriteRegister, d)) return false;
        step();
    }
    return true;
}

}  // namespace orvix
