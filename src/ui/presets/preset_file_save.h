// Writing a preset file: the device's record at the start, and what an older, longer file held after
// its record kept behind it (up to kMaxKeptTail), as one new file that replaces the old one whole.
#pragma once

#include <filesystem>

#include "core/params/param_image.h"
#include "core/presets/preset_file.h"

namespace orvix {

// None, or Unwritable with the old file (or the lack of one) untouched, whatever went wrong: a
// path that is no regular file, a tail too long to keep, a failed read or write, no memory.
PresetFileError SavePresetFile(const std::filesystem::path& path, const DevImage& image);

}  // namespace orvix
