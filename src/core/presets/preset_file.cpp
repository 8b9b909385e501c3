/*
 * Loads a preset record from a file into a device's image, produces the content for saving one,
 * and words the results for the user. Loading works on a local record: ReadPresetFile fills it,
 * the range check judges it, the device's own flag bits are put in, and only then does it replace
 * the image in app.state. Saving takes two calls in order: PresetFileTail measures what the old
 * file holds past the record, and WritePresetContent needs that size to pass the record and then
 * the tail to a sink.
 */
#include "core/presets/preset_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/common/code_page.h"
#include "core/common/index.h"
#include "core/params/dev_flags.h"
#include "core/params/image_ranges.h"
#include "core/startup/app.h"

namespace orvix {

namespace {

const std::string kErrorTitle = " Error";

// What a path names once its links are followed.
enum class FileKind { Missing, Regular, Other };

FileKind KindOf(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing path can set ec as well; in the other order it would
    // come out as Other instead of Missing.
    if (status.type() == std::filesystem::file_type::not_found) return FileKind::Missing;
    if (ec || !std::filesystem::is_regular_file(status)) return FileKind::Other;
    return FileKind::Regular;
}

}  // namespace

FileDialogSettings PresetDialogSettings(const std::filesystem::path& appPath) {
    return FileDialogSettings{appPath / kPresetFolder, kPresetFilter};
}

PresetFileError ReadPresetFile(const std::filesystem::path& path, DevImage& image) {
    switch (KindOf(path)) {
    case FileKind::Missing: return PresetFileError::NotFound;
    case FileKind::Other: return PresetFileError::Unreadable;
    case FileKind::Regular: break;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return PresetFileError::Unreadable;
    // A preset is the file's first 771 bytes; a longer file (an older, longer file saved over)
    // keeps bytes after them that nothing reads.
    DevImage read{};
    in.read(reinterpret_cast<char*>(read.Bytes.data()), DevImage::kSize);
    const std::streamsize n = in.gcount();
    // A short file sets eofbit and failbit but not badbit, so it passes this test and the byte
    // count decides: 770 bytes give WrongSize.
    if (in.bad()) return PresetFileError::Unreadable;
    if (n != DevImage::kSize) return PresetFileError::WrongSize;
    image = read;
    return PresetFileError::None;
}

PresetFileError PresetFileTail(const std::filesystem::path& path, std::uintmax_t& tailSize) {
    tailSize = 0;
    switch (KindOf(path)) {
    case FileKind::Missing: return PresetFileError::None;
    case FileKind::Other: return PresetFileError::Unwritable;
    case FileKind::Regular: break;
    }
    // The record replaces the start of the file; a longer file is not shortened.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return PresetFileError::Unwritable;
    const auto record = static_cast<std::uintmax_t>(DevImage::kSize);
    // Returning here also keeps the unsigned subtraction below from wrapping. A file of 771 bytes
    // or fewer has no tail; one of 1000 bytes has a tail of 229.
    if (size <= record) return PresetFileError::None;
    if (size - record > kMaxKeptTail) return PresetFileError::Unwritable;
    tailSize = size - record;
    return PresetFileError::None;
}

bool WritePresetContent(const std::filesystem::path& path, const DevImage& image, std::uintmax_t tailSize,
                        const ByteSink& sink) {
    // The tail is still read from `path` after this call, so the sink must not write into that
    // file. A false result can come after the sink has taken bytes, which are then incomplete
    // content.
    if (!sink(image.Bytes)) return false;
    if (tailSize == 0) return true;
    std::ifstream in(path, std::ios::binary);
    // A failed open or seek leaves the stream in a failed state, which the test after the first
    // read catches.
    in.seekg(DevImage::kSize);
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uintmax_t>(tailSize, kTailChunk)));
    for (std::uintmax_t left = tailSize; left > 0;) {
        // The last chunk is usually shorter: a tail of 2.5 MiB goes out as 1, 1 and 0.5 MiB.
        const auto n = static_cast<std::size_t>(std::min<std::uintmax_t>(left, chunk.size()));
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(n));
        if (!in || in.gcount() != static_cast<std::streamsize>(n)) return false;
        if (!sink(std::span<const std::uint8_t>(chunk.data(), n))) return false;
        left -= n;
    }
    return true;
}

PresetFileError LoadPresetImage(App& app, DevSlot dev, const std::filesystem::path& path) {
    if (!IsDevSlot(dev)) return PresetFileError::Unreadable;
    DevImage loaded{};
    const PresetFileError error = ReadPresetFile(path, loaded);
    if (error != PresetFileError::None) return error;
    if (!SentValuesInRange(loaded)) return PresetFileError::OutOfRange;

    DevRec& rec = app.state.params.DevRec.at(At(dev));
    const bool digital = app.state.SavedSource.at(At(dev)) == 1;
    rec.InputSource = digital;
    // The file's bits 2 and 4 describe the device it was saved from, not this one; its lock bit
    // would reach the device with the flags register and lock it behind the window's back.
    std::uint8_t& flags = loaded.RegMirror(reg::RegFlags);
    // `flags` refers to the byte inside `loaded`, so these three changes must come before the
    // record is copied into the device's image.
    flags = WithBit(flags, flagbit::StatusBit2, rec.StatusBit2);
    flags = WithBit(flags, flagbit::InputSource, digital);
    flags = WithBit(flags, flagbit::SystemLock, rec.SystemLock);
    app.state.params.DevImage.at(At(dev)) = loaded;
    return PresetFileError::None;
}

PresetFileMessage MessageOf(PresetFileError error) {
    switch (error) {
    case PresetFileError::NotFound: return {" File not found. Try again.", kErrorTitle};
    case PresetFileError::Unreadable: return {" The file cannot be read.", kErrorTitle};
    case PresetFileError::WrongSize: return {" Not a preset file: a preset file holds 771 bytes.", kErrorTitle};
    case PresetFileError::OutOfRange: return {" Not loaded: the file holds a setting out of range.", kErrorTitle};
    case PresetFileError::Unwritable: return {" The file cannot be written.", kErrorTitle};
    case PresetFileError::None: break;
    }
    return {};
}

std::string FileTitleOf(const std::filesystem::path& path) {
    // u8string gives UTF-8 on every platform, where string() could use a narrower native code
    // page. Its characters are char8_t, hence the copy into a plain string byte by byte.
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

std::string CaptionFromPc(DevSlot dev, const std::string& fileTitle) {
    return "ID:" + std::to_string(dev) + " Orvix-A - Last preset loaded: come from PC - " + fileTitle;
}

std::string CaptionFromDevice(DevSlot dev, const std::string& presetName) {
    return "ID:" + std::to_string(dev) + " Orvix-A - Last preset loaded: come from DEVICE - " +
           Cp1252DisplayText(presetName);
}

}  // namespace orvix
