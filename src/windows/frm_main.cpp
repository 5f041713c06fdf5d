#include "windows/frm_main.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <ctime>

#include "app/check_run.h"
#include "windows/frm_open_zovjak.h"
#include "windows/frm_splash.h"
#include "windows/qt_text.h"
#include "windows/window_placement.h"

namespace zovjak {

namespace {

// The fixed text of a run that ended in an exception the core did not handle.
constexpr std::string_view kRunStopped = "De controle is afgebroken door een onverwachte fout.";

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* ReadOut(QWidget* parent, const char* name, const QString& text) {
    auto* box = Named(new QLineEdit(text, parent), name);
    box->setReadOnly(true);
    return box;
}

// Handles window-system events, but no user input, until the window system has exposed the
// widget's window (Qt paints it then), for at most `most`: a window system that never shows it
// cannot hold the caller up. Returns whether the window is exposed.
bool AwaitExposure(QWidget& widget, std::chrono::milliseconds most) {
    QWindow* window = widget.windowHandle();
    if (window == nullptr) return false;
    if (window->isExposed()) return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (window->isExposed()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(most, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return window->isExposed();
}

// Milliseconds on the coarse monotonic clock: the run reads it before and after every line, so
// it must cost next to nothing, and its grain of a few milliseconds is far below the refresh
// interval.
int64_t CoarseMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

void FrmMain::PathReadOut::Set(const std::string& path) {
    bytes = path;
    box->setText(FromBytes(path));
}

std::string FrmMain::PathReadOut::Get() const {
    const QString text = box->text();
    return text == FromBytes(bytes) ? bytes : ToBytes(text);
}

void FrmMain::Counter::Set(int64_t number) {
    value = number;
    pending = true;
}

void FrmMain::Counter::Show() {
    if (!pending) return;
    pending = false;
    box->setText(QString::number(value));
}

FrmMain::FrmMain(ProgramState& state, FrmMainServices services, QWidget* parent)
    : QWidget(parent), state_(state), services_(std::move(services)) {
    setObjectName("frmMain");

    Frame1 =
        Named(new QGroupBox(QStringLiteral(" Selectie van het ZOVJAK inspectiebestand "), this),
              "Frame1");
    Label1 = Named(new QLabel(QStringLiteral("Selecteer het ZOVJAK bestand :"), Frame1), "Label1");
    CmdZOVJAK1 = Named(new QPushButton(QStringLiteral("..."), Frame1), "CmdZOVJAK1");
    fDirZovJak1 = Named(new QLineEdit(QString::fromLatin1(kOnbekend), Frame1), "fDirZovJak1");
    fDirZovJak1->setEnabled(false);
    Label2 = Named(new QLabel(QStringLiteral("Selecteer de plaats voor het LOG-bestand :"), Frame1),
                   "Label2");
    CmdZOVJAK2 = Named(new QPushButton(QStringLiteral("..."), Frame1), "CmdZOVJAK2");
    fDirZovJak2 = Named(new QLineEdit(QString::fromLatin1(kOnbekend), Frame1), "fDirZovJak2");
    inspection_.box = fDirZovJak1;
    inspection_.bytes = kOnbekend;
    log_.box = fDirZovJak2;
    log_.bytes = kOnbekend;

    Frame2 = Named(new QGroupBox(QStringLiteral(" Infomatie over de controle "), this), "Frame2");
    Label5 = Named(new QLabel(QStringLiteral("Ingelezen regels :"), Frame2), "Label5");
    fRows = ReadOut(Frame2, "fRows", QStringLiteral("0"));
    Label6 = Named(new QLabel(QStringLiteral("Onvolkomenheden :"), Frame2), "Label6");
    fErrors = ReadOut(Frame2, "fErrors", QStringLiteral("0"));
    Label4 = Named(new QLabel(QStringLiteral("STATUS"), Frame2), "Label4");
    fStatus = ReadOut(Frame2, "fStatus", QStringLiteral("< ? >"));
    rows_.box = fRows;
    errors_.box = fErrors;

    cmdHelp = Named(new QPushButton(QStringLiteral("Help"), this), "cmdHelp");
    CmdStart = Named(new QPushButton(QStringLiteral("Start controle..."), this), "CmdStart");
    CmdStart->setEnabled(false);
    CmdAfsluiten = Named(new QPushButton(QStringLiteral("Afsluiten"), this), "CmdAfsluiten");

    // Frame1: two rows of label, "..." button and path read-out.
    auto* selectionGrid = new QGridLayout(Frame1);
    selectionGrid->addWidget(Label1, 0, 0);
    selectionGrid->addWidget(CmdZOVJAK1, 0, 1);
    selectionGrid->addWidget(fDirZovJak1, 0, 2);
    selectionGrid->addWidget(Label2, 1, 0);
    selectionGrid->addWidget(CmdZOVJAK2, 1, 1);
    selectionGrid->addWidget(fDirZovJak2, 1, 2);
    CmdZOVJAK1->setFixedWidth(32);
    CmdZOVJAK2->setFixedWidth(32);
    fDirZovJak1->setMinimumWidth(420);

    // Frame2: the line and error read-outs at the left, STATUS above the wide status at the
    // right, level with the errors.
    auto* progressGrid = new QGridLayout(Frame2);
    progressGrid->addWidget(Label5, 0, 0);
    progressGrid->addWidget(fRows, 0, 1);
    progressGrid->addWidget(Label6, 1, 0);
    progressGrid->addWidget(fErrors, 1, 1);
    progressGrid->addWidget(Label4, 0, 3, Qt::AlignBottom | Qt::AlignHCenter);
    progressGrid->addWidget(fStatus, 1, 3);
    progressGrid->setColumnMinimumWidth(2, 24);
    progressGrid->setColumnStretch(3, 1);
    fRows->setFixedWidth(90);
    fErrors->setFixedWidth(90);
    fRows->setAlignment(Qt::AlignRight);
    fErrors->setAlignment(Qt::AlignRight);
    fStatus->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    buttons->addWidget(CmdStart, 3);
    buttons->addStretch(1);
    buttons->addWidget(CmdAfsluiten);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Frame1);
    window->addWidget(Frame2);
    window->addLayout(buttons);

    QWidget* tabOrder[] = {CmdZOVJAK1, CmdZOVJAK2,   fDirZovJak1, fDirZovJak2, fRows,
                           CmdStart,   CmdAfsluiten, fErrors,     cmdHelp,     fStatus};
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(CmdZOVJAK1, &QPushButton::clicked, this, &FrmMain::CmdZOVJAK1_Click);
    connect(CmdZOVJAK2, &QPushButton::clicked, this, &FrmMain::CmdZOVJAK2_Click);
    connect(CmdStart, &QPushButton::clicked, this, &FrmMain::CmdStart_Click);
    connect(CmdAfsluiten, &QPushButton::clicked, this, &FrmMain::CmdAfsluiten_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &FrmMain::cmdHelp_Click);

    setWindowTitle(QStringLiteral("ZOVJAK 2.1 CONTROLE  [ VERSIE 2.7 ]"));
    setFixedSize(sizeHint());
    CentreOnScreen(this);
    CmdZOVJAK1->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::Form_Initialize() {
    selection_ = Selection::Defaults(std::string(1, kScheidingsteken), ToBytes(QDir::homePath()));
    state_.run.gcExtensie.clear();
    state_.run.gcZovJak1File.clear();
    state_.run.gcProgrammaVersie = "Versie 2.7";
    setWindowTitle(QStringLiteral("ZOVJAK 2.1 CONTROLE  [ VERSIE 2.7 ]"));

    FrmSplash frmSplash;
    frmSplash.lblVersion[0]->setText(FromBytes(state_.run.gcProgrammaVersie));
    frmSplash.lblVersion[1]->setText(gcValidatietabelVersie);
    frmSplash.show();
    // Under a window manager the window reaches the screen only once the manager has placed
    // it; what is painted before that is lost, and the wait below handles no events.
    const bool exposed = AwaitExposure(frmSplash, std::chrono::seconds(1));
    frmSplash.repaint();
    // The painted window goes to the window system now, not at the next round of events.
    if (exposed) frmSplash.backingStore()->flush(QRegion(frmSplash.rect()));
    services_.wacht(3);
    frmSplash.close();
}

// Creates the dialog the first time, points its lists at the stored drive and folder and shows
// it modeless; an open dialog comes to the front.
template <typename Dialog>
void FrmMain::OpenDialog(QPointer<Dialog>& dialog, const std::string& drive,
                         const std::string& folder) {
    if (dialog == nullptr) dialog = new Dialog(*this);
    dialog->PointAt(drive, folder);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void FrmMain::CmdZOVJAK1_Click() {
    OpenDialog(frmOpenZOVJAK1_, selection_.gcZovJak1Drive, selection_.gcZovJak1Dir);
    rows_.Set(0);
    errors_.Set(0);
    ShowProgress();
}

void FrmMain::CmdZOVJAK2_Click() {
    OpenDialog(frmOpenZOVJAK2_, selection_.gcZovJak2Drive, selection_.gcZovJak2Dir);
}

void FrmMain::CmdStart_Click() {
    if (running_) return;
    running_ = true;
    // The run disables the focused control, which passes the focus on to a read-out; it goes
    // back afterwards, so the key that started this run starts the next.
    const QPointer<QWidget> focused = focusWidget();
    // However the run ends, the window is usable again afterwards: it can be closed and the
    // dialogs take choices.
    struct RunEnd {
        FrmMain& window;
        const QPointer<QWidget>& focused;
        ~RunEnd() {
            window.running_ = false;
            try {
                window.SetDialogsEnabled(true);
                if (focused != nullptr && focused->isEnabled()) focused->setFocus();
            } catch (...) {
                // The window stays usable; at worst a dialog waits for the next run's end.
            }
        }
    } runEnd{*this, focused};
    SetDialogsEnabled(false);
    lastRepaint_ = kNever;
    lastEvents_ = kNever;
    // The run starts from the event loop, which has handled what was pending.
    eventsSinceRefresh_ = true;
    try {
        CheckRun(state_, *this, services_.clock, services_.viewer).CmdStart_Click();
    } catch (...) {
        // The run reports its own failures; whatever still escapes it must not end the program
        // or leave the window locked. The run has ended before the message says so.
        try {
            SetControlsEnabled(true);
            SetStatus(kAfgebroken);
            ShowFailure(kRunStopped);
        } catch (...) {
            // Not even the message could be shown; the window goes on without it.
        }
    }
}

void FrmMain::CmdAfsluiten_Click() { close(); }

void FrmMain::cmdHelp_Click() {
    if (std::optional<QString> failure = services_.help.Open()) {
        services_.messages.Show(this, MessageIcon::kNone, kAppTitle, *failure);
    }
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // The run works inside the start button's click and must reach its end.
    if (running_) {
        event->ignore();
        return;
    }
    if (frmOpenZOVJAK1_ != nullptr) frmOpenZOVJAK1_->close();
    if (frmOpenZOVJAK2_ != nullptr) frmOpenZOVJAK2_->close();
    event->accept();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    // A button passes Enter on to its window; it is not made auto-default for it, since that
    // would give it another look and size in some styles.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || button == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) button->click();
    event->accept();
}

std::string FrmMain::InspectieBestand() { return inspection_.Get(); }

std::string FrmMain::LogPad() { return log_.Get(); }

void FrmMain::SetControlsEnabled(bool enabled) {
    for (QWidget* control :
         {static_cast<QWidget*>(fDirZovJak2), static_cast<QWidget*>(CmdAfsluiten),
          static_cast<QWidget*>(CmdZOVJAK1), static_cast<QWidget*>(CmdZOVJAK2),
          static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(CmdStart)}) {
        control->setEnabled(enabled);
    }
}

void FrmMain::SetStatus(std::string_view text) {
    fStatus->setText(FromBytes(text));
    // A new phase is painted, with the numbers of that moment, at the refresh that follows it,
    // however soon after the last one: a phase can last long, and there are only a few.
    lastRepaint_ = kNever;
}

void FrmMain::SetRows(int64_t rows) { rows_.Set(rows); }

void FrmMain::SetErrors(int64_t errors) { errors_.Set(errors); }

void FrmMain::ShowProgress() {
    rows_.Show();
    errors_.Show();
}

bool FrmMain::Due(int64_t& last) const {
    const int64_t now = CoarseMilliseconds();
    if (last != kNever && now - last < services_.refreshInterval.count()) return false;
    last = now;
    return true;
}

void FrmMain::Refresh() {
    if (!Due(lastRepaint_)) return;
    ShowProgress();
    if (eventsSinceRefresh_) {
        // The window system's own requests (a part of the window uncovered by another window)
        // were handled with the events; what is left to paint is what changed since the last
        // paint (the read-outs, the status, the controls). That costs a fraction of a repaint
        // of the whole window and shows the same.
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    } else {
        // No events were handled since the last refresh (the relation checks handle none), so
        // a part of the window that another window uncovered waits for its paint: the whole
        // window is painted.
        repaint();
    }
    eventsSinceRefresh_ = false;
    // The interval runs from the end of the paint: where painting is slow, the run still gets
    // most of the time.
    lastRepaint_ = CoarseMilliseconds();
}

void FrmMain::ProcessEvents() {
    if (!Due(lastEvents_)) return;
    // Whatever the window system paints now shows the current numbers; a paint here counts as
    // the refresh of this interval.
    ShowProgress();
    QCoreApplication::processEvents();
    lastRepaint_ = lastEvents_;
    eventsSinceRefresh_ = true;
}

void FrmMain::ShowCritical(std::string_view text, std::string_view title) {
    ShowProgress();
    services_.messages.Show(this, MessageIcon::kCritical, FromBytes(title), FromBytes(text));
}

void FrmMain::ShowFailure(std::string_view text) {
    ShowProgress();
    services_.messages.Show(this, MessageIcon::kWarning, kAppTitle, FromBytes(text));
}

void FrmMain::ShowMessage(std::string_view text) {
    ShowProgress();
    services_.messages.Show(this, MessageIcon::kInformation, kAppTitle, FromBytes(text));
}

void FrmMain::ShowInspectionPath() { inspection_.Set(selection_.InspectionPath()); }

void FrmMain::ShowLogPath() { log_.Set(selection_.LogPath()); }

void FrmMain::EnableStart() { CmdStart->setEnabled(true); }

void FrmMain::SetDialogsEnabled(bool enabled) {
    if (frmOpenZOVJAK1_ != nullptr) frmOpenZOVJAK1_->setEnabled(enabled);
    if (frmOpenZOVJAK2_ != nullptr) frmOpenZOVJAK2_->setEnabled(enabled);
}

}  // namespace zovjak
