#include "ui/presets/FrmRead.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "core/common/platform.h"
#include "ui/params/apply_all.h"
#include "ui/presets/busy_pointer.h"
#include "ui/presets/preset_dialogs.h"
#include "core/presets/preset_read.h"
#include "core/startup/app.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/graph_procedures.h"

namespace orvix {

using dialogs::Place;

namespace {

const std::string kReadTitle = "Read Preset";
const std::string kPresetEmpty = "Preset empty";
const std::string kOverwrite = "Overwrite current editing, are you sure ? ";

// The fill after a read: nothing sent, nothing drawn, mutes from the preset. The flags go up in
// this order and come down in the reverse one, whichever way the apply ends.
class ReadFillScope {
public:
    explicit ReadFillScope(App& app) : s_(app.state) {
        s_.ctrl.NoRedraw = 1;
        s_.link.ApplyAllBusy = true;
        s_.ctrl.FillFromFile = true;
        s_.startup.FillFromRead = true;
    }
    ~ReadFillScope() {
        s_.startup.FillFromRead = false;
        s_.ctrl.FillFromFile = false;
        s_.link.ApplyAllBusy = false;
        s_.ctrl.NoRedraw = 0;
    }
    ReadFillScope(const ReadFillScope&) = delete;
    ReadFillScope& operator=(const ReadFillScope&) = delete;

private:
    AppState& s_;
};

} // namespace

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
    {
        ReadFillScope scope(app_);
        try {
            ApplyPreset(app_, frm_);
        } catch (const std::exception&) {
            return;  // no exception may leave through the button's click
        }
    }
    if (frm_.IsClosed()) return;
    for (ChannelIndex ch = 0; ch < kChannelCount; ++ch) RedrawChannel(app_, frm_, ch);
    ShowPresetCaption(app_, frm_, dev, slot);
}

void ShowFrmRead(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    // Owned by the main window, so that a control window closed by a failed read does not take
    // the running dialog with it.
    FrmRead dialog(app, frm, MainWindowOf(frm));
    dialog.exec();
}

} // namespace orvix
