// The file dialog of the preset files: a modal open or save dialog that gives back the path the
// user chose, or nothing when the user cancelled.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvix {

struct FileDialogSettings {
    // Where the dialog opens; it is not created when missing.
    std::filesystem::path initialFolder;
    // Pairs of description and pattern separated by '|', e.g. "file preset (*.orp)|*.orp".
    std::string filter;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The open dialog; it also accepts the name of a file that does not exist.
    virtual std::optional<std::filesystem::path> ChooseOpen(const FileDialogSettings& settings) = 0;
    // The save dialog; it asks before an existing file is replaced and adds no extension.
    virtual std::optional<std::filesystem::path> ChooseSave(const FileDialogSettings& settings) = 0;
};

}  // namespace orvix
