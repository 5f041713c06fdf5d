/*
 * Runs this same program again as a child process and collects its standard output and resource
 * usage, so each measurement is taken in a fresh process. Also writes files once through a ".part"
 * name, names and builds generated benchmark files, takes medians and reads the processor model.
 */
#include "bench_common.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace zovjak::bench {

bool RunSelf(const std::vector<std::string>& args, std::string& output, rusage& usage) {
    std::vector<char*> argv;
    // execv wants non-const char pointers; the strings stay owned by args, which outlives the
    // exec, and the trailing null ends the list as execv requires.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        // The child's standard output becomes the pipe's write end, so everything it prints
        // reaches the parent's read loop.
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails; _exit leaves without running the parent's cleanup, and
        // status 127 makes the parent return false.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never see end of file after the child
    // exits.
    close(fds[1]);
    output.clear();
    char buffer[256];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof(buffer))) > 0) output.append(buffer, got);
    close(fds[0]);
    int status = 0;
    usage = rusage{};
    // wait4 fills usage for this child alone; success needs a normal exit with status 0.
    return wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool EnsureFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    // An existing file counts as finished, because the real name only appears through the rename
    // after a successful write.
    if (std::filesystem::exists(path)) return true;
    std::ofstream out(path + ".part", std::ios::binary);
    write(out);
    out.close();
    // Checked after close, so a failed final flush also counts as a write failure.
    if (!out) {
        std::cerr << path << ": kan niet worden geschreven\n";
        return false;
    }
    std::filesystem::rename(path + ".part", path);
    return true;
}

std::string GeneratedFile(const std::string& dataFolder, const std::string& kindName,
                          const GeneratorOptions& options) {
    char name[160];
    // For example kind "jak", method B, share 0.05, seed 1 and 10000 lines give
    // "bench_jak_B_0.05_1_10000.JAK".
    std::snprintf(name, sizeof(name), "bench_%s_%c_%g_%llu_%lld.%s", kindName.c_str(),
                  options.method, options.faultShare, static_cast<unsigned long long>(options.seed),
                  static_cast<long long>(options.lines), ExtensionOf(options.kind));
    const std::string path = dataFolder + "/" + name;
    std::error_code ignored;
    // Errors are ignored here; a folder that cannot be made shows up as a failed write below.
    std::filesystem::create_directories(dataFolder, ignored);
    return EnsureFile(path, [&](std::ostream& out) { Generate(options, out); }) ? path : "";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // For {3, 1, 2, 4}: sorted 1, 2, 3, 4, n = 4, so the result is (2 + 3) / 2 = 2.5.
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::tm BenchMoment() {
    std::tm moment{};
    moment.tm_year = 126;
    moment.tm_mon = 11;
    moment.tm_mday = 17;
    moment.tm_hour = 10;
    return moment;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(':');
        if (line.rfind("model name", 0) == 0 && colon != std::string::npos) {
            // The value starts at the first character after the colon that is no space or tab; "?"
            // is returned when no line matches.
            return line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    }
    return "?";
}

}  // namespace zovjak::bench
