// What the "Store preset" and "Read Preset" dialogs share: the list of the device's eight preset
// names with its heading and row numbers, the caption a stored or read preset gives the control
// window, and the owner that keeps a dialog alive when its control window closes.
#pragma once

#include <QString>

#include "core/common/types.h"

class QLabel;
class QListWidget;
class QWidget;

namespace orvix {

class App;
class FrmCtrl;

struct PresetList {
    QLabel* Heading;  // "Memory Preset"
    QLabel* Rows;     // "01" .. "08", one a line
    QListWidget* List;
};
// The three controls in `dialog`, the list `listWidth` twips wide with tool tip `toolTip`.
PresetList AddPresetList(QWidget& dialog, const QString& toolTip, int listWidth);

// Replaces the list's items with the preset names of the current window's device (none when the
// window table names no device).
void FillPresetNames(const App& app, QListWidget& list);

// The control window's caption for preset `slot` of device dev.
void ShowPresetCaption(const App& app, FrmCtrl& frm, DevSlot dev, int slot);

// The main window that holds `frm`, or none when `frm` stands alone: a dialog owned by it outlives
// a control window that a failed request closes.
QWidget* MainWindowOf(FrmCtrl& frm);

}  // namespace orvix
