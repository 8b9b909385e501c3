#include "ui/presets/FrmRead.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/common/platform.h"
#include "core/presets/preset_read.h"
#include "core/startup/app.h"

#include "ui/params/apply_all.h"
#include "ui/presets/busy_pointer.h"
#include "ui/presets/preset_dialogs.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

using dialogs::Place;

namespace {

const std::string kReadTitle = "Read Preset";
const std::string kPresetEmpty = "Preset empty";
const std::string kOverwrite = "Overwrite current editing, are you sure ? ";

}  // namespace

FrmRead::FrmRead(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Read Preset"), kClientWidth, kClientHeight) {
    BuildControls();
    Form_Load();
    dialogs::CentreOnScreen(*this);
}

void FrmRead::BuildControls() {
    const PresetList presets = AddPresetList(*this, QStringLiteral("Select a preset"), 2865);
    Label3 = presets.Heading;
    Label1 = presets.Rows;
    List1 = presets.List;

    Command1[1] = new QPushButton(QStringLiteral("Read"), this);
    Place(*Command1[1], 120, 2280, 1500, 435);
    Command1[0] = new QPushButton(QStringLiteral("Cancel"), this);
    Place(*Command1[0], 1845, 2280, 1500, 435);
    dialogs::WireButtons(*this, Command1, [this](int k) { Command1_Click(k); });
}

void FrmRead::Form_Load() {
    FillPresetNames(app_, *List1);
    if (List1->count() > 0) List1->setCurrentRow(0);
}

void FrmRead::Command1_Click(int Index) {
    if (Index == 0) {
        reject();
        return;
    }
    if (Index != 1) return;
    const int slot = List1->currentRow();
    if (slot < 0 || slot >= kPresetCount) return;
    if (!PresetSlotUsed(app_, app_.state.windows.CurrentDevSlot(), slot)) {
        app_.io.prompter.Show(kPresetEmpty, kReadTitle, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    if (app_.io.prompter.Show(kOverwrite, kReadTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes) !=
        MsgAnswer::Yes)
        return;
    {
        BusyPointer busy(this);
        ReadPreset(slot);
    }
    accept();
}

void FrmRead::ReadPreset(int slot) {
    if (frm_.IsClosed()) return;
    const DevSlot dev = app_.state.windows.CurrentDevSlot();
    // A failed or missing answer has left the image as it was (and a reported failure has closed
    // the window).
    if (!ReadPresetFromDevice(app_, dev, slot) || frm_.IsClosed()) return;
    // Nothing sent, the graphs drawn once after it, the mutes from the preset.
    if (!ApplyPreset(app_, frm_, apply::FillVariant::DeviceRead)) return;
    ShowPresetCaption(app_, frm_, dev, slot);
}

void ShowFrmRead(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    // Owned by the main window, so that a control window closed by a failed read does not take
    // the running dialog with it.
    FrmRead dialog(app, frm, MainWindowOf(frm));
    dialog.exec();
}

}  // namespace orvix
