#include "core/link/device_reads.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/common/index.h"
#include "core/common/tables.h"
#include "core/link/demo_password.h"
#include "core/params/dev_flags.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

constexpr const char* kFactoryPresetName = "Factory Preset";

void StoreFlagsByte(App& app, DevSlot id, std::uint8_t b) {
    DevRec& rec = app.state.params.DevRec.at(At(id));
    app.state.params.DevImage.at(At(id)).RegMirror(reg::RegFlags) = b;
    StoreFlags(rec, SplitDevFlags(b));
}

void StoreMuteByte(App& app, DevSlot id, std::uint8_t b) {
    app.state.params.DevImage.at(At(id)).RegMirror(reg::RegMuteMask) = b;
    app.state.params.DevRec.at(At(id)).Mute = SplitMuteMask(b);
}

// An unused slot shows the empty name, in the record and in its name registers' mirror.
void StoreEmptyPresetName(App& app, DevSlot id, PresetSlot p) {
    DevImage& image = app.state.params.DevImage.at(At(id));
    std::string name;
    for (int c = 0; c < reg::kNameLength; ++c) {
        const std::string_view ch = EmptyName.at(At(c));
        name += ch;
        image.RegMirror(reg::RegPresetName + reg::kNameLength * p + c) = static_cast<std::uint8_t>(ch.at(0));
    }
    app.state.params.DevRec.at(At(id)).PresetName.at(At(p)) = name;
}

// Sixteen name registers from `first`, one character each, codes kept as read (0 included). The
// name is stored only when all sixteen were answered, so a failed read leaves the old one.
bool ReadName(App& app, DevSlot id, int first, std::string& name) {
    DevImage& image = app.state.params.DevImage.at(At(id));
    std::string read;
    for (int c = 0; c < reg::kNameLength; ++c) {
        const std::optional<std::uint8_t> b = app.link.ReadRegister(id, first + c);
        if (!b) return false;
        read.push_back(static_cast<char>(*b));
        image.RegMirror(first + c) = *b;
    }
    name = read;
    return true;
}

}  // namespace

bool ReadDeviceImage(App& app, DevSlot id) {
    if (app.state.link.DemoMode || !IsDevSlot(id)) return false;
    if (!app.link.ReadBlock(id, kRunningSettings)) return false;
    // The image behind an open window is what its controls hold, and a save or a store takes it as
    // it stands: the memory as read may hold bytes out of range that the window's load brought in,
    // so it does not replace that image.
    if (!app.state.windows.ShowsDevice(id)) {
        app.state.params.DevImage.at(At(id)).SetDeviceMemory(
            std::span<const std::uint8_t>(app.state.link.RxBuffer.data(), kBlockSize));
        app.state.devices.DevImageRead.at(At(id)) = true;
    }
    return true;
}

bool ReadDeviceSetup(App& app, DevSlot id) {
    if (!IsDevSlot(id)) return false;
    if (app.state.link.DemoMode) {
        SetDemoSetup(app, id);
        return true;
    }
    DevRec& rec = app.state.params.DevRec.at(At(id));
    // An unanswered register ends the read: what was stored before it stays, the rest as it was.
    std::optional<std::uint8_t> b = app.link.ReadRegister(id, reg::RegFlags);
    if (!b) return false;
    StoreFlagsByte(app, id, *b);
    app.state.SavedSource.at(At(id)) = rec.InputSource ? 1 : 0;

    b = app.link.ReadRegister(id, reg::RegMuteMask);
    if (!b) return false;
    StoreMuteByte(app, id, *b);

    for (int i = 0; i < reg::kPasswordLength; ++i) {
        b = app.link.ReadRegister(id, reg::RegPassword + i);
        if (!b) return false;
        rec.Pwd.at(At(i)) = *b;
    }
    for (int p = 0; p < kPresetCount; ++p) {
        b = app.link.ReadRegister(id, reg::RegSlotMarker + p);
        if (!b) return false;
        rec.PresetUsed.at(At(p)) = *b;
    }
    for (int p = 0; p < kPresetCount; ++p) {
        if (rec.PresetUsed.at(At(p)) == reg::SlotMarker) {
            if (!ReadName(app, id, reg::RegPresetName + reg::kNameLength * p, rec.PresetName.at(At(p)))) return false;
        } else {
            StoreEmptyPresetName(app, id, p);
        }
    }
    return ReadName(app, id, reg::RegCurrentPresetName, rec.CurrentPresetName);
}

void SetDemoSetup(App& app, DevSlot id) {
    if (!IsDevSlot(id)) return;
    DevRec& rec = app.state.params.DevRec.at(At(id));
    StoreFlagsByte(app, id, kDemoFlags);
    StoreMuteByte(app, id, 0);
    rec.Pwd = DemoPasswordFromEnvironment();
    for (int p = 0; p < kPresetCount; ++p) rec.PresetUsed.at(At(p)) = 0;
    for (int p = 0; p < kPresetCount; ++p) StoreEmptyPresetName(app, id, p);
    rec.CurrentPresetName = kFactoryPresetName;
}

}  // namespace orvix
