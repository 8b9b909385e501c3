#include "ui/presets/pc_presets.h"

#include <optional>

#include <QString>

#include "core/common/platform.h"
#include "core/presets/preset_file.h"
#include "core/startup/app.h"

#include "ui/common/qt_file_chooser.h"
#include "ui/params/apply_all.h"
#include "ui/presets/busy_pointer.h"
#include "ui/presets/preset_file_save.h"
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

}  // namespace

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
    // Sends the whole preset through the block procedures. What was applied and sent until a
    // failed request closed the window, or until an error stopped the apply, stays; the caption
    // then keeps its text.
    const bool applied = ApplyPreset(app, frm, apply::FillVariant::FileLoad);
    busy.Restore();
    if (!applied) return;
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

}  // namespace orvix
