// The Edit Names dialog: the eight channel names of the current control window, of which the six
// output names can be changed. "OK" asks once more and then applies the names to the window and
// sends the outputs' names to the device; "Cancel" changes nothing.
#pragma once

#include <array>

#include "core/common/types.h"
#include "core/params/channel_name_text.h"

#include "ui/presets/ctrl_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvix {

class FrmEditLabel : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 2490;  // twips
    static constexpr int kClientHeight = 3705;
    static constexpr int kNameLength = 6;

    // Runs Form_Load on `frm`, the current control window; the caller shows it with exec().
    FrmEditLabel(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    // The boxes' texts, channel 0..7.
    ChannelNames Names() const;

    // Index 0 "OK", 1 "Cancel".
    void Command1_Click(int Index);

    std::array<QLineEdit*, kChannelCount> Text1{};
    std::array<QLabel*, kChannelCount> Label3{};
    std::array<QPushButton*, 2> Command1{};

private:
    void BuildControls();
    void Form_Load();
};

// Shows the dialog modally for `frm` (the toolbar's "Edit Names", a click on an overview name).
void ShowFrmEditLabel(App& app, FrmCtrl& frm);

}  // namespace orvix
