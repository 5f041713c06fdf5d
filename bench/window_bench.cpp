// Benchmark of the windows on Qt's offscreen platform (unless QT_QPA_PLATFORM names another): a
// check run through the main window against the same run headless, and the selection lists on
// large folders. Run it through scripts/bench.sh --window, which pins it to one core.
//
//   zovjak-window-bench [--data FOLDER] [--run-lines N] [--run-pairs N] [--lists-names N]
//
// Defaults: folder build/bench-data; a generated version 2.1 inspection file of 1,000,000
// lines (method B, 5% faulty lines, seed 1, the file of the headless benchmark) checked in 5
// pairs; 50000 names.
#include <sched.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "bench_common.h"
#include "selection_list_bench.h"
#include "window_run_bench.h"

namespace {

// A private runtime folder for this process and its children, made when the environment names
// none and removed at the end.
class RuntimeFolder {
  public:
    RuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        char name[] = "/tmp/zovjak-bench-runtime-XXXXXX";
        if (mkdtemp(name) == nullptr) return;  // the toolkit warns and goes on
        path_ = name;
        setenv("XDG_RUNTIME_DIR", name, 1);
    }
    ~RuntimeFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  private:
    std::string path_;
};

int Usage() {
    std::cerr << "gebruik: zovjak-window-bench [--data MAP] [--run-lines N] [--run-pairs N] "
                 "[--lists-names N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zovjak::bench;
    // A child of the run measurement makes its own window, or none.
    if (argc > 1 && std::string(argv[1]) == kRunChildFlag) return WindowRunChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit wants a private runtime folder and warns without one (as for root, whose
    // session has none); the children inherit this one, so the output shows only figures.
    RuntimeFolder runtime;
    QApplication app(argc, argv);

    // Every option takes one value; each measurement reads the options it knows.
    std::map<std::string, std::string> options = {
        {"--data", "build/bench-data"},
        {"--run-lines", "1000000"},
        {"--run-pairs", "5"},
        {"--lists-names", "50000"},
    };
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc || options.count(argv[i]) == 0) return Usage();
        options[argv[i]] = argv[i + 1];
    }
    GeneratorOptions run;
    run.faultShare = 0.05;
    int runPairs = 0;
    int listNames = 0;
    try {
        run.lines = std::stoll(options["--run-lines"]);
        runPairs = std::stoi(options["--run-pairs"]);
        listNames = std::stoi(options["--lists-names"]);
    } catch (const std::exception&) {
        return Usage();
    }
    if (run.lines < 1 || runPairs < 1 || listNames < 1) return Usage();

    const int cpu = sched_getcpu();
    std::printf("Machine: %ld online processors, %s; running on %s; platform %s\n\n",
                sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str(),
                cpu >= 0 ? ("CPU " + std::to_string(cpu)).c_str() : "?",
                qPrintable(QApplication::platformName()));
    const std::string input = GeneratedFile(options["--data"], "jak", run);
    if (input.empty() || !WindowRunBench(input, ExtensionOf(run.kind), runPairs)) return 1;
    std::printf("\n");
    if (!SelectionListBench(options["--data"], listNames)) return 1;
    return 0;
}
