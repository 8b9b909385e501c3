// The devices found on the bus (or listed for demo mode) and what the device list knows of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/types.h"

namespace orvix {

// One record of the device list, as Speakers.cfg stores it (eleven 16-bit words).
struct SpeakerRecord {
    std::int16_t Id = 0;
    std::array<std::int16_t, 9> Reserved{};
    std::int16_t Present = 0;  // 1 = answered the probe or listed by the file
};

struct DeviceListState {
    std::array<SpeakerRecord, kDevCount> SpkRec{};
    std::array<int, kDevCount> FoundId{};  // row r of the list shows device FoundId[r]
    int LastFound = -1;                    // rows 0..LastFound
    std::array<bool, kDevCount> DevOffline{};
    std::array<int, kDevCount> GridRow{};  // the list row that shows a device
    std::array<std::string, kDevCount> DevName{};
    std::array<bool, kDevCount> DevChecked{};
    // DevImage holds the device's running settings as a block read of this run brought them in.
    std::array<bool, kDevCount> DevImageRead{};
};

}  // namespace orvix
