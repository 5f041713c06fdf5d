// Runs the whole check run on arbitrary bytes as the inspection file, once for each of the four
// extensions, on one program state kept across inputs as the program keeps it across runs.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/check_run.h"
#include "core/clock.h"
#include "core/program_state.h"

namespace {

using namespace zovjak;

constexpr const char* kExtensions[] = {"JAK", "JKW", "ZOV", "INS"};

// The inspection files and the LOG of this process, removed when the fuzzer ends.
struct ScratchFiles {
    ScratchFiles() {
        const char* dir = std::getenv("TMPDIR");
        prefix =
            std::string(dir != nullptr ? dir : "/tmp") + "/zovjak-fuzz-" + std::to_string(getpid());
    }
    ~ScratchFiles() {
        for (const char* ext : kExtensions) std::remove((prefix + "." + ext).c_str());
        std::remove((prefix + ".LOG").c_str());
    }
    std::string prefix;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ProgramState state;
    static const ScratchFiles scratch;
    const std::string& prefix = scratch.prefix;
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
    return 0;
}
