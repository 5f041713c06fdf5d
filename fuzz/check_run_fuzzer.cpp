// Runs the whole check run on arbitrary bytes as the inspection file, once for each of the four
// extensions, on one program state kept across inputs as the program keeps it across runs.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "app/check_run.h"
#include "core/clock.h"
#include "core/program_state.h"

namespace {

using namespace zovjak;

// The scratch files of a process are "<temporary folder>/zovjak-fuzz-<pid>.<extension>": the
// inspection file under each of the first four extensions and the LOG.
constexpr const char* kScratchName = "zovjak-fuzz-";
constexpr const char* kScratchExtensions[] = {"JAK", "JKW", "ZOV", "INS", "LOG"};
constexpr std::span<const char* const> kExtensions(kScratchExtensions, 4);

std::string ScratchFolder() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

std::string ScratchPrefix(pid_t pid) {
    return ScratchFolder() + "/" + kScratchName + std::to_string(pid);
}

void RemoveScratchFiles(const std::string& prefix) {
    for (const char* ext : kScratchExtensions) std::remove((prefix + "." + ext).c_str());
}

// The process that a scratch file name belongs to, or 0 for any other name.
pid_t ScratchOwner(std::string_view name) {
    const std::string_view head = kScratchName;
    if (!name.starts_with(head)) return 0;
    name.remove_prefix(head.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    const std::string_view rest(end, name.data() + name.size() - end);
    if (error != std::errc() || pid <= 0 || !rest.starts_with('.')) return 0;
    const auto known =
        std::find(std::begin(kScratchExtensions), std::end(kScratchExtensions), rest.substr(1));
    return known != std::end(kScratchExtensions) ? pid : 0;
}

// Each input removes its files when it is done, but a fuzzer stopped mid-input (Ctrl-C, a kill,
// a crash or a timeout, all of which end without unwinding) leaves that input's files. A new
// fuzzer removes those of processes that are gone; those of live ones (other workers of -jobs or
// -fork) stay.
void RemoveStaleScratchFiles() {
    std::set<pid_t> owners;
    std::error_code error;
    for (std::filesystem::directory_iterator it(ScratchFolder(), error), end; !error && it != end;
         it.increment(error)) {
        if (const pid_t pid = ScratchOwner(it->path().filename().string()); pid > 0) {
            owners.insert(pid);
        }
    }
    for (const pid_t pid : owners) {
        if (kill(pid, 0) == -1 && errno == ESRCH) RemoveScratchFiles(ScratchPrefix(pid));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RemoveStaleScratchFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ProgramState state;
    const std::string prefix = ScratchPrefix(getpid());
    std::tm moment{};
    moment.tm_year = 126;
    moment.tm_mon = 11;
    moment.tm_mday = 17;
    FixedClock clock(moment);
    NoLogViewer viewer;
    CommandLineView view("", prefix + ".LOG");
    for (const char* ext : kExtensions) {
        view.input = prefix + "." + ext;
        if (FILE* f = std::fopen(view.input.c_str(), "wb")) {
            std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
        state.run.gcExtensie = ext;
        CheckRun(state, view, clock, viewer).CmdStart_Click();
    }
    RemoveScratchFiles(prefix);
    return 0;
}
