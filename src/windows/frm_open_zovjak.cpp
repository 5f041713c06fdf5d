/*
 * Builds the two modeless selection dialogs on one shared frame of drive, folder and file lists,
 * each parented to the main window. Each constructor wires its lists' signals and points them at
 * the drive and folder last stored in the main window's selection. Choices go back through the
 * free functions BewaarSelectie and BewaarLogMap into that selection, and the main window's path
 * read-outs are then refreshed. While RunInProgress reports a run, nothing is stored.
 */
#include "windows/frm_open_zovjak.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "windows/frm_main.h"
#include "windows/selection_lists.h"
#include "windows/window_placement.h"

namespace zovjak {

SelectionDialog::SelectionDialog(FrmMain& main, const char* number, const QString& frameCaption,
                                 std::string_view pattern)
    : QDialog(&main), main_(main) {
    setModal(false);
    setWindowTitle(QStringLiteral("ZOVJAK 2.1 CONTROLE"));
    Frame2_ = new QGroupBox(frameCaption, this);
    Frame2_->setObjectName("Frame2");
    drives_ = new DriveList(Frame2_);
    drives_->setObjectName(QStringLiteral("lZovJak%1Drive").arg(number));
    folders_ = new FolderList(Frame2_);
    folders_->setObjectName(QStringLiteral("lZovJak%1Dir").arg(number));
    files_ = new FileList(pattern, Frame2_);
    files_->setObjectName(QStringLiteral("lZovJak%1File").arg(number));
    knpSluiten_ = new QPushButton(QStringLiteral("Sluiten"), Frame2_);
    knpSluiten_->setObjectName("knpSluiten");

    auto* grid = new QGridLayout(Frame2_);
    grid->addWidget(drives_, 0, 0);
    grid->addWidget(folders_, 1, 0);
    grid->addWidget(files_, 0, 1, 2, 1);
    grid->addWidget(knpSluiten_, 2, 0, 1, 2);
    folders_->setMinimumSize(240, 220);
    files_->setMinimumSize(220, 220);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame2_);
    setTabOrder(drives_, folders_);
    setTabOrder(folders_, files_);
    setTabOrder(files_, knpSluiten_);

    // Keeps the file list on the folder the folder list reports, however the folder list's path
    // changes.
    connect(folders_, &FolderList::PathChanged, this,
            [this] { files_->SetFolder(folders_->Path()); });
}

void SelectionDialog::PointAt(const std::string& drive, const std::string& folder) {
    drives_->SetDrive(drive);
    folders_->SetPath(folder);
    // Reads the path back from the folder list rather than using the argument, so the file list
    // shows the folder as the folder list settled it.
    files_->SetFolder(folders_->Path());
    drives_->setFocus();
}

ListState SelectionDialog::Lists() const {
    return ListState{drives_->Drive(), folders_->Path(), files_->FileName()};
}

void SelectionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show the program asks for centres the dialog; a show the window system sends on its
    // own leaves it where it is.
    if (!event->spontaneous()) CentreOnScreen(this);
}

FrmOpenZOVJAK1::FrmOpenZOVJAK1(FrmMain& main)
    : SelectionDialog(main, "1", QStringLiteral("Selecteer een ZOVJAK bestand "), kZovJakPatroon) {
    setObjectName("frmOpenZOVJAK1");
    connect(drives(), &DriveList::DriveChanged, this, &FrmOpenZOVJAK1::lZovJak1Drive_Change);
    connect(files(), &FileList::FileClicked, this, &FrmOpenZOVJAK1::lZovJak1File_Click);
    connect(files(), &FileList::FileDoubleClicked, this, &FrmOpenZOVJAK1::lZovJak1File_DblClick);
    connect(knpSluiten(), &QPushButton::clicked, this, &FrmOpenZOVJAK1::knpSluiten_Click);
    // Form_Initialize
    PointAt(main_.selection().gcZovJak1Drive, main_.selection().gcZovJak1Dir);
}

void FrmOpenZOVJAK1::lZovJak1Drive_Change() {
    // Dialog 1 stores the new drive at once, before any file is chosen, and resets the folder to
    // the drive's root.
    main_.selection().gcZovJak1Drive = drives()->Drive();
    folders()->SetPath(drives()->Drive());
    files()->SetFolder(folders()->Path());
}

void FrmOpenZOVJAK1::lZovJak1File_Click() {
    // A single click stores the choice and leaves the dialog open; during a run nothing happens.
    if (BewaarSelectie()) main_.EnableStart();
}

void FrmOpenZOVJAK1::lZovJak1File_DblClick() {
    if (!BewaarSelectie()) return;
    main_.EnableStart();
    close();
}

void FrmOpenZOVJAK1::knpSluiten_Click() {
    // Stores whatever the lists hold, even with no file chosen, and closes either way.
    BewaarSelectie();
    close();
}

bool FrmOpenZOVJAK1::BewaarSelectie() {
    // The running check reads gcExtensie and must stay the only run.
    if (main_.RunInProgress()) return false;
    // Also copies the drive and folder to the LOG location. For a file longer than three
    // characters it sets the extension and LOG name: "RIOOL.ZOV" gives gcExtensie "ZOV" and LOG
    // name "RIOOL_ZOV.LOG".
    zovjak::BewaarSelectie(main_.selection(), main_.gcExtensie(), Lists());
    main_.ShowInspectionPath();
    // Needed because the LOG location was just overwritten with the inspection folder.
    main_.ShowLogPath();
    return true;
}

FrmOpenZOVJAK2::FrmOpenZOVJAK2(FrmMain& main)
    : SelectionDialog(main, "2", QStringLiteral(" Selecteer de plaats voor het LOG-bestand "),
                      kAlleBestanden) {
    setObjectName("frmOpenZOVJAK2");
    // Only a folder is chosen here; the file list still shows every file of that folder, but it
    // cannot be clicked.
    files()->setEnabled(false);
    connect(drives(), &DriveList::DriveChanged, this, &FrmOpenZOVJAK2::lZovJak2Drive_Change);
    connect(knpSluiten(), &QPushButton::clicked, this, &FrmOpenZOVJAK2::knpSluiten_Click);
    // Form_Initialize
    PointAt(main_.selection().gcZovJak2Drive, main_.selection().gcZovJak2Dir);
}

void FrmOpenZOVJAK2::lZovJak2Drive_Change() {
    // Stores nothing; the LOG folder is saved only when "Sluiten" is pressed.
    folders()->SetPath(drives()->Drive());
    files()->SetFolder(folders()->Path());
}

void FrmOpenZOVJAK2::knpSluiten_Click() {
    BewaarLogMap();
    close();
}

void FrmOpenZOVJAK2::BewaarLogMap() {
    if (main_.RunInProgress()) return;
    zovjak::BewaarLogMap(main_.selection(), Lists());
    main_.ShowLogPath();
}

}  // namespace zovjak
