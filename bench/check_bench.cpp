// Benchmark of the whole check run through the core library: generates files of the given
// sizes (kept in the data folder and reused), checks each in a child process of its own and
// prints lines per second, megabytes per second, wall time and the child's peak resident
// memory. Run it through scripts/bench.sh, which pins it to one core.
//
//   zovjak-bench [--sizes 10000,100000,1000000] [--kind jak|jkw|zov] [--method A|B|C]
//                [--faults SHARE] [--seed S] [--data FOLDER]
//
// Defaults: version 2.1 inspection files (jak), method B, 5% faulty lines, seed 1, folder
// build/bench-data.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/check_run.h"
#include "app/clock.h"
#include "app/program_state.h"
#include "generator.h"

namespace {

using namespace zovjak;
using namespace zovjak::bench;

// The child: one check run, as the start button runs it, on a fixed clock. Prints the wall
// time in seconds, the lines checked and the errors found.
int Child(const std::string& input, const std::string& log, const std::string& extension) {
    std::tm moment{};
    moment.tm_year = 126;
    moment.tm_mon = 11;
    moment.tm_mday = 17;
    moment.tm_hour = 10;
    FixedClock clock(moment);
    NoLogViewer viewer;
    CommandLineView view(input, log);
    ProgramState state;
    state.run.gcExtensie = extension;
    auto start = std::chrono::steady_clock::now();
    CheckRun(state, view, clock, viewer).CmdStart_Click();
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %lld %lld\n", wall.count(), static_cast<long long>(state.run.gnRegelNr - 1),
                static_cast<long long>(state.run.gnAantalFouten));
    return 0;
}

struct Measurement {
    double wall = 0;
    long long lines = 0;
    long long errors = 0;
    double peakMb = 0;
    double cpu = 0;  // user and system time of the child, start-up included
};

// Runs the check in a fresh process (this program again, in child mode), so the peak resident
// memory the kernel reports is that of the check alone.
bool Measure(const std::string& input, const std::string& log, const std::string& extension,
             Measurement& m) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        const char* args[] = {"zovjak-bench", "--child",         input.c_str(),
                              log.c_str(),    extension.c_str(), nullptr};
        execv("/proc/self/exe", const_cast<char* const*>(args));
        _exit(127);
    }
    close(fds[1]);
    std::string output;
    char buffer[256];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof(buffer))) > 0) output.append(buffer, got);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    std::istringstream in(output);
    if (!(in >> m.wall >> m.lines >> m.errors)) return false;
    m.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    m.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return true;
}

std::string ReadFirstLine(const char* path, const char* key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "?";
}

int Usage() {
    std::cerr << "gebruik: zovjak-bench [--sizes N,N,...] [--kind jak|jkw|zov] [--method A|B|C] "
                 "[--faults AANDEEL] [--seed S] [--data MAP]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3], argv[4]);

    std::vector<int64_t> sizes = {10000, 100000, 1000000};
    GeneratorOptions options;
    options.faultShare = 0.05;
    std::string kindName = "jak";
    std::string data = "build/bench-data";
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (i + 1 >= argc) return Usage();
            std::string value = argv[++i];
            if (arg == "--sizes") {
                sizes.clear();
                std::istringstream in(value);
                std::string piece;
                while (std::getline(in, piece, ',')) sizes.push_back(std::stoll(piece));
            } else if (arg == "--kind") {
                kindName = value;
                if (value == "jak") {
                    options.kind = FileKind::kJak;
                } else if (value == "jkw") {
                    options.kind = FileKind::kJkw;
                } else if (value == "zov") {
                    options.kind = FileKind::kZov;
                } else {
                    return Usage();
                }
            } else if (arg == "--method" && value.size() == 1) {
                options.method = value[0];
            } else if (arg == "--faults") {
                options.faultShare = std::stod(value);
            } else if (arg == "--seed") {
                options.seed = std::stoull(value);
            } else if (arg == "--data") {
                data = value;
            } else {
                return Usage();
            }
        }
    } catch (const std::exception&) {
        return Usage();
    }
    std::filesystem::create_directories(data);

    std::printf("Machine: %ld online processors, %s; running on %s\n",
                sysconf(_SC_NPROCESSORS_ONLN), ReadFirstLine("/proc/cpuinfo", "model name").c_str(),
                sched_getcpu() >= 0 ? ("CPU " + std::to_string(sched_getcpu())).c_str() : "?");
    std::printf("Files: %s, method %c, %.1f%% faulty lines, seed %llu\n\n", kindName.c_str(),
                options.method, options.faultShare * 100,
                static_cast<unsigned long long>(options.seed));
    std::printf("%10s %9s %9s %9s %12s %9s %12s %9s\n", "lines", "MB", "wall s", "cpu s",
                "lines/s", "MB/s", "peak RSS MB", "errors");

    double perLine100k = 0, perLine1m = 0;
    for (int64_t size : sizes) {
        options.lines = size;
        char name[160];
        std::snprintf(name, sizeof(name), "bench_%s_%c_%g_%llu_%lld.%s", kindName.c_str(),
                      options.method, options.faultShare,
                      static_cast<unsigned long long>(options.seed), static_cast<long long>(size),
                      ExtensionOf(options.kind));
        std::string input = data + "/" + name;
        if (!std::filesystem::exists(input)) {
            std::ofstream out(input + ".part", std::ios::binary);
            Generate(options, out);
            out.close();
            if (!out) {
                std::cerr << input << ": kan niet worden geschreven\n";
                return 1;
            }
            std::filesystem::rename(input + ".part", input);
        }
        double mb = static_cast<double>(std::filesystem::file_size(input)) / 1e6;
        Measurement m;
        if (!Measure(input, input + ".LOG", ExtensionOf(options.kind), m)) {
            std::cerr << input << ": de controle is mislukt\n";
            return 1;
        }
        std::printf("%10lld %9.1f %9.3f %9.3f %12.0f %9.1f %12.1f %9lld\n",
                    static_cast<long long>(size), mb, m.wall, m.cpu,
                    static_cast<double>(m.lines) / m.wall, mb / m.wall, m.peakMb, m.errors);
        std::fflush(stdout);
        if (size == 100000) perLine100k = m.wall / static_cast<double>(m.lines);
        if (size == 1000000) perLine1m = m.wall / static_cast<double>(m.lines);
    }
    if (perLine100k > 0 && perLine1m > 0) {
        std::printf("\nTime per line at 1,000,000 lines / at 100,000 lines: %.2f\n",
                    perLine1m / perLine100k);
    }
    return 0;
}
