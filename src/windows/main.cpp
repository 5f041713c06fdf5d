// zovjak-controle: the desktop program. It takes no command line and reads no settings.
#include <QApplication>
#include <csignal>

#include "core/clock.h"
#include "core/program_state.h"
#include "windows/desktop_services.h"
#include "windows/frm_main.h"
#include "windows/logic/wacht.h"

int main(int argc, char** argv) {
    // A write past a file-size limit fails with EFBIG instead of ending the program: the run
    // stops with its message and the LOG keeps its whole lines.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    using namespace zovjak;
    ProgramState state;
    SystemClock clock;
    DesktopLogViewer viewer;
    DesktopHelpOpener help(QCoreApplication::applicationDirPath());
    QtMessageBoxes messages;
    FrmMain frmMain(state, FrmMainServices{clock, viewer, help, messages, Wacht});
    frmMain.Form_Initialize();
    frmMain.show();
    return app.exec();
}
