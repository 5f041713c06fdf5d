// Benchmark of the whole check run through the core library: generates files of the given
// sizes (kept in the data folder and reused), checks each in a child process of its own and
// prints lines per second, megabytes per second, wall time and the child's peak resident
// memory. Run it through scripts/bench.sh, which pins it to one core.
//
//   zovjak-bench [--sizes 10000,100000,1000000] [--kind jak|jkw|zov] [--method A|B|C]
//                [--faults SHARE] [--seed S] [--data FOLDER] [--long-lines MB,MB]
//
// Defaults: version 2.1 inspection files (jak), method B, 5% faulty lines, seed 1, folder
// build/bench-data.
//
// --long-lines 600,4000 checks two version 2.1 inspection files instead (and the files of
// --sizes as well when that is given too): one whose line 2 is 600 MB long, between a valid
// line 1 and a few valid lines, and one of 4000 MB without any line end. They show that memory
// does not grow with the length of a line and that time stays linear in bytes.
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/check_run.h"
#include "bench_common.h"
#include "core/clock.h"
#include "core/program_state.h"
#include "generator.h"
#include "record_lines.h"

namespace {

using namespace zovjak;
using namespace zovjak::bench;

// The child: one check run, as the start button runs it, on a fixed clock. Prints the wall
// time in seconds, the lines checked and the errors found.
int Child(const std::string& input, const std::string& log, const std::string& extension) {
    FixedClock clock(BenchMoment());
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
    std::string output;
    rusage usage{};
    if (!RunSelf({"zovjak-bench", "--child", input, log, extension}, output, usage)) return false;
    std::istringstream in(output);
    if (!(in >> m.wall >> m.lines >> m.errors)) return false;
    m.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    m.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return true;
}

// Writes bytes of filler in blocks of 1 MiB, so that a file of gigabytes is written quickly
// and without holding it in memory. The filler holds neither a line end nor a "|", so the
// reader searches all of it for both.
void WriteFiller(std::ostream& out, int64_t bytes) {
    const std::string block(1 << 20, 'X');
    while (bytes > 0 && out) {
        auto n = static_cast<std::streamsize>(std::min<int64_t>(bytes, block.size()));
        out.write(block.data(), n);
        bytes -= n;
    }
}

// A valid version 2.1 inspection file of a few lines from the generator, split into line 1
// (without its line end) and the lines after it (with theirs).
std::pair<std::string, std::string> SmallFile() {
    GeneratorOptions options;
    options.lines = 8;
    std::ostringstream out;
    Generate(options, out);
    const std::string text = out.str();
    const size_t end = text.find("\r\n");
    return {text.substr(0, end), text.substr(end + 2)};
}

// Line 1, then a line 2 of lineBytes that starts as an empty "*WAAR" record and goes on with
// filler, then the lines after line 1 again.
void WriteLongLineFile(std::ostream& out, int64_t lineBytes) {
    const auto [line1, rest] = SmallFile();
    const std::string record = RecordLines("ZOVJAK2.1").NewLine("*WAAR");
    out << line1 << "\r\n" << record;
    WriteFiller(out, lineBytes - static_cast<int64_t>(record.size()));
    out << "\r\n" << rest;
}

// Line 1 without its line end, then filler up to fileBytes: the whole file is one line.
void WriteNoLineEndFile(std::ostream& out, int64_t fileBytes) {
    const std::string line1 = SmallFile().first;
    out << line1;
    WriteFiller(out, fileBytes - static_cast<int64_t>(line1.size()));
}

int Usage() {
    std::cerr << "gebruik: zovjak-bench [--sizes N,N,...] [--kind jak|jkw|zov] [--method A|B|C] "
                 "[--faults AANDEEL] [--seed S] [--data MAP] [--long-lines MB,MB]\n";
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
    bool sizesGiven = false;
    std::vector<int64_t> longLineMb;  // the long line 2, the file without line end
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (i + 1 >= argc) return Usage();
            std::string value = argv[++i];
            if (arg == "--sizes") {
                sizesGiven = true;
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
            } else if (arg == "--long-lines") {
                std::istringstream in(value);
                std::string piece;
                while (std::getline(in, piece, ',')) longLineMb.push_back(std::stoll(piece));
                if (longLineMb.size() != 2 || longLineMb[0] < 1 || longLineMb[1] < 1) {
                    return Usage();
                }
            } else {
                return Usage();
            }
        }
    } catch (const std::exception&) {
        return Usage();
    }
    if (!longLineMb.empty() && !sizesGiven) sizes.clear();
    std::filesystem::create_directories(data);

    std::printf("Machine: %ld online processors, %s; running on %s\n",
                sysconf(_SC_NPROCESSORS_ONLN), CpuModel().c_str(),
                sched_getcpu() >= 0 ? ("CPU " + std::to_string(sched_getcpu())).c_str() : "?");
    if (!sizes.empty()) {
        std::printf("Files: %s, method %c, %.1f%% faulty lines, seed %llu\n\n", kindName.c_str(),
                    options.method, options.faultShare * 100,
                    static_cast<unsigned long long>(options.seed));
        std::printf("%10s %9s %9s %9s %12s %9s %12s %9s\n", "lines", "MB", "wall s", "cpu s",
                    "lines/s", "MB/s", "peak RSS MB", "errors");
    }

    double perLine100k = 0, perLine1m = 0;
    for (int64_t size : sizes) {
        options.lines = size;
        const std::string input = GeneratedFile(data, kindName, options);
        if (input.empty()) return 1;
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
    if (longLineMb.empty()) return 0;

    // The long-line files, written when first used. MB are 1,000,000 bytes, as in the table
    // above.
    const std::string lineMb = std::to_string(longLineMb[0]);
    const std::string fileMb = std::to_string(longLineMb[1]);
    struct LongCase {
        std::string label;
        std::string input;
        std::function<void(std::ostream&)> write;
    };
    const LongCase cases[] = {
        {"line 2 of " + lineMb + " MB", data + "/bench_line2_" + lineMb + "MB.JAK",
         [&](std::ostream& out) { WriteLongLineFile(out, longLineMb[0] * 1000000); }},
        {"no line end, " + fileMb + " MB", data + "/bench_no_line_end_" + fileMb + "MB.JAK",
         [&](std::ostream& out) { WriteNoLineEndFile(out, longLineMb[1] * 1000000); }},
    };
    std::printf("\nLong lines: version 2.1 inspection files\n\n");
    std::printf("%-26s %9s %9s %9s %9s %12s %7s %7s\n", "file", "MB", "wall s", "cpu s", "MB/s",
                "peak RSS MB", "lines", "errors");
    double perMb[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        if (!EnsureFile(cases[i].input, cases[i].write)) return 1;
        double mb = static_cast<double>(std::filesystem::file_size(cases[i].input)) / 1e6;
        Measurement m;
        if (!Measure(cases[i].input, cases[i].input + ".LOG", "JAK", m)) {
            std::cerr << cases[i].input << ": de controle is mislukt\n";
            return 1;
        }
        std::printf("%-26s %9.1f %9.3f %9.3f %9.1f %12.1f %7lld %7lld\n", cases[i].label.c_str(),
                    mb, m.wall, m.cpu, mb / m.wall, m.peakMb, m.lines, m.errors);
        std::fflush(stdout);
        perMb[i] = m.wall / mb;
    }
    std::printf("\nTime per MB without line end / with the long line 2: %.2f\n",
                perMb[1] / perMb[0]);
    return 0;
}
