/*
 * Puts the desktop's default handlers behind the LOG viewer and help opener interfaces, and shows
 * modal Qt message boxes with an OK button.
 */
#include "windows/desktop_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "windows/qt_text.h"

namespace zovjak {

bool DesktopLogViewer::Open(const std::string& path) {
    // The byte path is turned into a QString first, and the call returns false when the desktop
    // could not open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FromBytes(path)));
}

std::optional<QString> DesktopHelpOpener::Open() {
    // The help file's name is joined onto the folder given at construction.
    const QString path = QDir(folder_).filePath(kHelpFile);
    // The desktop reports a missing file only in a window of its own, if at all; the user
    // hears of it here instead.
    if (!QFileInfo(path).isFile()) {
        return QStringLiteral("Het helpbestand '%1' is niet gevonden.").arg(path);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return QStringLiteral("Er is geen programma gevonden dat het helpbestand '%1' kan openen.")
            .arg(path);
    }
    // Nothing returned means the desktop accepted the file.
    return std::nullopt;
}

void QtMessageBoxes::Show(QWidget* parent, MessageIcon icon, const QString& title,
                          const QString& text) {
    // kNone, or any value not tested below, leaves the box without an icon.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == MessageIcon::kInformation) boxIcon = QMessageBox::Information;
    if (icon == MessageIcon::kWarning) boxIcon = QMessageBox::Warning;
    if (icon == MessageIcon::kCritical) boxIcon = QMessageBox::Critical;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, parent);
    // exec blocks until the user closes the box, which is destroyed when Show returns.
    box.exec();
}

}  // namespace zovjak
