/*
 * Measures one check run through the real main window against the same run without a window, each
 * in a fresh child process of this program. WindowRunBench starts the children through Measure,
 * the window child first and then the headless child in each pair. WindowRunChild sends a child to
 * its mode, and the child times the run with Timed, which prints wall and CPU seconds on one line
 * for Measure to read back. Both children write to the same LOG path, whose contents the parent
 * compares after the first pair, and the table ends with the medians and their ratios.
 */
#include "window_run_bench.h"

#include <sys/resource.h>

#include <QApplication>
#include <QFileInfo>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/check_run.h"
#include "bench_common.h"
#include "core/clock.h"
#include "core/program_state.h"
#include "windows/desktop_services.h"
#include "windows/frm_main.h"
#include "windows/qt_text.h"

namespace zovjak::bench {

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// User plus system time of the whole process so far; Timed takes the difference around the run.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// Times one call and prints its wall and CPU seconds, as the parent reads them.
template <typename Run>
void Timed(Run run) {
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // The only line a child prints on standard output, read by Measure as two numbers.
    std::printf("%.6f %.6f\n", wall.count(), CpuSeconds() - cpu);
}

class NoHelp : public IHelpOpener {
  public:
    // No help is opened during a timed run.
    std::optional<QString> Open() override { return std::nullopt; }
};

// A run that shows a box did not check the whole file: the box goes to the error output and
// the child fails.
class CountedBoxes : public IMessageBoxes {
  public:
    void Show(QWidget*, MessageIcon, const QString&, const QString& text) override {
        std::cerr << text.toStdString() << '\n';
        ++shown;
    }
    int shown = 0;
};

// The real main window on the offscreen platform, started as the program starts it (without
// the three seconds of the splash), with the file chosen as the selection dialog chooses it.
int WindowChild(int argc, char** argv, const std::string& input, const std::string& log,
                const std::string& extension) {
    // Offscreen unless the environment names another platform, as in the parent.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramState state;
    FixedClock clock(BenchMoment());
    NoLogViewer viewer;
    NoHelp help;
    CountedBoxes boxes;
    FrmMain window(state, FrmMainServices{clock, viewer, help, boxes, [](int16_t) {}});
    window.Form_Initialize();
    window.show();
    // Waits at most 200 rounds of up to 10 ms each for the window to be exposed, and goes on
    // either way.
    for (int i = 0; i < 200 && !(window.windowHandle() && window.windowHandle()->isExposed());
         ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const QFileInfo in(FromBytes(input));
    const QFileInfo out(FromBytes(log));
    Selection& selection = window.selection();
    // The directories end in "/" and are kept apart from the file names, in the form the selection
    // fields hold them.
    selection.gcZovJak1Dir = ToBytes(in.absolutePath()) + "/";
    selection.gcZovJak1File = ToBytes(in.fileName());
    selection.gcZovJak2Dir = ToBytes(out.absolutePath()) + "/";
    selection.gcLogBestand = ToBytes(out.fileName());
    window.gcExtensie() = extension;
    // Shows both paths and enables Start before the click, so the click starts from the state a
    // chosen file leaves.
    window.ShowInspectionPath();
    window.ShowLogPath();
    window.EnableStart();
    Timed([&] { window.CmdStart_Click(); });
    // Exit code 0 only when no box was shown, during start-up or during the run.
    return boxes.shown == 0 ? 0 : 1;
}

// The check-run driver without any window, as the headless benchmark runs it.
int HeadlessChild(const std::string& input, const std::string& log, const std::string& extension) {
    ProgramState state;
    state.run.gcExtensie = extension;
    FixedClock clock(BenchMoment());
    NoLogViewer viewer;
    CommandLineView view(input, log);
    Timed([&] { CheckRun(state, view, clock, viewer).CmdStart_Click(); });
    // Exit code 0 only when the view ends on the "< GEREED >" status.
    return view.status == "< GEREED >" ? 0 : 1;
}

struct Times {
    double wall = 0;
    double cpu = 0;
};

bool Measure(const char* mode, const std::string& input, const std::string& log,
             const std::string& extension, Times& times) {
    std::string output;
    rusage usage{};
    // Six arguments, the program name included, which is the count WindowRunChild requires.
    if (!RunSelf({"zovjak-window-bench", kRunChildFlag, mode, input, log, extension}, output,
                 usage)) {
        return false;
    }
    std::istringstream in(output);
    // False when the output does not start with two numbers.
    return static_cast<bool>(in >> times.wall >> times.cpu);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int WindowRunChild(int argc, char** argv) {
    // Any other argument count or mode gives exit code 2.
    if (argc != 6) return 2;
    const std::string mode = argv[2];
    if (mode == "window") return WindowChild(argc, argv, argv[3], argv[4], argv[5]);
    if (mode == "headless") return HeadlessChild(argv[3], argv[4], argv[5]);
    return 2;
}

bool WindowRunBench(const std::string& file, const std::string& extension, int pairs) {
    // The window shows, and the LOG names, the full paths; the headless run gets them too.
    const std::string input = std::filesystem::absolute(file).string();
    // Both children write to this one path, so the window's LOG is read before the headless child
    // runs.
    const std::string log = input + ".LOG";
    std::printf("Check run through the main window (offscreen) and headless, in turn: %s\n\n",
                input.c_str());
    std::printf("%6s %14s %12s %16s %14s\n", "pair", "window wall s", "window cpu s",
                "headless wall s", "headless cpu s");
    std::fflush(stdout);
    std::vector<double> windowWall, windowCpu, headlessWall, headlessCpu;
    for (int pair = 1; pair <= pairs; ++pair) {
        Times window, headless;
        if (!Measure("window", input, log, extension, window)) {
            std::cerr << input << ": de controle in het venster is mislukt\n";
            return false;
        }
        // Read only in the first pair; the later pairs are timed without the comparison.
        const std::string windowLog = pair == 1 ? ReadAll(log) : std::string();
        if (!Measure("headless", input, log, extension, headless)) {
            std::cerr << input << ": de controle zonder venster is mislukt\n";
            return false;
        }
        // The same LOG either way: the window changes what is shown, never what is written.
        if (pair == 1 && ReadAll(log) != windowLog) {
            std::cerr << input << ": het venster schrijft een ander LOG\n";
            return false;
        }
        std::printf("%6d %14.3f %12.3f %16.3f %14.3f\n", pair, window.wall, window.cpu,
                    headless.wall, headless.cpu);
        std::fflush(stdout);
        windowWall.push_back(window.wall);
        windowCpu.push_back(window.cpu);
        headlessWall.push_back(headless.wall);
        headlessCpu.push_back(headless.cpu);
    }
    // Ratios of the medians, not medians of per-pair ratios; a value above 1 means the window run
    // took longer.
    const double wall = Median(windowWall) / Median(headlessWall);
    const double cpu = Median(windowCpu) / Median(headlessCpu);
    std::printf("%6s %14.3f %12.3f %16.3f %14.3f\n", "median", Median(windowWall),
                Median(windowCpu), Median(headlessWall), Median(headlessCpu));
    std::printf("\nWindow / headless: wall %.2f, CPU %.2f\n", wall, cpu);
    return true;
}

}  // namespace zovjak::bench
