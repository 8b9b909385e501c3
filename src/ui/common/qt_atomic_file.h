// Replacing a file as a whole: the bytes go to a temporary file in the same folder, which is
// flushed to the disk and then renamed over the target, so a write that fails part way leaves the
// old file as it was and no stub behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace orvix {

// False when the file could not be written whole; the target is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace orvix
