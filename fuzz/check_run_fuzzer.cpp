// Runs the whole check run on arbitrary bytes as the inspection file, once for each of the four
// extensions, on one program state kept across inputs as the program keeps it across runs.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/check_run.h"
#include "core/clock.h"
#include "core/program_state.h"

namespace {

using namespace zovjak;

std::string ScratchPrefix() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/zovjak-fuzz-" + std::to_string(getpid());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ProgramState state;
    static const std::string prefix = ScratchPrefix();
    std::tm moment{};
    moment.tm_year = 126;
    moment.tm_mon = 11;
    moment.tm_mday = 17;
    FixedClock clock(moment);
    NoLogViewer viewer;
    CommandLineView view("", prefix + ".LOG");
    for (const char* ext : {"JAK", "JKW", "ZOV", "INS"}) {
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
