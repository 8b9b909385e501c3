/*
 * Lets the user pick a source and a destination output and copies one onto the other. Form_Load
 * fills both lists from the control window's name labels while the dialog is being built, and
 * Command1_Click works from the chosen row numbers alone. Picking the same row twice or declining
 * the question keeps the dialog open with the choice intact.
 */
#include "ui/presets/FrmCopyOut.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/common/platform.h"
#include "core/common/types.h"
#include "core/presets/copy_plan.h"
#include "core/startup/app.h"

#include "ui/presets/busy_pointer.h"
#include "ui/presets/copy_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

namespace {
constexpr int kLeft = 240;
constexpr int kWidth = 2025;
constexpr int kLabelHeight = 255;
constexpr int kListHeight = 315;
constexpr std::array<int, 2> kLabelTop = {120, 960};
constexpr std::array<int, 2> kListTop = {420, 1260};
// Centres the button: 600 + 1305 + 600 = 2505, the client width.
constexpr int kButtonLeft = 600;
constexpr int kButtonTop = 1920;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 495;
}  // namespace

FrmCopyOut::FrmCopyOut(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Copy Output"), kClientWidth, kClientHeight) {
    const std::array<QString, 2> headings = {QStringLiteral("Output  Source "), QStringLiteral("Output  Destination")};
    for (std::size_t i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(headings[i], this);
        dialogs::Place(*Label1[i], kLeft, kLabelTop[i], kWidth, kLabelHeight);
        Combo1[i] = new QComboBox(this);
        dialogs::Place(*Combo1[i], kLeft, kListTop[i], kWidth, kListHeight);
    }
    Command1 = new QPushButton(QStringLiteral("Copy"), this);
    Command1->setAutoDefault(false);
    dialogs::Place(*Command1, kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
    dialogs::CentreOnScreen(*this);
}

void FrmCopyOut::Form_Load() {
    for (QComboBox* list : Combo1) {
        list->clear();
        for (OutputIndex o = 0; o < kOutputCount; ++o) {
            const ClickLabel* name = frm_.Label300[static_cast<std::size_t>(OutputChannel(o))];
            // A null label still adds an empty row. Skipping it would shift the later rows, and
            // Command1_Click hands the row number to CopyOutput as the output.
            list->addItem(name ? name->text() : QString());
        }
    }
    // The lists start on different rows, so the preset choice passes the same-output check.
    Combo1[0]->setCurrentIndex(0);  // Out 1
    Combo1[1]->setCurrentIndex(1);  // Out 2
}

void FrmCopyOut::Command1_Click() {
    const int src = Combo1[0]->currentIndex();
    const int dst = Combo1[1]->currentIndex();
    // Rows are compared, not names, so two outputs that share a name can still be copied.
    if (src == dst) {
        app_.io.prompter.Show(kCopySameOutput, kCopyOutputTitle, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    if (!ConfirmCopy(app_, kCopyOutputTitle)) return;
    {
        // busy lasts for the copy only and is gone before accept() runs.
        BusyPointer busy(this);
        CopyOutput(app_, frm_, src, dst);
    }
    // Closes also after a failed request has closed the control window.
    accept();
}

void ShowFrmCopyOut(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    FrmCopyOut dialog(app, frm, frm.window());
    dialog.exec();
}

}  // namespace orvix
