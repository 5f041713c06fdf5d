#pragma once
// Test helpers of the relation checks: a LOG caught in a temporary file and a window that
// records its read-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_file.h"
#include "core/program_state.h"
#include "core/run_view.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace zovjak::testing_support {

// A folder of its own for one test, removed with everything in it when the test is done.
class TijdelijkeMap {
  public:
    std::string Pad(std::string_view naam) const { return map_ / std::string(naam); }

  private:
    test::ScratchFolder map_{"zovjak-rel"};
};

// Splits a LOG into its lines; every line must end in CR LF.
inline std::vector<std::string> LogRegels(const std::string& log) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "regel zonder CR LF: " << log.substr(start);
            break;
        }
        lines.push_back(log.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Catches the lines that a check writes to the LOG of a program state.
class LogVanger {
  public:
    explicit LogVanger(ProgramState& s) : s_(s), path_(map_.Pad("vanger.LOG")) {
        log_.Open(path_);
        s_.run.giLogBestand = &log_;
    }
    ~LogVanger() { s_.run.giLogBestand = nullptr; }

    // The lines written so far; the catcher starts afresh after this.
    std::vector<std::string> Regels() {
        log_.Close();
        std::vector<std::string> lines = LogRegels(test::ReadFile(path_));
        log_.Open(path_);
        return lines;
    }

  private:
    ProgramState& s_;
    TijdelijkeMap map_;
    std::string path_;
    LogFile log_;
};

// A window that remembers what the checks show in the error read-out and how often they
// repaint.
class MeldendScherm : public NullRunView {
  public:
    void SetErrors(int64_t errors) override { getoond.push_back(errors); }
    void Refresh() override { ++hertekend; }
    std::vector<int64_t> getoond;
    int hertekend = 0;
};

}  // namespace zovjak::testing_support
