// The desktop windows on the offscreen platform: start-up, the two selection dialogs, a whole
// check run started from the start button, and help. Fakes stand in for the LOG viewer, the
// help opener and the message boxes.
#include "windows/frm_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/clock.h"
#include "core/program_state.h"
#include "windows/frm_open_zovjak.h"
#include "windows/frm_splash.h"
#include "windows/gui_fakes.h"
#include "windows/selection_lists.h"

using namespace zovjak;
using namespace zovjak::testing;

namespace {

std::tm Moment() {
    std::tm moment{};
    ParseMoment("2026-12-17 10:11:12", moment);
    return moment;
}

QListWidgetItem* ItemNamed(QListWidget* list, const QString& name) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == name) return list->item(i);
    }
    return nullptr;
}

QPoint CentreOf(QListWidget* list, QListWidgetItem* item) {
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// A double click as the user gives it: the list sees a click first.
void DoubleClick(QListWidget* list, QListWidgetItem* item) {
    const QPoint at = CentreOf(list, item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A style whose open-folder icon is far smaller than its closed-folder icon.
class UnevenFolderIcons : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_DirOpenIcon) return Filled(8);
        if (icon == SP_DirIcon) return Filled(48);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_SmallIconSize ? 48 : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static QIcon Filled(int side) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::darkYellow);
        return QIcon(pixmap);
    }
};

// The texts of a line edit at each time it is painted, a text once however often it is painted.
class PaintedTexts : public QObject {
  public:
    explicit PaintedTexts(QLineEdit* box) : box_(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != box_->text())) {
            texts << box_->text();
        }
        return false;
    }
    QStringList texts;

  private:
    QLineEdit* box_;
};

// What the window shows at each time a widget is painted, as the given function describes it.
class PaintedMoments : public QObject {
  public:
    PaintedMoments(QWidget* widget, std::function<QString()> describe)
        : describe_(std::move(describe)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) moments << describe_();
        return false;
    }
    QStringList moments;

  private:
    std::function<QString()> describe_;
};

// The file list or the folder list, as a test's "folder" column says, and names made for it:
// inspection files in "inspecties", or subfolders of the home folder.
class EitherList {
  public:
    EitherList(bool folder, const ChoiceFolder& choice) : folder_(folder), choice_(choice) {}
    QListWidget* list() { return folder_ ? static_cast<QListWidget*>(&folders_) : &files_; }
    // The name as the list shows it, without its indent: a file's name ends in ".JAK".
    QString Shown(const QString& name) const {
        return folder_ ? name : name + QStringLiteral(".JAK");
    }
    bool Add(const QString& name) {
        return folder_ ? QDir(choice_.Home()).mkdir(name)
                       : QFile(choice_.Inspecties() + Shown(name)).open(QIODevice::WriteOnly);
    }
    void Fill() {
        if (folder_) {
            folders_.SetPath(choice_.Home().toStdString());
        } else {
            files_.SetFolder(choice_.Inspecties().toStdString());
        }
    }

  private:
    bool folder_;
    const ChoiceFolder& choice_;
    FileList files_{kZovJakPatroon};
    FolderList folders_;
};

void EitherListData() {
    QTest::addColumn<bool>("folder");
    QTest::addRow("file list") << false;
    QTest::addRow("folder list") << true;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FrmMainTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void StartUpShowsTheSplashAndTheEmptyWindow();
    void TabOrderSkipsDisabledControls();
    void EnterPressesTheFocusedButton_data();
    void EnterPressesTheFocusedButton();
    void ChoosingAFileFillsTheReadOutsAndEnablesStart();
    void DoubleClickChoosesClosesAndDoesNotRun();
    void EachClickOnAFileStoresItOnce();
    void ChoosingTheLogFolderKeepsTheLogName();
    void SluitenWithoutAFileShowsTheFolderAlone();
    void ReopeningADialogReturnsToTheStoredFolder();
    void UnreadableFolderShowsEmptyLists();
    void DriveChangeIsStoredOnlyByTheFileDialog();
    void EnterOpensAFolderAndKeepsTheDialogOpen();
    void FolderRowsHaveOneHeight_data();
    void FolderRowsHaveOneHeight();
    void RefillingTheFileListSelectsNothing();
    void LongNamesAreShownWhole_data();
    void LongNamesAreShownWhole();
    void NamesWithLineBreaksHaveRowsOfTheirLines_data();
    void NamesWithLineBreaksHaveRowsOfTheirLines();
    void WholeRunFromTheStartButton();
    void FocusReturnsAfterARun_data();
    void FocusReturnsAfterARun();
    void DuringARunClosingIsRefusedAndDialogsChooseNothing();
    void NameThatIsNoUtf8IsCheckedUnderItsOwnBytes();
    void ReadOutsKeepTheLastNumbersOfTheRun_data();
    void ReadOutsKeepTheLastNumbersOfTheRun();
    void ARunPaintsEveryPhaseButNotEveryLine();
    void TheWholeWindowIsPaintedOnlyWhereNoEventsAreHandled();
    void LogThatNoViewerOpensIsNamedInAMessage();
    void LogInAMissingFolderStopsTheRunWithAWarning();
    void ExceptionThatEscapesTheRunLeavesAUsableWindow();
    void HelpFailureShowsOneBox();
    void DesktopHelpOpenerReportsAMissingFile();
    void AfsluitenClosesTheOpenDialog();

private:
    template <typename T>
    T* Child(QObject* parent, const char* name) {
        T* child = parent->findChild<T*>(QLatin1String(name));
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }
    QLineEdit* Box(const char* name) { return Child<QLineEdit>(window_.get(), name); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(window_.get(), name); }
    // Those of the six controls that a run disables whose state is the given one.
    QStringList RunControls(bool enabled);
    // Records the status and the disabled run controls while each message box is shown.
    void WatchTheWindowBehindTheBoxes();
    QStringList behindBoxes_;
    // A new main window, started up and active, that repaints at most once per interval.
    void NewWindow(std::chrono::milliseconds refreshInterval);
    SelectionDialog* OpenDialog(const char* button, const char* name);
    void Open(QListWidget* folders, const QString& name);
    void Click(QListWidget* files, const QString& name);
    void ChooseInspectionFile(const QString& name);
    // Groot.JAK: line 1 of Wijk12.JAK, then its line 2 three hundred times.
    void WriteGroot();

    std::unique_ptr<ChoiceFolder> folder_;
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<FixedClock> clock_;
    FakeLogViewer viewer_;
    FakeHelpOpener help_;
    FakeMessageBoxes messages_;
    std::vector<int16_t> waits_;
    std::function<void()> whileWaiting_;
    std::unique_ptr<FrmMain> window_;
};

void FrmMainTest::init() {
    folder_ = std::make_unique<ChoiceFolder>();
    QVERIFY(folder_->dir.isValid());
    qputenv("HOME", folder_->Home().toLocal8Bit());
    state_ = std::make_unique<ProgramState>();
    clock_ = std::make_unique<FixedClock>(Moment());
    viewer_ = FakeLogViewer();
    help_ = FakeHelpOpener();
    messages_ = FakeMessageBoxes();
    waits_.clear();
    NewWindow(std::chrono::milliseconds(0));
}

void FrmMainTest::NewWindow(std::chrono::milliseconds refreshInterval) {
    auto wacht = [this](int16_t seconds) {
        waits_.push_back(seconds);
        if (whileWaiting_) whileWaiting_();
    };
    window_.reset();
    window_ = std::make_unique<FrmMain>(
        *state_, FrmMainServices{*clock_, viewer_, help_, messages_, wacht, refreshInterval});
    window_->Form_Initialize();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FrmMainTest::cleanup() {
    window_.reset();
    whileWaiting_ = nullptr;
    folder_.reset();
}

QStringList FrmMainTest::RunControls(bool enabled) {
    QStringList found;
    for (const char* name :
         {"fDirZovJak2", "CmdStart", "CmdAfsluiten", "CmdZOVJAK1", "CmdZOVJAK2", "cmdHelp"}) {
        if (Child<QWidget>(window_.get(), name)->isEnabled() == enabled) found << name;
    }
    return found;
}

void FrmMainTest::WatchTheWindowBehindTheBoxes() {
    behindBoxes_.clear();
    messages_.whileShowing = [this] {
        behindBoxes_ << Box("fStatus")->text() + QStringLiteral(" disabled: ") +
                            RunControls(false).join(QLatin1Char(' '));
    };
}

SelectionDialog* FrmMainTest::OpenDialog(const char* button, const char* name) {
    QTest::mouseClick(Button(button), Qt::LeftButton);
    auto* dialog = Child<SelectionDialog>(window_.get(), name);
    if (!QTest::qWaitForWindowExposed(dialog)) qFatal("%s not shown", name);
    return dialog;
}

void FrmMainTest::Open(QListWidget* folders, const QString& name) {
    QListWidgetItem* item = ItemNamed(folders, name);
    QVERIFY2(item != nullptr, qPrintable(name));
    DoubleClick(folders, item);
}

void FrmMainTest::Click(QListWidget* files, const QString& name) {
    QListWidgetItem* item = ItemNamed(files, name);
    QVERIFY2(item != nullptr, qPrintable(name));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, CentreOf(files, item));
}

void FrmMainTest::ChooseInspectionFile(const QString& name) {
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    Open(dialog->folders(), QStringLiteral("inspecties"));
    Click(dialog->files(), name);
}

void FrmMainTest::WriteGroot() {
    const QList<QByteArray> lines = ReadAll(folder_->Inspecties("Wijk12.JAK")).split('\n');
    QFile big(folder_->Inspecties("Groot.JAK"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(lines[0] + '\n');
    for (int i = 0; i < 300; ++i) big.write(lines[1] + '\n');
}

void FrmMainTest::StartUpShowsTheSplashAndTheEmptyWindow() {
    QCOMPARE(QApplication::focusWidget(), Button("CmdZOVJAK1"));
    // init() ran the start-up; run it once more to look at the splash while it waits.
    QString shownVersions;
    whileWaiting_ = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("frmSplash") || !top->isVisible()) continue;
            shownVersions = Child<QLabel>(top, "lblVersion0")->text() + QLatin1Char('|') +
                            Child<QLabel>(top, "lblVersion1")->text();
        }
    };
    window_->Form_Initialize();
    QCOMPARE(shownVersions, QStringLiteral("Versie 2.7|Validatietabel versie 2.2"));
    QCOMPARE(waits_, (std::vector<int16_t>{3, 3}));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QVERIFY(top->objectName() != QLatin1String("frmSplash") || !top->isVisible());
    }

    QCOMPARE(window_->windowTitle(), QStringLiteral("ZOVJAK 2.1 CONTROLE  [ VERSIE 2.7 ]"));
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< ? >"));
    QCOMPARE(Box("fRows")->text(), QStringLiteral("0"));
    QCOMPARE(Box("fErrors")->text(), QStringLiteral("0"));
    QCOMPARE(Box("fDirZovJak1")->text(), QStringLiteral("<Onbekend>"));
    QCOMPARE(Box("fDirZovJak2")->text(), QStringLiteral("<Onbekend>"));
    QVERIFY(!Box("fDirZovJak1")->isEnabled());
    QVERIFY(Box("fDirZovJak2")->isEnabled());
    QVERIFY(!Button("CmdStart")->isEnabled());
    QCOMPARE(Button("CmdStart")->text(), QStringLiteral("Start controle..."));
    QCOMPARE(Child<QGroupBox>(window_.get(), "Frame1")->title(),
             QStringLiteral(" Selectie van het ZOVJAK inspectiebestand "));
    QCOMPARE(Child<QGroupBox>(window_.get(), "Frame2")->title(),
             QStringLiteral(" Infomatie over de controle "));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(state_->run.gcProgrammaVersie, std::string("Versie 2.7"));
}

void FrmMainTest::TabOrderSkipsDisabledControls() {
    const char* expected[] = {"CmdZOVJAK2", "fDirZovJak2", "fRows",   "CmdAfsluiten",
                              "fErrors",    "cmdHelp",     "fStatus", "CmdZOVJAK1"};
    for (const char* name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
}

void FrmMainTest::EnterPressesTheFocusedButton_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"CmdZOVJAK1", "CmdZOVJAK2", "CmdStart", "cmdHelp", "CmdAfsluiten"}) {
        QTest::addRow("%s Return", button) << QByteArray(button) << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", button) << QByteArray(button) << int(Qt::Key_Enter);
    }
}

void FrmMainTest::EnterPressesTheFocusedButton() {
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    window_->EnableStart();
    QPushButton* focused = Button(button.constData());
    focused->setFocus();
    QSignalSpy clicks(focused, &QPushButton::clicked);
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

void FrmMainTest::ChoosingAFileFillsTheReadOutsAndEnablesStart() {
    Box("fRows")->setText(QStringLiteral("12"));
    Box("fErrors")->setText(QStringLiteral("5"));
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    QCOMPARE(Box("fRows")->text(), QStringLiteral("0"));
    QCOMPARE(Box("fErrors")->text(), QStringLiteral("0"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ZOVJAK 2.1 CONTROLE"));
    QCOMPARE(dialog->drives()->Drive(), std::string("/"));
    QCOMPARE(dialog->folders()->Path(), folder_->Home().toStdString());

    Open(dialog->folders(), QStringLiteral("inspecties"));
    QCOMPARE(dialog->files()->count(), 2);  // the text file is not listed
    Click(dialog->files(), QStringLiteral("meting.jkw"));
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("meting.jkw"));
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Inspecties("meting_JKW.LOG"));
    QCOMPARE(state_->run.gcExtensie, std::string("JKW"));
    QVERIFY(Button("CmdStart")->isEnabled());
    QVERIFY(dialog->isVisible());

    // A second file in the still open dialog replaces the first at once.
    Click(dialog->files(), QStringLiteral("Wijk12.JAK"));
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("Wijk12.JAK"));
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Inspecties("Wijk12_JAK.LOG"));
    QCOMPARE(state_->run.gcExtensie, std::string("JAK"));
    QVERIFY(viewer_.opened.empty());
}

void FrmMainTest::DoubleClickChoosesClosesAndDoesNotRun() {
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    Open(dialog->folders(), QStringLiteral("inspecties"));
    QListWidget* files = dialog->files();
    DoubleClick(files, ItemNamed(files, QStringLiteral("Wijk12.JAK")));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("Wijk12.JAK"));
    QVERIFY(Button("CmdStart")->isEnabled());
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< ? >"));
    QVERIFY(viewer_.opened.empty());
    QVERIFY(!QFile::exists(folder_->Inspecties("Wijk12_JAK.LOG")));
}

void FrmMainTest::EachClickOnAFileStoresItOnce() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    auto* dialog = Child<SelectionDialog>(window_.get(), "frmOpenZOVJAK1");
    FileList* files = dialog->files();
    QSignalSpy stored(files, &FileList::FileClicked);

    // The file clicked again after a LOG path was typed by hand: the derived LOG path is back.
    Box("fDirZovJak2")->setText(folder_->Logs() + QStringLiteral("/handmatig.LOG"));
    Click(files, QStringLiteral("Wijk12.JAK"));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Inspecties("Wijk12_JAK.LOG"));

    // A key that moves the selection chooses too.
    QTest::keyClick(files, Qt::Key_Up);
    QCOMPARE(stored.count(), 2);
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("meting.jkw"));

    // A double click: its first click stores, the double click stores again and closes.
    QSignalSpy doubleClicks(files, &FileList::FileDoubleClicked);
    DoubleClick(files, ItemNamed(files, QStringLiteral("Wijk12.JAK")));
    QCOMPARE(stored.count(), 3);
    QCOMPARE(doubleClicks.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("Wijk12.JAK"));
}

void FrmMainTest::ChoosingTheLogFolderKeepsTheLogName() {
    // Before any file: the folder alone; a text typed by hand is replaced.
    Box("fDirZovJak2")->setText(QStringLiteral("/ergens/anders.LOG"));
    SelectionDialog* logDialog = OpenDialog("CmdZOVJAK2", "frmOpenZOVJAK2");
    QCOMPARE(Child<QGroupBox>(logDialog, "Frame2")->title(),
             QStringLiteral(" Selecteer de plaats voor het LOG-bestand "));
    QVERIFY(!logDialog->files()->isEnabled());
    Open(logDialog->folders(), QStringLiteral("logs"));
    QTest::mouseClick(logDialog->knpSluiten(), Qt::LeftButton);
    QVERIFY(!logDialog->isVisible());
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Logs() + QLatin1Char('/'));
    QVERIFY(!Button("CmdStart")->isEnabled());
    QCOMPARE(Box("fDirZovJak1")->text(), QStringLiteral("<Onbekend>"));

    // A file choice moves the LOG back to the file's folder ...
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Inspecties("Wijk12_JAK.LOG"));
    // ... and a LOG folder chosen after it keeps the LOG name; the file choice stays.
    logDialog = OpenDialog("CmdZOVJAK2", "frmOpenZOVJAK2");
    QCOMPARE(logDialog->folders()->Path(), folder_->Inspecties().chopped(1).toStdString());
    Open(logDialog->folders(), QFileInfo(folder_->Home()).fileName());
    Open(logDialog->folders(), QStringLiteral("logs"));
    QTest::mouseClick(logDialog->knpSluiten(), Qt::LeftButton);
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Logs() + QStringLiteral("/Wijk12_JAK.LOG"));
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("Wijk12.JAK"));
    QCOMPARE(state_->run.gcExtensie, std::string("JAK"));
}

void FrmMainTest::SluitenWithoutAFileShowsTheFolderAlone() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    QCOMPARE(dialog->files()->FileName(), std::string());
    QTest::mouseClick(dialog->knpSluiten(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties());
    QCOMPARE(Box("fDirZovJak2")->text(), folder_->Inspecties("Wijk12_JAK.LOG"));
    QCOMPARE(state_->run.gcExtensie, std::string("JAK"));
    QVERIFY(Button("CmdStart")->isEnabled());
}

void FrmMainTest::ReopeningADialogReturnsToTheStoredFolder() {
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    Open(dialog->folders(), QStringLiteral("inspecties"));
    QTest::mouseClick(Button("CmdZOVJAK1"), Qt::LeftButton);
    QCOMPARE(window_->findChildren<FrmOpenZOVJAK1*>().size(), 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->folders()->Path(), folder_->Home().toStdString());
    QCOMPARE(dialog->files()->count(), 0);
}

void FrmMainTest::UnreadableFolderShowsEmptyLists() {
    window_->selection().gcZovJak1Dir = folder_->Home().toStdString() + "/verdwenen/";
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    QCOMPARE(dialog->files()->count(), 0);
    QVERIFY(ItemNamed(dialog->folders(), QStringLiteral("verdwenen")) != nullptr);
    // The folders above it can still be opened.
    Open(dialog->folders(), QFileInfo(folder_->Home()).fileName());
    QVERIFY(ItemNamed(dialog->folders(), QStringLiteral("inspecties")) != nullptr);
}

void FrmMainTest::DriveChangeIsStoredOnlyByTheFileDialog() {
    // A volume mounted at the logs folder, as it were: pointed at from code, then chosen.
    const std::string volume = folder_->Logs().toStdString();
    const std::string home = folder_->Home().toStdString();
    for (const char* button : {"CmdZOVJAK1", "CmdZOVJAK2"}) {
        const bool fileDialog = button == std::string("CmdZOVJAK1");
        SelectionDialog* dialog =
            OpenDialog(button, fileDialog ? "frmOpenZOVJAK1" : "frmOpenZOVJAK2");
        dialog->drives()->SetDrive(volume);
        dialog->drives()->SetDrive("/");
        QTest::keyClick(dialog->drives(), Qt::Key_End);
        QCOMPARE(dialog->folders()->Path(), volume);
        dialog->close();  // the window's own close control

        const Selection& s = window_->selection();
        QCOMPARE(fileDialog ? s.gcZovJak1Drive : s.gcZovJak2Drive,
                 fileDialog ? volume : std::string("/"));
        QCOMPARE(fileDialog ? s.gcZovJak1Dir : s.gcZovJak2Dir, home);
        QCOMPARE(Box("fDirZovJak1")->text(), QStringLiteral("<Onbekend>"));
        QCOMPARE(Box("fDirZovJak2")->text(), QStringLiteral("<Onbekend>"));
        dialog = OpenDialog(button, fileDialog ? "frmOpenZOVJAK1" : "frmOpenZOVJAK2");
        QCOMPARE(dialog->drives()->Drive(), fileDialog ? volume : std::string("/"));
        QCOMPARE(dialog->folders()->Path(), home);
        dialog->close();
    }
}

void FrmMainTest::EnterOpensAFolderAndKeepsTheDialogOpen() {
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    QListWidget* folders = dialog->folders();
    folders->setFocus();
    folders->setCurrentItem(ItemNamed(folders, QStringLiteral("inspecties")));
    QTest::keyClick(folders, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->files()->count(), 2);
    QCOMPARE(Box("fDirZovJak1")->text(), QStringLiteral("<Onbekend>"));
}

void FrmMainTest::FolderRowsHaveOneHeight_data() {
    QTest::addColumn<bool>("uneven");
    QTest::addRow("the platform's style") << false;
    QTest::addRow("folder icons of two sizes") << true;
}

void FrmMainTest::FolderRowsHaveOneHeight() {
    QFETCH(bool, uneven);
    UnevenFolderIcons style;
    FolderList folders;
    if (uneven) folders.setStyle(&style);
    folders.SetPath(folder_->Home().toStdString());  // open folders above, closed ones below
    folders.show();
    QVERIFY(QTest::qWaitForWindowExposed(&folders));
    QVERIFY(ItemNamed(&folders, QStringLiteral("logs")) != nullptr);
    const int height = folders.visualItemRect(folders.item(0)).height();
    for (int row = 1; row < folders.count(); ++row) {
        QVERIFY2(folders.visualItemRect(folders.item(row)).height() == height,
                 qPrintable(folders.item(row)->text()));
    }
}

void FrmMainTest::RefillingTheFileListSelectsNothing() {
    const std::string inspecties = folder_->Inspecties().toStdString();
    FileList files(kZovJakPatroon);
    files.SetFolder(inspecties);
    files.setCurrentItem(ItemNamed(&files, QStringLiteral("meting.jkw")));
    QCOMPARE(files.FileName(), std::string("meting.jkw"));

    // A file that comes first: after the refill every name has moved down a row.
    QFile(folder_->Inspecties("Aanvulling.JAK")).open(QIODevice::WriteOnly);
    QSignalSpy clicks(&files, &FileList::FileClicked);
    files.SetFolder(inspecties);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(files.FileName(), std::string());
    QCOMPARE(files.count(), 3);
    files.setCurrentItem(ItemNamed(&files, QStringLiteral("meting.jkw")));
    QCOMPARE(files.FileName(), std::string("meting.jkw"));
    QCOMPARE(clicks.count(), 1);
}

void FrmMainTest::LongNamesAreShownWhole_data() { EitherListData(); }

void FrmMainTest::LongNamesAreShownWhole() {
    // The rows share one size; a long name that is neither the first nor the last row must
    // still fit in its row, to be read by scrolling sideways.
    QFETCH(bool, folder);
    const QString name = QStringLiteral("Inspectie van de riolering in de noordelijke wijk");
    EitherList either(folder, *folder_);
    QListWidget* list = either.list();
    either.Add(name);
    either.Fill();
    list->resize(240, 220);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QListWidgetItem* item = list->findItems(name, Qt::MatchContains).value(0);
    QVERIFY(item != nullptr && item != list->item(list->count() - 1));
    QVERIFY(list->visualItemRect(item).width() >
            list->fontMetrics().horizontalAdvance(item->text()));
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}

void FrmMainTest::NamesWithLineBreaksHaveRowsOfTheirLines_data() { EitherListData(); }

void FrmMainTest::NamesWithLineBreaksHaveRowsOfTheirLines() {
    // A row is as tall as the lines of its name, and a row of one line as tall as in a folder
    // without names of more lines. The name of three lines comes last, where a list whose rows
    // share one size takes that size from.
    QFETCH(bool, folder);
    EitherList either(folder, *folder_);
    QListWidget* list = either.list();
    // Longer than any line of the names below, shorter than the lines of one of them together.
    const QString longName = QStringLiteral("Inspectie van de riolering in het noorden");
    QVERIFY(either.Add(longName));
    either.Fill();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    const int plainHeight = list->visualItemRect(list->item(0)).height();

    struct Broken {
        QString name;
        int lines;
    };
    const Broken broken[] = {
        {QStringLiteral("regel1\nregel2"), 2},
        {QStringLiteral("regel1\u2028regel2"), 2},  // a line separator
        {QStringLiteral("zuidelijke wijk 1\nzuidelijke wijk 2\nzuidelijke wijk 3"), 3},
    };
    for (const Broken& b : broken) QVERIFY(either.Add(b.name));
    either.Fill();
    QCOMPARE(list->item(list->count() - 1)->text().trimmed(), either.Shown(broken[2].name));
    int heights[4] = {0, plainHeight, 0, 0};  // by number of lines
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text().trimmed();
        int lines = 1;
        for (const Broken& b : broken) {
            if (text == either.Shown(b.name)) lines = b.lines;
        }
        const int height = list->visualItemRect(list->item(row)).height();
        if (heights[lines] == 0) heights[lines] = height;
        QVERIFY2(height == heights[lines], qPrintable(text));
    }
    QVERIFY(heights[3] > heights[2] && heights[2] > heights[1]);
    QListWidgetItem* longRow = ItemNamed(list, either.Shown(longName));
    QVERIFY(list->visualItemRect(longRow).width() >
            list->fontMetrics().horizontalAdvance(longRow->text()));
}

void FrmMainTest::WholeRunFromTheStartButton() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    QStringList statusesSeen;
    viewer_.whileOpening = [&] { statusesSeen << Box("fStatus")->text(); };
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);

    const QString log = folder_->Inspecties("Wijk12_JAK.LOG");
    QCOMPARE(viewer_.opened, std::vector<std::string>{log.toStdString()});
    QVERIFY(messages_.boxes.empty());
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< GEREED >"));
    QCOMPARE(statusesSeen,
             QStringList{QStringLiteral("[2]  CONTROLE RELATIES IS IN UITVOERING  [2]")});
    QCOMPARE(Box("fRows")->text(), QStringLiteral("4"));  // the next line's number
    QCOMPARE(RunControls(false), QStringList());
    const QByteArray written = ReadAll(log);
    QVERIFY(
        written.startsWith("Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\r\n\r\n"
                           "Datum :;12/17/26;Tijd :;10:11:12\r\nZOVJAK versie :;ZOVJAK2.1\r\n"));
    QVERIFY(written.contains("ZOVJAK bestand :;" + folder_->Inspecties("Wijk12.JAK").toUtf8() +
                             "\r\nLOG-bestand :;" + log.toUtf8() + "\r\n"));
    QVERIFY(written.contains("\r\nAantal regels :;3\r\n"));

    // Opening the file dialog after a run resets the counters, not the status; the LOG dialog
    // changes none of them.
    QTest::mouseClick(Button("CmdZOVJAK2"), Qt::LeftButton);
    QCOMPARE(Box("fRows")->text(), QStringLiteral("4"));
    QTest::mouseClick(Button("CmdZOVJAK1"), Qt::LeftButton);
    QCOMPARE(Box("fRows")->text(), QStringLiteral("0"));
    QCOMPARE(Box("fErrors")->text(), QStringLiteral("0"));
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< GEREED >"));

    // A LOG path edited by hand is where the next run writes.
    const QString edited = folder_->Logs() + QStringLiteral("/handmatig.LOG");
    Box("fDirZovJak2")->setText(edited);
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QVERIFY(QFile::exists(edited));
    QCOMPARE(viewer_.opened.back(), edited.toStdString());
}

void FrmMainTest::FocusReturnsAfterARun_data() {
    QTest::addColumn<QByteArray>("focused");
    QTest::addColumn<int>("key");  // 0: the run is started from code
    QTest::addRow("Space on CmdStart") << QByteArray("CmdStart") << int(Qt::Key_Space);
    QTest::addRow("Return on CmdStart") << QByteArray("CmdStart") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter on CmdStart") << QByteArray("CmdStart") << int(Qt::Key_Enter);
    QTest::addRow("fDirZovJak2") << QByteArray("fDirZovJak2") << 0;
}

void FrmMainTest::FocusReturnsAfterARun() {
    QFETCH(QByteArray, focused);
    QFETCH(int, key);
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* control = Child<QWidget>(window_.get(), focused.constData());
    control->setFocus();
    const auto start = [&] {
        if (key == 0) {
            window_->CmdStart_Click();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
    };
    start();
    QCOMPARE(viewer_.opened.size(), size_t{1});
    QCOMPARE(QApplication::focusWidget(), control);
    start();
    QCOMPARE(viewer_.opened.size(), size_t{2});
}

void FrmMainTest::DuringARunClosingIsRefusedAndDialogsChooseNothing() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    auto* dialog = Child<SelectionDialog>(window_.get(), "frmOpenZOVJAK1");
    QVERIFY(dialog->isVisible());

    // A close request that arrives through the event handling of the line loop.
    bool closedByEvent = true;
    bool timerFired = false;
    QTimer::singleShot(0, window_.get(), [&] {
        timerFired = true;
        closedByEvent = window_->close();
    });
    bool closedAtEnd = true;
    bool dialogEnabled = true;
    QStringList enabledControls;
    viewer_.whileOpening = [&] {
        closedAtEnd = window_->close();
        dialogEnabled = dialog->isEnabled();
        enabledControls = RunControls(true);
        // A choice made in the open dialog now neither takes effect nor enables a second run.
        dialog->files()->setCurrentItem(ItemNamed(dialog->files(), QStringLiteral("meting.jkw")));
    };
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);

    QVERIFY(timerFired);
    QVERIFY(!closedByEvent);
    QVERIFY(!closedAtEnd);
    QVERIFY(!dialogEnabled);
    QCOMPARE(enabledControls, QStringList());
    QVERIFY(window_->isVisible());
    QCOMPARE(state_->run.gcExtensie, std::string("JAK"));
    QCOMPARE(Box("fDirZovJak1")->text(), folder_->Inspecties("Wijk12.JAK"));
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< GEREED >"));
    QVERIFY(dialog->isEnabled());
    QVERIFY(window_->close());
}

void FrmMainTest::NameThatIsNoUtf8IsCheckedUnderItsOwnBytes() {
    // "Wéjk" in Latin-1: the window shows it with a replacement character, the run must still
    // read this file and write the LOG beside it under the bytes of its name.
    const std::string folder = folder_->Inspecties().toStdString();
    std::filesystem::copy_file(folder + "Wijk12.JAK", folder + "W\xe9jk.JAK");
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK1", "frmOpenZOVJAK1");
    Open(dialog->folders(), QStringLiteral("inspecties"));
    QListWidget* files = dialog->files();
    QList<QListWidgetItem*> odd =
        files->findItems(QStringLiteral("W\uFFFDjk.JAK"), Qt::MatchExactly);
    QCOMPARE(odd.size(), 1);
    Click(files, odd.first()->text());
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(viewer_.opened, std::vector<std::string>{folder + "W\xe9jk_JAK.LOG"});
    QVERIFY(messages_.boxes.empty());
    QVERIFY(std::filesystem::exists(folder + "W\xe9jk_JAK.LOG"));
}

void FrmMainTest::ReadOutsKeepTheLastNumbersOfTheRun_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("status");
    QTest::addRow("finished, no viewer") << "no viewer"
                                         << "< GEREED >";
    QTest::addRow("stopped after the relations") << "viewer throws"
                                                 << "< AFGEBROKEN >";
    // Runs that end before the line loop leave the read-outs as the previous run left them,
    // whatever their LOG counts.
    QTest::addRow("stopped at line 1") << "empty file"
                                       << "< GEREED >";
    QTest::addRow("LOG cannot be opened") << "missing LOG folder"
                                          << "< AFGEBROKEN >";
}

void FrmMainTest::ReadOutsKeepTheLastNumbersOfTheRun() {
    QFETCH(QString, ending);
    QFETCH(QString, status);
    // Wijk12.JAK: three lines; the last error count, after the relation checks, is 10.
    const QString rows = QStringLiteral("4");
    const QString errors = QStringLiteral("10");
    // Far longer than any run: nothing is painted on the way, so the read-outs hold only what
    // the window hands them at the moments a person sees.
    NewWindow(std::chrono::hours(1));
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    const bool secondRun =
        ending == QLatin1String("empty file") || ending == QLatin1String("missing LOG folder");
    if (secondRun) {
        QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
        QCOMPARE(Box("fRows")->text(), rows);
        if (ending == QLatin1String("empty file")) {
            QFile(folder_->Inspecties("Wijk12.JAK")).resize(0);
        } else {
            Box("fDirZovJak2")->setText(folder_->Home() + QStringLiteral("/verdwenen/x.LOG"));
        }
    }
    viewer_.result = ending != QLatin1String("no viewer");
    if (ending == QLatin1String("viewer throws")) {
        viewer_.whileOpening = [] { throw std::runtime_error("viewer"); };
    }
    QStringList behindBox;
    messages_.whileShowing = [&] {
        behindBox << Box("fStatus")->text() + QLatin1Char(' ') + Box("fRows")->text() +
                         QLatin1Char(' ') + Box("fErrors")->text();
    };
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);

    const QString shown = status + QLatin1Char(' ') + rows + QLatin1Char(' ') + errors;
    if (ending != QLatin1String("empty file")) QCOMPARE(behindBox, QStringList{shown});
    QCOMPARE(Box("fStatus")->text(), status);
    QCOMPARE(Box("fRows")->text(), rows);
    QCOMPARE(Box("fErrors")->text(), errors);
}

void FrmMainTest::ARunPaintsEveryPhaseButNotEveryLine() {
    WriteGroot();
    NewWindow(std::chrono::hours(1));
    ChooseInspectionFile(QStringLiteral("Groot.JAK"));
    int rowTexts = 0;
    connect(Box("fRows"), &QLineEdit::textChanged, [&] { ++rowTexts; });
    PaintedTexts statuses(Box("fStatus"));
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(Box("fRows")->text(), QStringLiteral("302"));
    // Handed over at the phase change and no more: nothing is painted on the way.
    QCOMPARE(rowTexts, 1);
    // Every phase is painted while the run lasts, however soon it follows the last paint.
    QCOMPARE(statuses.texts, (QStringList{QStringLiteral("[1]  CONTROLE VALIDATIETABEL IS IN "
                                                         "UITVOERING  [1]"),
                                          QStringLiteral("[2]  CONTROLE RELATIES IS IN "
                                                         "UITVOERING  [2]"),
                                          QStringLiteral("< GEREED >")}));
}

void FrmMainTest::TheWholeWindowIsPaintedOnlyWhereNoEventsAreHandled() {
    // A caption never changes: it is painted only when the whole window is. The line loop
    // handles events before every line, so the window system's own paint requests (a part that
    // another window uncovered) are met there; the relation checks handle none, so each due
    // refresh there paints the whole window.
    WriteGroot();
    // Every refresh and every round of event handling is due.
    NewWindow(std::chrono::milliseconds(0));
    ChooseInspectionFile(QStringLiteral("Groot.JAK"));
    PaintedMoments caption(Child<QLabel>(window_.get(), "Label5"), [this] {
        return Box("fStatus")->text().left(3) + QLatin1Char(' ') + Box("fRows")->text();
    });
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(Box("fRows")->text(), QStringLiteral("302"));

    // Phase [1] shows "0" lines until the first line of the loop is done.
    const QStringList inTheLoop = caption.moments.filter(QRegularExpression("^\\[1\\] [1-9]"));
    QCOMPARE(inTheLoop, QStringList());
    QVERIFY2(caption.moments.contains(QStringLiteral("[2] 302")),
             qPrintable(caption.moments.join(QLatin1String(", "))));
}

void FrmMainTest::LogThatNoViewerOpensIsNamedInAMessage() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    viewer_.result = false;
    WatchTheWindowBehindTheBoxes();
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(messages_.boxes.size(), size_t{1});
    QCOMPARE(messages_.boxes[0].icon, MessageIcon::kInformation);
    QVERIFY(messages_.boxes[0].text.contains(folder_->Inspecties("Wijk12_JAK.LOG")));
    // The run has ended when the box is shown.
    QCOMPARE(behindBoxes_, QStringList{QStringLiteral("< GEREED > disabled: ")});
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< GEREED >"));
}

void FrmMainTest::LogInAMissingFolderStopsTheRunWithAWarning() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    const QString log = folder_->Home() + QStringLiteral("/verdwenen/handmatig.LOG");
    Box("fDirZovJak2")->setText(log);
    WatchTheWindowBehindTheBoxes();
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(messages_.boxes.size(), size_t{1});
    QCOMPARE(messages_.boxes[0].icon, MessageIcon::kWarning);
    QCOMPARE(messages_.boxes[0].text,
             QStringLiteral("Het LOG-bestand '") + log +
                 QStringLiteral("' kan niet worden geopend (het bestand of de map bestaat niet)."));
    QCOMPARE(behindBoxes_, QStringList{QStringLiteral("< AFGEBROKEN > disabled: ")});
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< AFGEBROKEN >"));
    QCOMPARE(RunControls(false), QStringList());
    QVERIFY(viewer_.opened.empty());
}

void FrmMainTest::ExceptionThatEscapesTheRunLeavesAUsableWindow() {
    ChooseInspectionFile(QStringLiteral("Wijk12.JAK"));
    auto* dialog = Child<SelectionDialog>(window_.get(), "frmOpenZOVJAK1");
    viewer_.whileOpening = [] { throw std::runtime_error("viewer"); };
    WatchTheWindowBehindTheBoxes();
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(messages_.boxes.size(), size_t{1});
    QCOMPARE(messages_.boxes[0].icon, MessageIcon::kWarning);
    QVERIFY2(messages_.boxes[0].text.contains(QStringLiteral("afgebroken")),
             qPrintable(messages_.boxes[0].text));
    QCOMPARE(behindBoxes_, QStringList{QStringLiteral("< AFGEBROKEN > disabled: ")});
    QVERIFY(!window_->RunInProgress());
    QVERIFY(dialog->isEnabled());
    QCOMPARE(RunControls(false), QStringList());

    // The program goes on: the next run completes.
    viewer_.whileOpening = nullptr;
    QTest::mouseClick(Button("CmdStart"), Qt::LeftButton);
    QCOMPARE(viewer_.opened.size(), size_t{2});
    QCOMPARE(Box("fStatus")->text(), QStringLiteral("< GEREED >"));
    QCOMPARE(messages_.boxes.size(), size_t{1});
}

void FrmMainTest::HelpFailureShowsOneBox() {
    help_.failure = QStringLiteral("Het helpbestand '/x/ZOVJAKControle.hlp' is niet gevonden.");
    QTest::mouseClick(Button("cmdHelp"), Qt::LeftButton);
    QCOMPARE(help_.calls, 1);
    QCOMPARE(messages_.boxes.size(), size_t{1});
    QCOMPARE(messages_.boxes[0].icon, MessageIcon::kNone);
    QCOMPARE(messages_.boxes[0].title, kAppTitle);
    QCOMPARE(messages_.boxes[0].text, *help_.failure);
    QVERIFY(window_->isVisible());
    QVERIFY(Button("cmdHelp")->isEnabled());

    help_.failure.reset();
    QTest::mouseClick(Button("cmdHelp"), Qt::LeftButton);
    QCOMPARE(help_.calls, 2);
    QCOMPARE(messages_.boxes.size(), size_t{1});
}

void FrmMainTest::DesktopHelpOpenerReportsAMissingFile() {
    DesktopHelpOpener opener(folder_->Home());
    const std::optional<QString> failure = opener.Open();
    QVERIFY(failure.has_value());
    QVERIFY(failure->contains(folder_->Home() + QStringLiteral("/ZOVJAKControle.hlp")));
}

void FrmMainTest::AfsluitenClosesTheOpenDialog() {
    SelectionDialog* dialog = OpenDialog("CmdZOVJAK2", "frmOpenZOVJAK2");
    QTest::mouseClick(Button("CmdAfsluiten"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
