// The preset file dialog for tests: answers from a script (a path, or nothing for Cancel), every
// dialog shown is recorded with its settings.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/common/file_chooser.h"

namespace orvix::test {

class FakeFileChooser : public FileChooser {
public:
    struct Shown {
        bool save = false;
        FileDialogSettings settings;
    };

    std::optional<std::filesystem::path> ChooseOpen(const FileDialogSettings& s) override { return Take(false, s); }
    std::optional<std::filesystem::path> ChooseSave(const FileDialogSettings& s) override { return Take(true, s); }

    std::deque<std::optional<std::filesystem::path>> answers;  // a used-up script cancels
    std::vector<Shown> shown;

private:
    std::optional<std::filesystem::path> Take(bool save, const FileDialogSettings& s) {
        shown.push_back({save, s});
        if (answers.empty()) return std::nullopt;
        std::optional<std::filesystem::path> a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace orvix::test
