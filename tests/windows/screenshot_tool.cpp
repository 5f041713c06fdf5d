// Test tooling: draws the main window after a check run of the GUI fixture on the offscreen
// platform and saves it as a PNG (the README's screenshot). With a second path it also saves
// the splash as it stands during the start-up wait.
//
//   QT_QPA_PLATFORM=offscreen LC_ALL=C zovjak-screenshot docs/main-window.png [splash.png]
#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "core/clock.h"
#include "core/program_state.h"
#include "windows/frm_main.h"
#include "windows/frm_open_zovjak.h"
#include "windows/gui_fakes.h"
#include "windows/selection_lists.h"

using namespace zovjak;
using namespace zovjak::testing;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "gebruik: zovjak-screenshot HOOFDVENSTER.png [SPLASH.png]\n");
        return 2;
    }
    const QString splashPicture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    ChoiceFolder folder;
    qputenv("HOME", folder.Home().toLocal8Bit());
    ProgramState state;
    std::tm moment{};
    ParseMoment("2026-12-17 10:11:12", moment);
    FixedClock clock(moment);
    FakeLogViewer viewer;
    FakeHelpOpener help;
    FakeMessageBoxes messages;
    auto wacht = [&](int16_t) {
        if (splashPicture.isEmpty()) return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmSplash") && top->isVisible()) {
                top->grab().save(splashPicture);
            }
        }
    };
    FrmMain window(state, FrmMainServices{clock, viewer, help, messages, wacht});
    window.Form_Initialize();
    window.show();

    window.findChild<QPushButton*>(QStringLiteral("CmdZOVJAK1"))->click();
    auto* dialog = window.findChild<FrmOpenZOVJAK1*>();
    dialog->PointAt("/", folder.Inspecties().toStdString());
    QList<QListWidgetItem*> fixture =
        dialog->files()->findItems(QStringLiteral("Wijk12.JAK"), Qt::MatchExactly);
    if (fixture.isEmpty()) return 1;
    dialog->files()->setCurrentItem(fixture.first());
    dialog->close();
    window.findChild<QPushButton*>(QStringLiteral("CmdStart"))->click();

    return window.grab().save(QString::fromLocal8Bit(argv[1])) && messages.boxes.empty() ? 0 : 1;
}
