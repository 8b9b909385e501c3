// Preset files: one raw 771-byte DevImage record, no header, byte n of the file = DevImage byte n.
// They live in the folder "preset" of the application folder and carry the extension "orp".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/file_chooser.h"
#include "core/common/types.h"
#include "core/params/param_image.h"

namespace orvix {

class App;

inline constexpr const char* kPresetFolder = "preset";
inline constexpr const char* kPresetFilter = "file preset (*.orp)|*.orp";

enum class PresetFileError {
    None,
    NotFound,    // no file of that name
    Unreadable,  // not a regular file (a folder, a pipe, a device, a socket), no permission, a read error
    WrongSize,   // shorter than 771 bytes: no preset file
    OutOfRange,  // a value the program may not send: the file is not taken
    Unwritable,  // not a regular file, or the file cannot be created or written
};

// The dialog settings of both the open and the save dialog.
FileDialogSettings PresetDialogSettings(const std::filesystem::path& appPath);

// Reads the file's first record into `image`; on any error `image` is left as it was. Only a regular
// file (links followed) is opened: a pipe or a device would block the interface or never end.
PresetFileError ReadPresetFile(const std::filesystem::path& path, DevImage& image);

// What a save puts in place of the file: the record, then the bytes an older, longer file holds
// after its first record. Something that exists and is not a regular file is Unwritable and is
// not opened.
PresetFileError PresetFileBytes(const std::filesystem::path& path, const DevImage& image,
                                std::vector<std::uint8_t>& bytes);

// Loads the file into the image of device `dev`. The whole record is checked first: a value the
// program may not send refuses the file (OutOfRange). Three flag bits of the loaded flags byte
// follow the connected device instead of the file: bit 2 DevRec.StatusBit2, bit 4 the input source
// last chosen for the device (SavedSource), which DevRec.InputSource also takes, and bit 7 (the
// lock) DevRec.SystemLock, so a file never locks or unlocks a device. On an error (or a device
// outside 0..32, reported as Unreadable) nothing changes.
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
