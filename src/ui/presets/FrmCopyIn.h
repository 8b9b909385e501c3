// The "Copy Input" dialog: copies In A onto In B or In B onto In A in the current control window,
// after a question whose default answer is No.
#pragma once

#include <array>

#include "ui/presets/ctrl_dialog.h"

class QPushButton;

namespace orvix {

class FrmCopyIn : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 2265;  // twips
    static constexpr int kClientHeight = 1665;

    FrmCopyIn(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    // Index 0 "Copy InputA to InputB", 1 "Copy InputB to InputA".
    void Command1_Click(int Index);

    std::array<QPushButton*, 2> Command1{};
};

// Shows the dialog modally for `frm` (the toolbar's "Copy Input").
void ShowFrmCopyIn(App& app, FrmCtrl& frm);

}  // namespace orvix
