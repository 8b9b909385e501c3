#include "ui/presets/pc_presets.h"

#include <QPointer>
#include <QString>
#include <exception>
#include <optional>

#include "core/common/platform.h"
#include "ui/common/qt_file_chooser.h"
#include "ui/params/apply_all.h"
#include "ui/presets/busy_pointer.h"
#include "ui/presets/preset_file_save.h"
#include "core/presets/preset_file.h"
#include "core/startup/app.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

namespace {

// The file the user chose in the open or save dialog, or nothing when cancelled.
std::optional<std::filesystem::path> Choose(App& app, FrmCtrl& frm, bool save) {
    QtFileChooser dialog(frm.window());
    FileChooser& chooser = app.fileChooser ? *app.fileChooser : dialog;
    const FileDialogSettings settings = PresetDialogSettings(app.state.startup.AppPath);
    return save ? chooser.ChooseSave(settings) : chooser.ChooseOpen(settings);
}

void ShowFileError(App& app, PresetFileError error) {
    const PresetFileMessage m = MessageOf(error);
    app.io.prompter.Show(m.text, m.title, MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok);
}

// FillFromFile is raised for this one apply only, whichever way it ends.
class FillFromFileScope {
public:
    explicit FillFromFileScope(App& app) : app_(app) { app_.state.ctrl.FillFromFile = true; }
    ~FillFromFileScope() { app_.state.ctrl.FillFromFile = false; }
    FillFromFileScope(const FillFromFileScope&) = delete;
    FillFromFileScope& operator=(const FillFromFileScope&) = delete;

private:
    App& app_;
};

// Sends the whole preset through the block procedures. False when the apply stopped on an error:
// what was applied and sent until then stays, and the caption keeps its text.
bool ApplyFromFile(App& app, FrmCtrl& frm) {
    FillFromFileScope scope(app);
    try {
        ApplyPreset(app, frm);
    } catch (const std::exception&) {
        return false;  // no exception may leave through the toolbar's click
    }
    return true;
}

} // namespace

void LoadPresetFromPC(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsDevSlot(dev)) return;
    const std::optional<std::filesystem::path> path = Choose(app, frm, false);
    if (!path) return;

    BusyPointer busy(frm.window());
    const PresetFileError error = LoadPresetImage(app, dev, *path);
    if (error != PresetFileError::None) {
        // The image, the window and the device keep what they held.
        ShowFileError(app, error);
        return;
    }
    QPointer<FrmCtrl> window(&frm);
    const bool applied = ApplyFromFile(app, frm);
    busy.Restore();
    // A failed request has closed the window during the apply.
    if (!applied || window.isNull() || frm.IsClosed()) return;
    frm.setWindowTitle(QString::fromStdString(CaptionFromPc(dev, FileTitleOf(*path))));
}

void SavePresetToPC(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsDevSlot(dev)) return;
    const std::optional<std::filesystem::path> path = Choose(app, frm, true);
    if (!path) return;

    // The new file is written whole beside the old one and then takes its place.
    const DevImage& image = app.state.params.DevImage.at(static_cast<std::size_t>(dev));
    const PresetFileError error = SavePresetFile(*path, image);
    if (error != PresetFileError::None) {
        ShowFileError(app, error);
        return;
    }
    frm.setWindowTitle(QString::fromStdString(CaptionFromPc(dev, FileTitleOf(*path))));
}

} // namespace orvix
