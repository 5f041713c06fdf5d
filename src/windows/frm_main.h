#pragma once
// frmMain: the start-up window and the only one that stays open. It holds the read-outs of the
// selection and of a run's progress and the buttons that open the selection dialogs, start a
// check run, open the help file and end the program. It is the check run's view: the run
// itself lives in the core (CheckRun) and reaches this window only through IRunView.
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/program_state.h"
#include "core/run_view.h"
#include "windows/desktop_services.h"
#include "windows/logic/file_choice.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zovjak {

class FrmOpenZOVJAK1;
class FrmOpenZOVJAK2;

// What the window needs of the world outside it; tests put fakes in.
struct FrmMainServices {
    IClock& clock;
    ILogViewer& viewer;
    IHelpOpener& help;
    IMessageBoxes& messages;
    // The splash wait of the start-up (Wacht).
    std::function<void(int16_t)> wacht;
    // The least time between two repaints, and between two rounds of event handling, while a
    // run lasts: enough for a person to follow, without slowing the run down.
    std::chrono::milliseconds refreshInterval{50};
};

class FrmMain : public QWidget, public IRunView {
    Q_OBJECT
public:
    FrmMain(ProgramState& state, FrmMainServices services, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The start-up: default selection, version texts, caption and the splash for three seconds.
    void Form_Initialize();

    void CmdZOVJAK1_Click();
    void CmdZOVJAK2_Click();
    void CmdStart_Click();
    void CmdAfsluiten_Click();
    void cmdHelp_Click();

    // IRunView
    std::string InspectieBestand() override;
    std::string LogPad() override;
    void SetControlsEnabled(bool enabled) override;
    void SetStatus(std::string_view text) override;
    void SetRows(int64_t rows) override;
    void SetErrors(int64_t errors) override;
    void Refresh() override;
    void ProcessEvents() override;
    void ShowCritical(std::string_view text, std::string_view title) override;
    void ShowFailure(std::string_view text) override;
    void ShowMessage(std::string_view text) override;

    // What the selection dialogs use.
    Selection& selection() { return selection_; }
    std::string& gcExtensie() { return state_.run.gcExtensie; }
    void ShowInspectionPath();  // fDirZovJak1 := the chosen folder and file
    void ShowLogPath();         // fDirZovJak2 := the LOG folder and LOG name
    void EnableStart();
    bool RunInProgress() const { return running_; }

    const QString gcValidatietabelVersie = QStringLiteral("Validatietabel versie 2.2");

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter (Return and keypad Enter) presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A read-out that shows a path: the bytes last written to it are handed back as long as
    // the text has not been edited, so a name that does not decode cleanly survives the trip.
    struct PathReadOut {
        QLineEdit* box = nullptr;
        std::string bytes;
        void Set(const std::string& path);
        std::string Get() const;
    };
    // A progress read-out (fRows, fErrors): the run sets its number after every line, and the
    // number reaches the box only when the window is about to be painted (a due refresh, which
    // every status change forces, and the event handling between lines) or a message box is
    // shown. Laying out a text costs more than checking a line; a person reads a few numbers a
    // second at most.
    struct Counter {
        QLineEdit* box = nullptr;
        int64_t value = 0;
        bool pending = false;
        void Set(int64_t number);
        void Show();
    };
    // Hands the numbers the run set last to their boxes.
    void ShowProgress();
    // True at most once per refresh interval since `last`, which it then moves to now.
    bool Due(int64_t& last) const;
    void SetDialogsEnabled(bool enabled);
    template <typename Dialog>
    void OpenDialog(QPointer<Dialog>& dialog, const std::string& drive, const std::string& folder);

    ProgramState& state_;
    FrmMainServices services_;
    Selection selection_;
    bool running_ = false;
    // When the window was last painted and when events were last handled, in milliseconds of
    // a monotonic clock; kNever before the first time in a run.
    static constexpr int64_t kNever = INT64_MIN;
    int64_t lastRepaint_ = kNever;
    int64_t lastEvents_ = kNever;
    // Whether events were handled since the last refresh that painted.
    bool eventsSinceRefresh_ = true;
    QPointer<FrmOpenZOVJAK1> frmOpenZOVJAK1_;
    QPointer<FrmOpenZOVJAK2> frmOpenZOVJAK2_;

    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* CmdZOVJAK1;
    QLineEdit* fDirZovJak1;
    QLabel* Label2;
    QPushButton* CmdZOVJAK2;
    QLineEdit* fDirZovJak2;
    QGroupBox* Frame2;
    QLabel* Label5;
    QLineEdit* fRows;
    QLabel* Label6;
    QLineEdit* fErrors;
    QLabel* Label4;
    QLineEdit* fStatus;
    QPushButton* cmdHelp;
    QPushButton* CmdStart;
    QPushButton* CmdAfsluiten;
    PathReadOut inspection_;
    PathReadOut log_;
    Counter rows_;
    Counter errors_;
};

}  // namespace zovjak
