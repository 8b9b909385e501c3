/*
 * Puts the preset list into a dialog, fills it with the names held for the current device, and
 * titles the control window after one of them; list row p stands for preset index p.
 */
#include "ui/presets/preset_dialogs.h"

#include <QLabel>
#include <QListWidget>

#include "core/common/code_page.h"
#include "core/common/index.h"
#include "core/presets/preset_file.h"
#include "core/startup/app.h"

#include "ui/presets/dialog_frame.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

PresetList AddPresetList(QWidget& dialog, const QString& toolTip, int listWidth) {
    PresetList p{};
    p.Heading = new QLabel(QStringLiteral("Memory Preset"), &dialog);
    dialogs::Place(*p.Heading, 480, 120, 2000, 255);
    p.Rows = new QLabel(QStringLiteral("01 02 03 04 05 06 07 08"), &dialog);
    // The label is only 300 twips wide, so word wrap breaks the string at its blanks and stacks
    // the numbers.
    p.Rows->setWordWrap(true);
    p.Rows->setAlignment(Qt::AlignRight | Qt::AlignTop);
    dialogs::Place(*p.Rows, 120, 420, 300, 1620);
    p.List = new QListWidget(&dialog);
    p.List->setToolTip(toolTip);
    dialogs::Place(*p.List, 480, 400, listWidth, 1640);
    return p;
}

void FillPresetNames(const App& app, QListWidget& list) {
    // Cleared before the slot check, so an invalid current slot leaves an empty list, not another
    // device's names.
    list.clear();
    const DevSlot dev = app.state.windows.CurrentDevSlot();
    if (!IsDevSlot(dev)) return;
    const DevRec& rec = app.state.params.DevRec.at(At(dev));
    for (int p = 0; p < kPresetCount; ++p)
        list.addItem(QString::fromStdString(Cp1252DisplayText(rec.PresetName.at(At(p)))));
}

void ShowPresetCaption(const App& app, FrmCtrl& frm, DevSlot dev, int slot) {
    frm.setWindowTitle(
        QString::fromStdString(CaptionFromDevice(dev, app.state.params.DevRec.at(At(dev)).PresetName.at(At(slot)))));
}

// A widget with no window around it is its own window().
QWidget* MainWindowOf(FrmCtrl& frm) { return frm.window() == &frm ? nullptr : frm.window(); }

}  // namespace orvix
