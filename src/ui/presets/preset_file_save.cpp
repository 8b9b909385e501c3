#include "ui/presets/preset_file_save.h"

#include <cstdint>
#include <exception>

#include "ui/common/qt_atomic_file.h"

namespace orvix {

PresetFileError SavePresetFile(const std::filesystem::path& path, const DevImage& image) {
    try {
        std::uintmax_t tail = 0;
        // Measured first: the callback below needs the length, and an error returns before any
        // write.
        const PresetFileError error = PresetFileTail(path, tail);
        if (error != PresetFileError::None) return error;
        const bool written = WriteFileAtomically(
            path, [&](const ByteSink& sink) { return WritePresetContent(path, image, tail, sink); });
        return written ? PresetFileError::None : PresetFileError::Unwritable;
    } catch (const std::exception&) {
        return PresetFileError::Unwritable;  // no exception may leave through the toolbar's click
    }
}

}  // namespace orvix
