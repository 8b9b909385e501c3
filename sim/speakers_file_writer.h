// Writes Speakers.cfg, which the program only reads: the tests and orvix-prepare-folder list the
// demo devices with it.
#pragma once

#include <filesystem>
#include <span>

#include "core/link/speakers_file.h"

namespace orvix {

// Writes a whole file whose record k is records[k] (bytes 22..127 zero, the records past the list
// all zero). False for more than 33 records or a file that cannot be written.
bool WriteSpeakersCfg(const std::filesystem::path& appPath, std::span<const SpeakerRecord> records);

}  // namespace orvix
