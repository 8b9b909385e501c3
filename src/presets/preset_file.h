// Preset files: one raw 771-byte DevImage record, no header, byte n of the file = DevImage byte n.
// They live in the folder "preset" of the application folder and carry the extension "orp".
#pragma once

#include <filesystem>
#include <string>

#include "common/file_chooser.h"
#include "common/types.h"
#include "params/param_image.h"

namespace orvix {

class App;

inline constexpr const char* kPresetFolder = "preset";
inline constexpr const char* kPresetFilter = "file preset (*.orp)|*.orp";

enum class PresetFileError {
    None,
    NotFound,    // no file of that name
    Unreadable,  // the file exists but cannot be read (a folder, no permission, a read error)
    WrongSize,   // shorter than 771 bytes: no preset file
    Unwritable,  // the file cannot be created or written
};

// The dialog settings of both the open and the save dialog.
FileDialogSettings PresetDialogSettings(const std::filesystem::path& appPath);

// Reads the whole file into `image`; on any error `image` is left as it was.
PresetFileError ReadPresetFile(const std::filesystem::path& path, DevImage& image);
// Writes the record as the whole file, replacing what the file held.
PresetFileError WritePresetFile(const std::filesystem::path& path, const DevImage& image);

// Loads the file into the image of device `dev` and makes two flag bits of the loaded flags byte
// follow the connected device instead of the file: bit 2 DevRec.StatusBit2, bit 4 the input source
// last chosen for the device (SavedSource), which DevRec.InputSource also takes. On an error (or a
// device outside 0..32, reported as Unreadable) nothing changes.
PresetFileError LoadPresetImage(App& app, DevSlot dev, const std::filesystem::path& path);

// The message box of a failed load or save: text and title; the icon is the exclamation mark.
struct PresetFileMessage {
    std::string text;
    std::string title;
};
PresetFileMessage MessageOf(PresetFileError error);

// The name of the file without its folder, as UTF-8.
std::string FileTitleOf(const std::filesystem::path& path);

// The control window's caption after a preset came from a file (its UTF-8 title) or from a device
// memory (the slot's name as stored, Windows-1252 bytes).
std::string CaptionFromPc(DevSlot dev, const std::string& fileTitle);
std::string CaptionFromDevice(DevSlot dev, const std::string& presetName);

} // namespace orvix
