// The "Read Preset" dialog: the device's eight preset names; "Read" asks before the chosen preset
// memory replaces the current control window's settings. Nothing is sent to the device.
#pragma once

#include <array>

#include "ui/presets/ctrl_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvix {

class FrmRead : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 3465;  // twips
    static constexpr int kClientHeight = 2865;

    // Runs Form_Load for `frm`, the current control window; the caller shows it with exec().
    FrmRead(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    // Index 1 "Read", 0 "Cancel".
    void Command1_Click(int Index);

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 "Cancel", 1 "Read"

private:
    void BuildControls();
    void Form_Load();
    void ReadPreset(int slot);
};

// Shows the dialog modally for `frm` (the toolbar's "Read Preset from device").
void ShowFrmRead(App& app, FrmCtrl& frm);

}  // namespace orvix
