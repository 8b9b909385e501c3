// The "Store preset" dialog: the device's eight preset names, a name box and the position; "Store"
// asks once more and then writes the current settings into that preset memory of the device.
#pragma once

#include <array>
#include <string>

#include "ui/presets/ctrl_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace orvix {

class FrmStore : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 3435;  // twips
    static constexpr int kClientHeight = 4545;
    static constexpr int kNameLength = 16;
    static constexpr int kProgressMax = 480;

    // Runs Form_Load for `frm`, the current control window; the caller shows it with exec().
    FrmStore(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    void List1_DblClick();
    // Index 1 "Store", 0 "Cancel".
    void Command1_Click(int Index);

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QLabel*, 2> Label2{};  // 0 "Select position", 1 "Edit Name"
    QComboBox* Combo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 "Cancel", 1 "Store"

private:
    void BuildControls();
    void Form_Load();
    void StorePreset(int pos, const std::string& name);
};

// Shows the dialog modally for `frm` (the toolbar's "Store Preset to device").
void ShowFrmStore(App& app, FrmCtrl& frm);

}  // namespace orvix
