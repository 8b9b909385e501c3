// Replacing a file as a whole: the bytes go to a temporary file in the same folder, which is
// flushed to the disk and then renamed over the target, so a write that fails part way leaves the
// old file as it was and no stub behind.
#pragma once

#include <filesystem>
#include <functional>

#include "core/common/byte_sink.h"

namespace orvix {

// `content` writes the new file, a piece at a time, to the sink it is given. False when it returns
// false or a piece could not be written whole; the target is then untouched and the temporary file
// is gone.
bool WriteFileAtomically(const std::filesystem::path& path, const std::function<bool(const ByteSink&)>& content);

}  // namespace orvix
