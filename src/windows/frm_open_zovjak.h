#pragma once
// The two modeless selection dialogs: frmOpenZOVJAK1 chooses the inspection file,
// frmOpenZOVJAK2 the folder of the LOG. Both store what is chosen in the main window's
// selection texts and show it in its read-outs; while a check run lasts the main window
// disables them, and they store nothing.
#include <QDialog>

#include "windows/logic/file_choice.h"

class QGroupBox;
class QPushButton;

namespace zovjak {

class DriveList;
class FolderList;
class FileList;
class FrmMain;

// The frame with the drive list, the folder list, the file list and "Sluiten" that both
// dialogs share.
class SelectionDialog : public QDialog {
    Q_OBJECT
public:
    DriveList* drives() const { return drives_; }
    FolderList* folders() const { return folders_; }
    FileList* files() const { return files_; }
    QPushButton* knpSluiten() const { return knpSluiten_; }

    // Points the drive list at a drive and the folder and file lists at a folder; no file is
    // selected afterwards.
    void PointAt(const std::string& drive, const std::string& folder);

protected:
    SelectionDialog(FrmMain& main, const char* number, const QString& frameCaption,
                    std::string_view pattern);
    ListState Lists() const;
    void showEvent(QShowEvent* event) override;

    FrmMain& main_;

private:
    QGroupBox* Frame2_;
    DriveList* drives_;
    FolderList* folders_;
    FileList* files_;
    QPushButton* knpSluiten_;
};

class FrmOpenZOVJAK1 : public SelectionDialog {
    Q_OBJECT
public:
    explicit FrmOpenZOVJAK1(FrmMain& main);

private:
    void lZovJak1Drive_Change();
    void lZovJak1File_Click();
    void lZovJak1File_DblClick();
    void knpSluiten_Click();
    // Stores the current selection and shows it in the main window; false (nothing stored)
    // while a check run lasts.
    bool BewaarSelectie();
};

class FrmOpenZOVJAK2 : public SelectionDialog {
    Q_OBJECT
public:
    explicit FrmOpenZOVJAK2(FrmMain& main);

private:
    void lZovJak2Drive_Change();
    void knpSluiten_Click();
    void BewaarLogMap();
};

}  // namespace zovjak
