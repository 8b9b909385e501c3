// Speakers.cfg, the device list of demo mode: 33 records of 128 bytes in the application folder,
// record k at offset 128k. Only the first 22 bytes of a record (eleven 16-bit little-endian words)
// are read; the program itself never writes the file.
#pragma once

#include <array>
#include <filesystem>

#include "core/common/types.h"
#include "core/link/device_list_state.h"

namespace orvix {

inline constexpr const char* kSpeakersFileName = "Speakers.cfg";
inline constexpr int kSpeakersRecordSize = 128;
inline constexpr int kSpeakersFileSize = kDevCount * kSpeakersRecordSize;

enum class SpeakersFileResult { Ok, CannotRead };

struct SpeakersFileRead {
    std::array<SpeakerRecord, kDevCount> SpkRec{};  // by record number, all zero past the file end
    SpeakersFileResult result = SpeakersFileResult::Ok;
};

// A missing file is created empty, as opening it does, and lists no device. CannotRead: the file
// could neither be opened nor created; SpkRec is then all zero.
SpeakersFileRead ReadSpeakersCfg(const std::filesystem::path& appPath);

// A record that lists a device (Present non-zero) with an Id outside 0..32: the Id cannot name a
// device, and the demo loaders end the program on it as on a file that lists none.
bool ListsBadId(const SpeakerRecord& rec);

}  // namespace orvix
