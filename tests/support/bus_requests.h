// The request frames of the program's usual bus sequences, written out as a test expects them on
// the wire: the presence check, the name pass's reads and the setup read of an opening.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/common/types.h"
#include "core/link/protocol.h"

namespace orvix::test {

using Frames = std::vector<RequestFrame>;

inline RequestFrame Probe(int id) { return BuildFrame(id, CmdProbe, DataBytes{}); }

// The block read of the device's running settings.
inline RequestFrame ImageRead(int id) {
    return BuildFrame(id, CmdReadBlock, DataBytes{kRunningSettings, 0, 0, 0, 0, 0, 0, 0});
}

inline Frames RegisterReads(int id, const std::vector<int>& addresses) {
    Frames frames;
    for (const int a : addresses) frames.push_back(BuildFrame(id, CmdReadRegister, ReadRegisterData(a)));
    return frames;
}

// `count` register addresses from `first` on.
inline std::vector<int> Range(int first, int count) {
    std::vector<int> r;
    for (int i = 0; i < count; ++i) r.push_back(first + i);
    return r;
}

// The device's 16 name registers, as the name pass reads them before the running settings.
inline Frames NameReads(int id) { return RegisterReads(id, Range(reg::RegDevName, reg::kNameLength)); }

// The register order of a setup read with the given preset slots in use: flags, mutes, password,
// slot markers, the names of the used slots and the current preset name.
inline std::vector<int> SetupRegisters(const std::vector<int>& usedSlots = {}) {
    std::vector<int> order{reg::RegFlags, reg::RegMuteMask};
    const auto append = [&order](const std::vector<int>& more) { order.insert(order.end(), more.begin(), more.end()); };
    append(Range(reg::RegPassword, reg::kPasswordLength));
    append(Range(reg::RegSlotMarker, kPresetCount));
    for (const int p : usedSlots) append(Range(reg::RegPresetName + reg::kNameLength * p, reg::kNameLength));
    append(Range(reg::RegCurrentPresetName, reg::kNameLength));
    return order;
}

inline Frames SetupReads(int id, const std::vector<int>& usedSlots = {}) {
    return RegisterReads(id, SetupRegisters(usedSlots));
}

inline Frames Join(std::initializer_list<Frames> parts) {
    Frames all;
    for (const Frames& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace orvix::test
