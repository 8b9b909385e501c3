// The password dialog of the current control window's device. Panel 1 takes the password; a
// correct one leads to panel 2, which switches the System Lock and leads to panel 3, where a new
// password is set. The password is compared with the six characters read from the device; only
// the lock bit and new password characters are written to it. Password boxes show "*" only.
#pragma once

#include <array>

#include "ui/presets/ctrl_dialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvix {

class LampShape;
class LineShape;

class FrmPassword : public CtrlDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 3705;  // twips
    static constexpr int kClientHeight = 1680;
    static constexpr int kPasswordChars = 6;

    // Runs Form_Load for the device of `frm`, the current control window.
    FrmPassword(App& app, FrmCtrl& frm, QWidget* parent = nullptr);

    // Index 0 "OK" (panel 1), 1 "Exit", 2 "Config new password", 3 "Confirm", 4 "Cancel" (panel 3),
    // 5 "OK" (panel 3), 6 "<<". A button acts only while its panel is the one in front.
    void Command1_Click(int Index);
    // Enter (13) runs the password check (Text1) or the new-password flow (Text2, Text3).
    void Text1_KeyPress(int KeyAscii);
    void Text2_KeyPress(int KeyAscii);
    void Text3_KeyPress(int KeyAscii);

    // The panel the user sees: Frame3 (password), Frame1 (lock switch) or Frame4 (new password).
    QFrame* FrontPanel() const { return front_; }

    QFrame* Frame1 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label5{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1 = nullptr;  // set = locked
    // The switch's drawing follows Check1: its lever (Line1) leans towards the lamp (Shape1) of
    // the state it is in, and that lamp is lit; index 0 unlocked, 1 locked.
    std::array<LineShape*, 2> Line1{};
    std::array<LampShape*, 2> Shape1{};
    std::array<QPushButton*, 7> Command1{};

private:
    void BuildPasswordPanel();
    void BuildLockPanel();
    void BuildNewPasswordPanel();
    void ShowSwitch(bool locked);
    QPushButton* Button(int index, const QString& caption, QWidget* panel, int left, int top, int width, int height);
    void Form_Load();
    void BringToFront(QFrame* panel);
    void ClearAndReturn();
    void PasswordCheck();
    void LockChange();
    void NewPasswordFlow();
    // A failed request has closed the control window: the dialog closes with it.
    void CloseAfterFailure();
    void Inform(const char* text, const char* title);
    int Dev() const;

    QFrame* front_ = nullptr;
};

// Shows the dialog modally for `frm` (the toolbar's "Password").
void ShowFrmPassword(App& app, FrmCtrl& frm);

}  // namespace orvix
