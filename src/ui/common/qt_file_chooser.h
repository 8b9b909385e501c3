// The preset file dialog on QFileDialog, modal over `parent`.
#pragma once

#include <QString>

#include "core/common/file_chooser.h"

class QWidget;

namespace orvix {

class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
    std::optional<std::filesystem::path> ChooseOpen(const FileDialogSettings& settings) override;
    std::optional<std::filesystem::path> ChooseSave(const FileDialogSettings& settings) override;

private:
    std::optional<std::filesystem::path> Choose(const FileDialogSettings& settings, bool save);
    QWidget* parent_;
};

// Qt's form of a filter: "desc|pattern|desc|pattern" becomes "desc (pattern);;desc (pattern)",
// and a description that already names its pattern in brackets is kept as it is.
QString QtFilterOf(const std::string& filter);

// Paths in the file system's own encoding.
std::filesystem::path PathOf(const QString& name);
QString NameOf(const std::filesystem::path& path);

}  // namespace orvix
