/*
 * Offers one button for each direction of copying between the two inputs. The constructor ties
 * each button to its index, from which Command1_Click picks both the title of the question and the
 * copy to run. Declining the question leaves the dialog open for another choice.
 */
#include "ui/presets/FrmCopyIn.h"

#include <QPushButton>

#include "core/presets/copy_plan.h"

#include "ui/presets/busy_pointer.h"
#include "ui/presets/copy_procedures.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

namespace {
constexpr int kButtonLeft = 240;
constexpr int kButtonWidth = 1785;
constexpr int kButtonHeight = 495;
// In twips: the first button ends at 240 + 495 = 735, which leaves a gap of 165 before the second.
constexpr std::array<int, 2> kButtonTop = {240, 900};
}  // namespace

FrmCopyIn::FrmCopyIn(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Copy Input"), kClientWidth, kClientHeight) {
    const std::array<QString, 2> captions = {QStringLiteral("Copy InputA to InputB"),
                                             QStringLiteral("Copy InputB to InputA")};
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* b = new QPushButton(captions[at], this);
        b->setAutoDefault(false);
        dialogs::Place(*b, kButtonLeft, kButtonTop[at], kButtonWidth, kButtonHeight);
        // i is captured by value, because the click comes after the loop variable is gone.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[at] = b;
    }
    dialogs::CentreOnScreen(*this);
}

void FrmCopyIn::Command1_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    if (!ConfirmCopy(app_, Index == 0 ? kCopyAToBTitle : kCopyBToATitle)) return;
    {
        // The inner block ends the life of busy before accept() closes the dialog it was given.
        BusyPointer busy(this);
        if (Index == 0)
            CopyInputAToB(app_, frm_);
        else
            CopyInputBToA(app_, frm_);
    }
    // Closes also after a failed request has closed the control window.
    accept();
}

void ShowFrmCopyIn(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    FrmCopyIn dialog(app, frm, frm.window());
    dialog.exec();
    // The control window may have been closed and deleted meanwhile: it is not touched here.
}

}  // namespace orvix
