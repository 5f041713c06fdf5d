// Benchmark of the windows on Qt's offscreen platform (unless QT_QPA_PLATFORM names another):
// the selection lists on large folders. Run it through scripts/bench.sh --window, which pins it
// to one core.
//
//   zovjak-window-bench [--data FOLDER] [--lists-names N]
//
// Defaults: folder build/bench-data, 50000 names.
#include <sched.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "selection_list_bench.h"

namespace {

// The first "model name" line of /proc/cpuinfo, without its key.
std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(':');
        if (line.rfind("model name", 0) == 0 && colon != std::string::npos) {
            return line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    }
    return "?";
}

int Usage() {
    std::cerr << "gebruik: zovjak-window-bench [--data MAP] [--lists-names N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Every option takes one value; each measurement reads the options it knows.
    std::map<std::string, std::string> options = {
        {"--data", "build/bench-data"},
        {"--lists-names", "50000"},
    };
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc || options.count(argv[i]) == 0) return Usage();
        options[argv[i]] = argv[i + 1];
    }
    int listNames = 0;
    try {
        listNames = std::stoi(options["--lists-names"]);
    } catch (const std::exception&) {
        return Usage();
    }
    if (listNames < 1) return Usage();

    const int cpu = sched_getcpu();
    std::printf("Machine: %ld online processors, %s; running on %s; platform %s\n\n",
                sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str(),
                cpu >= 0 ? ("CPU " + std::to_string(cpu)).c_str() : "?",
                qPrintable(QApplication::platformName()));
    if (!zovjak::bench::SelectionListBench(options["--data"], listNames)) return 1;
    return 0;
}
