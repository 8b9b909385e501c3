/*
 * Runs Qt's file dialog for opening and saving and converts what goes in and out of it. Both entry
 * points end in Choose, which turns the settings' filter and start folder into Qt strings and the
 * chosen name back into a path. A cancelled dialog yields no value.
 */
#include "ui/common/qt_file_chooser.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace orvix {

QString QtFilterOf(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in pairs and a last one without a partner is dropped, so an empty filter
    // gives an empty string. "file preset (*.orp)|*.orp" makes one pair, kept as it stands because
    // its description already holds "(*.orp)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        const QString& pattern = parts[i + 1];
        const QString named = QLatin1Char('(') + pattern + QLatin1Char(')');
        entries << (desc.contains(named) ? desc : desc + QLatin1Char(' ') + named);
    }
    return entries.join(QStringLiteral(";;"));
}

std::filesystem::path PathOf(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    // Must stay the inverse of decodeName in NameOf, or names beyond ASCII change on the way.
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

QString NameOf(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

std::optional<std::filesystem::path> QtFileChooser::Choose(const FileDialogSettings& settings, bool save) {
    QFileDialog dialog(parent_, QString(), NameOf(settings.initialFolder), QtFilterOf(settings.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog lets a missing file through; the load reports it. Without a default suffix
    // a name typed without an extension stays as typed; the save dialog asks before replacing.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return PathOf(chosen.front());
}

std::optional<std::filesystem::path> QtFileChooser::ChooseOpen(const FileDialogSettings& settings) {
    return Choose(settings, false);
}

std::optional<std::filesystem::path> QtFileChooser::ChooseSave(const FileDialogSettings& settings) {
    return Choose(settings, true);
}

}  // namespace orvix
