// The "Copy Output" dialog: copies one output onto another in the current control window. The
// two lists show the outputs' current names; a copy of an output onto itself is refused.
#pragma once

#include <array>

#include "ui/presets/ctrl_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orvix {

class FrmCopyOut : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 2505;  // twips
    static constexpr int kClientHeight = 2715;

    // Runs Form_Load on `frm`, the current control window.
    FrmCopyOut(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    // "Copy".
    void Command1_Click();

    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // 0 source, 1 destination; list index = OutputIndex
    QPushButton* Command1 = nullptr;

private:
    void Form_Load();
};

// Shows the dialog modally for `frm` (the toolbar's "Copy Output").
void ShowFrmCopyOut(App& app, FrmCtrl& frm);

}  // namespace orvix
