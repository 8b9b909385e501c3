// Preset files: one raw 771-byte DevImage record, no header, byte n of the file = DevImage byte n.
// They live in the folder "preset" of the application folder and carry the extension "orp".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/common/byte_sink.h"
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
    Unwritable,  // not a regular file, an older file too long to keep, or the file cannot be written
};

// The dialog settings of both the open and the save dialog.
FileDialogSettings PresetDialogSettings(const std::filesystem::path& appPath);

// Reads the file's first record into `image`; on any error `image` is left as it was. Only a regular
// file (links followed) is opened: a pipe or a device would block the interface or never end.
PresetFileError ReadPresetFile(const std::filesystem::path& path, DevImage& image);

// The most a save keeps of an older, longer file after its record. The tail is copied into the new
// file, so a longer one would hold the window for minutes and fill the disk; such a file is no
// preset file the program wrote, and it is not saved over.
inline constexpr std::uintmax_t kMaxKeptTail = std::uintmax_t{256} << 20;

// How many bytes after its record a save keeps of the file it replaces (0 when there is none).
// Unwritable when something exists there that is not a regular file (it is not opened), or when
// the tail is longer than kMaxKeptTail.
PresetFileError PresetFileTail(const std::filesystem::path& path, std::uintmax_t& tailSize);

// The most of the old file a save holds in memory at a time.
inline constexpr std::size_t kTailChunk = std::size_t{1} << 20;

// Hands the new content of the file to `sink`: the record, then the `tailSize` bytes of the old file
// after its record, a chunk of at most kTailChunk bytes at a time. False when the old file does not
// give them all or the sink refuses one.
bool WritePresetContent(const std::filesystem::path& path, const DevImage& image, std::uintmax_t tailSize,
                        const ByteSink& sink);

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

}  // namespace orvix
