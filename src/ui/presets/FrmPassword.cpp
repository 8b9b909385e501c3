#include "ui/presets/FrmPassword.h"

#include <string>

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

#include "core/common/code_page.h"
#include "core/common/platform.h"
#include "core/presets/password.h"
#include "core/startup/app.h"

#include "ui/common/twips.h"
#include "ui/presets/lock_state.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/lamp_shape.h"
#include "ui/window/line_shape.h"

namespace orvix {

using dialogs::Place;

namespace {

// QLineEdit reports Return and keypad Enter through the same returnPressed signal; the constructor
// hands both on as this one code.
constexpr int kKeyEnter = 13;

// The three panels lie on top of each other.
constexpr int kPanelLeft = 120, kPanelTop = 0, kPanelWidth = 3495, kPanelHeight = 1575;

// The length limit cuts longer typing or pasting to 6 characters before a check reads the box. The
// panel becomes the Qt parent and so deletes the box.
QLineEdit* PasswordBox(QWidget* panel, int left, int top) {
    auto* box = new QLineEdit(panel);
    box->setMaxLength(FrmPassword::kPasswordChars);
    // Masked, and Qt refuses copying or dragging the text out of a password box.
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    Place(*box, left, top, 1215, 270);
    return box;
}

QFrame* Panel(QWidget* owner) {
    auto* f = new QFrame(owner);
    f->setFrameShape(QFrame::Box);
    Place(*f, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    return f;
}

QLabel* Caption(const QString& text, QWidget* panel, int left, int top, int width) {
    auto* l = new QLabel(text, panel);
    Place(*l, left, top, width, 255);
    return l;
}

// The lock switch inside Frame2, in twips: a lamp above each of "Unlock" and "Lock", and between
// them the lever's pivot with the tip of each of its two positions.
constexpr int kLampTop = 360;
// Index 0 is the unlocked side and 1 the locked side here, in kTipX and in kLampLit, matching the
// order of Label3, Shape1 and Line1.
constexpr int kLampLeft[2] = {1095, 1755};
constexpr int kPivotX = 1530, kPivotY = 555;
// The tips lie evenly about the pivot: 1530 - 120 = 1410 leans left to "Unlock", 1530 + 120 = 1650
// leans right to "Lock".
constexpr int kTipX[2] = {1410, 1650};
constexpr int kTipY = 330;
const QColor kLampLit[2] = {QColor(0, 255, 0), QColor(255, 0, 0)};  // unlocked green, locked red

QPoint PxPoint(int x, int y) { return QPoint(Px(x), Px(y)); }

// The box's text as the device stores it, Windows-1252.
std::string Cp1252Of(const QLineEdit& box) { return Utf8ToCp1252(box.text().toStdString()); }

}  // namespace

FrmPassword::FrmPassword(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Password"), kClientWidth, kClientHeight) {
    // The panels come first because the connections and Form_Load use the boxes and frames through
    // pointers that are null until then.
    BuildPasswordPanel();
    BuildLockPanel();
    BuildNewPasswordPanel();
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(kKeyEnter); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Text2_KeyPress(kKeyEnter); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] { Text3_KeyPress(kKeyEnter); });
    Form_Load();
    dialogs::CentreOnScreen(*this);
}

// Creates a button, ties it to Command1_Click with its index and records it in Command1. The index
// must be 0 to 6, the range of that array, and has to agree with the switch in Command1_Click.
QPushButton* FrmPassword::Button(int index, const QString& caption, QWidget* panel, int left, int top, int width,
                                 int height) {
    auto* b = new QPushButton(caption, panel);
    // Enter belongs to the text boxes; no button is a default one.
    b->setAutoDefault(false);
    Place(*b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    Command1[static_cast<std::size_t>(index)] = b;
    return b;
}

void FrmPassword::BuildPasswordPanel() {
    Frame3 = Panel(this);
    Label1 = Caption(QStringLiteral("Insert Password"), Frame3, 360, 360, 1215);
    Text1 = PasswordBox(Frame3, 1680, 360);
    Button(1, QStringLiteral("Exit"), Frame3, 120, 1080, 975, 375);
    // Stands between Exit and OK on the password panel; LockChange rewrites it, and the user sees
    // the new text on coming back to this panel.
    Label2 = Caption(QString::fromLatin1(pwd::kUnlocked), Frame3, 1080, 1200, 1335);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Button(0, QStringLiteral("OK"), Frame3, 2400, 1080, 975, 375);
}

void FrmPassword::BuildLockPanel() {
    Frame1 = Panel(this);
    Frame2 = new QGroupBox(Frame1);
    Place(*Frame2, 120, 120, 2295, 855);
    Check1 = new QCheckBox(Frame2);
    Place(*Check1, 120, 240, 615, 495);
    Label3[0] = Caption(QStringLiteral("Unlock"), Frame2, 960, 600, 615);
    Label3[1] = Caption(QStringLiteral("Lock"), Frame2, 1680, 600, 495);
    // Both levers and both lamps exist all the time. ShowSwitch shows one lever and hides the
    // other instead of moving a single line.
    for (std::size_t k = 0; k < 2; ++k) {
        Shape1[k] = new LampShape(Frame2);
        Shape1[k]->move(PxPoint(kLampLeft[k], kLampTop));
        Line1[k] = new LineShape(Frame2, Qt::black, 2);
        Line1[k]->SetLine(PxPoint(kPivotX, kPivotY), PxPoint(kTipX[k], kTipY));
    }
    // Ticking the box only redraws the switch. Nothing reaches the device record or the device
    // until "Confirm" runs LockChange.
    connect(Check1, &QCheckBox::toggled, this, &FrmPassword::ShowSwitch);
    Button(3, QStringLiteral("Confirm"), Frame1, 2520, 240, 855, 735);
    Button(6, QStringLiteral("<<"), Frame1, 120, 1080, 735, 375);
    Button(2, QStringLiteral("Config new password"), Frame1, 960, 1080, 2415, 375);
}

void FrmPassword::BuildNewPasswordPanel() {
    Frame4 = Panel(this);
    // The boxes stand at 1980 twips rather than 1920, so that "Confirm New Password" ends before
    // them in the windows' face.
    constexpr int kBoxLeft = 1980;
    // The width runs up to the box's left edge: 1980 - 240 = 1740 twips.
    Label5[0] = Caption(QStringLiteral("Insert New Password"), Frame4, 240, 240, kBoxLeft - 240);
    Text2 = PasswordBox(Frame4, kBoxLeft, 240);
    Label5[1] = Caption(QStringLiteral("Confirm New Password"), Frame4, 240, 600, kBoxLeft - 240);
    Text3 = PasswordBox(Frame4, kBoxLeft, 600);
    Button(4, QStringLiteral("Cancel"), Frame4, 120, 1080, 975, 375);
    Button(5, QStringLiteral("OK"), Frame4, 2400, 1080, 975, 375);
}

void FrmPassword::Form_Load() {
    Text1->clear();
    Text2->clear();
    Text3->clear();
    BringToFront(Frame3);
    const int dev = Dev();
    // The test of dev comes first so that -1 is never used as an index; with no valid slot the
    // switch starts unlocked.
    Check1->setChecked(dev >= 0 && app_.state.params.DevRec[static_cast<std::size_t>(dev)].SystemLock);
    // Called directly because toggled fires only on a change: a new check box is already
    // unchecked, so loading an unlocked device would otherwise leave both levers visible and the
    // lamps uncoloured.
    ShowSwitch(Check1->isChecked());
}

void FrmPassword::ShowSwitch(bool locked) {
    for (std::size_t k = 0; k < 2; ++k) {
        // True for exactly one k: with locked false, k = 0 gives (false == false) and lights the
        // unlock side; with locked true, only k = 1 matches.
        const bool on = (k == 1) == locked;
        Line1[k]->setVisible(on);
        Shape1[k]->SetFillColor(on ? kLampLit[k] : Shape1[k]->palette().color(QPalette::Button));
    }
}

// Turns a slot that IsDevSlot rejects into -1, so callers need one sign test before they index
// DevRec or DevImage.
int FrmPassword::Dev() const {
    const int dev = app_.state.windows.CurrentDevSlot();
    return IsDevSlot(dev) ? dev : -1;
}

// Only the front panel is shown, so that no control of a covered panel can be reached with the
// keyboard: the lock switch and the new password stay behind the password check.
void FrmPassword::BringToFront(QFrame* panel) {
    // front_ is set together with the visibility here and nowhere else, so the handlers' tests of
    // front_ agree with what is on screen.
    for (QFrame* p : {Frame1, Frame3, Frame4}) p->setVisible(p == panel);
    panel->raise();
    front_ = panel;
}

// Empties the password boxes before showing the first panel, so getting back to the lock switch
// takes a new entry of the password.
void FrmPassword::ClearAndReturn() {
    Text1->clear();
    Text2->clear();
    Text3->clear();
    BringToFront(Frame3);
}

void FrmPassword::Command1_Click(int Index) {
    switch (Index) {
    // clang-format off
    case 0: if (front_ == Frame3) PasswordCheck(); break;
    case 1: reject(); break;
    case 2: if (front_ == Frame1) BringToFront(Frame4); break;
    case 3: if (front_ == Frame1) LockChange(); break;
    case 4: if (front_ == Frame4) ClearAndReturn(); break;
    case 5: if (front_ == Frame4) NewPasswordFlow(); break;
    case 6: if (front_ == Frame1) ClearAndReturn(); break;
    // clang-format on
    default: break;
    }
}

void FrmPassword::Text1_KeyPress(int KeyAscii) {
    if (KeyAscii == kKeyEnter && front_ == Frame3) PasswordCheck();
}

void FrmPassword::Text2_KeyPress(int KeyAscii) {
    if (KeyAscii == kKeyEnter && front_ == Frame4) NewPasswordFlow();
}

// Enter in either new-password box submits both, so Text3 shares the handler and its front-panel
// test.
void FrmPassword::Text3_KeyPress(int KeyAscii) { Text2_KeyPress(KeyAscii); }

void FrmPassword::Inform(const char* text, const char* title) {
    app_.io.prompter.Show(text, title, MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok);
}

// Does nothing without a valid slot. Both sides are compared as bytes, the typed text having gone
// through Windows-1252 first, and a mismatch leaves the panel in front for another try.
void FrmPassword::PasswordCheck() {
    const int dev = Dev();
    if (dev < 0) return;
    const DevRec& rec = app_.state.params.DevRec[static_cast<std::size_t>(dev)];
    if (SamePassword(rec.Pwd, PasswordBytes(Cp1252Of(*Text1))))
        BringToFront(Frame1);  // Text1 keeps its text
    else
        Inform(pwd::kIncorrect, pwd::kIncorrectTitle);
}

// Takes the state of Check1 into the record, the register mirror and the device, in that order,
// and updates the window's lock state only once the device has been written.
void FrmPassword::LockChange() {
    const int dev = Dev();
    if (dev < 0 || frm_.IsClosed()) return;
    const auto d = static_cast<std::size_t>(dev);
    DevRec& rec = app_.state.params.DevRec[d];
    const bool locking = Check1->isChecked();
    rec.SystemLock = locking;
    // The locked text is set before the request, the unlocked text only after it succeeds, so a
    // failed unlock never shows as unlocked.
    if (locking) Label2->setText(QString::fromLatin1(pwd::kLocked));
    std::uint8_t& flags = app_.state.params.DevImage[d].RegMirror(reg::RegFlags);
    // LockFlagsByte builds the byte from the record, so SystemLock must be stored before this
    // line. The reference writes it straight into the mirror, and the same value is then sent.
    flags = LockFlagsByte(rec);
    // SendCommand answers true on failure, here and in NewPasswordFlow.
    if (app_.link.SendCommand(dev, CmdWriteRegister, WriteRegisterData(reg::RegFlags, flags))) {
        CloseAfterFailure();
        return;
    }
    if (!locking) Label2->setText(QString::fromLatin1(pwd::kUnlocked));
    ApplyLockState(app_, frm_);
}

// Checks the two entries before anything is changed: an entry that is too short or differs from
// its repetition brings a message, keeps the panel open and leaves record and device untouched.
void FrmPassword::NewPasswordFlow() {
    const int dev = Dev();
    if (dev < 0 || frm_.IsClosed()) return;
    const std::string entry = Cp1252Of(*Text2);
    const std::string repetition = Cp1252Of(*Text3);
    switch (CheckNewPassword(entry, repetition)) {
    case NewPasswordCheck::TooShort: Inform(pwd::kInsertSix, pwd::kInsertSixTitle); return;
    case NewPasswordCheck::Mismatch: Inform(pwd::kNoMatch, pwd::kNoMatchTitle); return;
    case NewPasswordCheck::Ok: break;
    }
    const PasswordBytes6 bytes = PasswordBytes(entry);
    DevRec& rec = app_.state.params.DevRec[static_cast<std::size_t>(dev)];
    // Character by character, as the device stores them; a failed write stops at once and leaves
    // the characters before it written.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        rec.Pwd[i] = bytes[i];
        // One register per character, in consecutive addresses: the third character, i = 2, goes
        // to RegPassword + 2.
        const int address = reg::RegPassword + static_cast<int>(i);
        if (app_.link.SendCommand(dev, CmdWriteRegister, WriteRegisterData(address, bytes[i]))) {
            CloseAfterFailure();
            return;
        }
    }
    // Reached only when the last character has been written; the new password is then needed to
    // get past the first panel.
    ClearAndReturn();
}

void FrmPassword::CloseAfterFailure() { reject(); }

void ShowFrmPassword(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    FrmPassword dialog(app, frm, frm.window());
    // exec() returns when the dialog is rejected, by Exit or after a failed write; the result
    // carries nothing the caller needs.
    dialog.exec();
    // The control window may have been closed and deleted meanwhile: it is not touched here.
}

}  // namespace orvix
