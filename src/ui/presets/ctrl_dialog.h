// The base of the dialogs a control window opens from its toolbar: each acts on `frm`, the
// current control window, and on its device, and has the frame of dialogs::SetUpFrame.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/presets/dialog_frame.h"

namespace orvix {

class App;
class FrmCtrl;

class CtrlDialog : public QDialog {
protected:
    CtrlDialog(App& app, FrmCtrl& frm, QWidget* parent, const QString& title, int widthTwips, int heightTwips)
        : QDialog(parent), app_(app), frm_(frm) {
        dialogs::SetUpFrame(*this, title, widthTwips, heightTwips);
    }

    App& app_;
    FrmCtrl& frm_;
};

}  // namespace orvix
