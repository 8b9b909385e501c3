#include "ui/common/qt_prompter.h"

#include <QMessageBox>
#include <QString>

#include "core/common/types.h"

namespace orvix {

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Ok: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MsgAnswer QtPrompter::Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                           MsgAnswer defaultButton) {
    QMessageBox box(parent_);
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(title.empty() ? kAppTitle : title));
    box.setIcon(ToQtIcon(icon));
    const bool yesNo = buttons == MsgButtons::YesNo;
    box.setStandardButtons(yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
    // A default that the box does not offer falls back to its first button.
    const QMessageBox::StandardButton wanted = ToQtButton(defaultButton);
    const QMessageBox::StandardButton first = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    box.setDefaultButton(box.button(wanted) ? wanted : first);
    const int result = box.exec();
    if (!yesNo) return MsgAnswer::Ok;
    // Escape or the close box counts as No: the question offers no other way out.
    return result == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace orvix
