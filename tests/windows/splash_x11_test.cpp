// The splash on a real desktop: an X server of its own (Xvfb) with a window manager (openbox),
// on Qt's xcb platform. There a shown window reaches the screen only once the manager has
// placed it, so what the start-up paints before that is lost. The screen is read from the X
// server's framebuffer while the start-up waits with the splash shown.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "core/clock.h"
#include "core/program_state.h"
#include "windows/frm_main.h"
#include "windows/gui_fakes.h"
#include "windows/xvfb_desktop.h"

using namespace zovjak;
using namespace zovjak::testing;

namespace {

// The splash's texts that must be legible: black on white.
constexpr const char* kTexts[] = {"lblProductName", "lblVersion0", "lblVersion1"};

bool Light(uint32_t rgb) {
    return (rgb >> 16 & 0xff) > 0xe0 && (rgb >> 8 & 0xff) > 0xe0 && (rgb & 0xff) > 0xe0;
}
bool Dark(uint32_t rgb) {
    return (rgb >> 16 & 0xff) < 0x50 && (rgb >> 8 & 0xff) < 0x50 && (rgb & 0xff) < 0x50;
}

QWidget* ShownSplash() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmSplash") && top->isVisible()) return top;
    }
    return nullptr;
}

}  // namespace

class SplashX11Test : public QObject {
    Q_OBJECT
  public:
    explicit SplashX11Test(const XvfbDesktop& desktop) : desktop_(desktop) {}

  private slots:
    void TextsAreOnTheScreenWhileTheSplashWaits();

  private:
    const XvfbDesktop& desktop_;
};

void SplashX11Test::TextsAreOnTheScreenWhileTheSplashWaits() {
    ProgramState state;
    SystemClock clock;
    FakeLogViewer viewer;
    FakeHelpOpener help;
    FakeMessageBoxes messages;
    std::vector<int16_t> waits;
    std::map<std::string, std::vector<uint32_t>> shown;
    auto wacht = [&](int16_t seconds) {
        waits.push_back(seconds);
        // As the real wait, this one handles no events; the pause gives the window manager time
        // to put the window on the screen, should it come late.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        QWidget* splash = ShownSplash();
        if (splash == nullptr) return;
        for (const char* name : kTexts) {
            auto* label = splash->findChild<QLabel*>(QLatin1String(name));
            if (label == nullptr) continue;
            const QPoint at = label->mapToGlobal(QPoint(0, 0));
            shown[name] = desktop_.Pixels(at.x(), at.y(), label->width(), label->height());
        }
    };
    FrmMain window(state, FrmMainServices{clock, viewer, help, messages, wacht});
    window.Form_Initialize();

    QCOMPARE(waits, (std::vector<int16_t>{3}));
    for (const char* name : kTexts) {
        const std::vector<uint32_t>& pixels = shown[name];
        QVERIFY2(!pixels.empty(), name);
        const auto light = std::count_if(pixels.begin(), pixels.end(), Light);
        const auto dark = std::count_if(pixels.begin(), pixels.end(), Dark);
        // White background around the letters, and the black strokes of the letters.
        const QByteArray counts = QByteArray(name) + ": " + QByteArray::number(light) +
                                  " light and " + QByteArray::number(dark) + " dark of " +
                                  QByteArray::number(qsizetype(pixels.size())) + " pixels";
        QVERIFY2(light > qsizetype(pixels.size()) / 2 && dark >= 20, counts.constData());
    }
}

// The desktop comes first and goes last: the application connects to its X server.
int main(int argc, char** argv) {
    XvfbDesktop desktop;
    if (!desktop.Problem().empty()) {
        std::fprintf(stderr, "FAIL: no desktop for the test: %s\n", desktop.Problem().c_str());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(desktop.Display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    SplashX11Test test(desktop);
    return QTest::qExec(&test, argc, argv);
}

#include "splash_x11_test.moc"
