#pragma once
// Shared by the engine tests: a program state whose LOG goes to a temporary file that a test
// reads back line by line, and a builder of record lines by field ID.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/program_state.h"

namespace zovjak::testing {

// Opens a LOG in a temporary file for the run state; Lines() closes it and returns its lines
// without their CR LF ends (every line must have one).
class LogCapture {
  public:
    explicit LogCapture(RunState& r) : r_(r) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zovjak_engine_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
                 ".LOG");
        EXPECT_TRUE(log_.Open(path_.string()));
        r_.giLogBestand = &log_;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        r_.giLogBestand = nullptr;
        log_.Close();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }

    // The lines written since the last call.
    std::vector<std::string> Lines() {
        log_.Close();
        std::ifstream in(path_, std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "line without CR LF";
            if (end == std::string::npos) {
                lines.push_back(all.substr(start));
                break;
            }
            lines.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        EXPECT_TRUE(log_.Open(path_.string()));
        return lines;
    }

  private:
    RunState& r_;
    LogFile log_;
    std::filesystem::path path_;
};

// A program state with the layouts of one version loaded and its LOG captured.
struct EngineState {
    explicit EngineState(std::string_view versie = "ZOVJAK2.1") : log(s.run) {
        s.layout.VulVeldIndeling(versie);
        s.run.gnRegelNr = 7;
    }
    std::vector<std::string> Lines() { return log.Lines(); }

    // A line of the record type, of the given length, blank but for the tag and the given
    // fields, each written at its layout position (cut to the field's length).
    std::string Regel(std::string_view recordType,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields,
                      size_t length = 700) const {
        std::string line(length, ' ');
        std::string_view tag = recordType == "*MEET" ? "*MPUT" : recordType;
        line.replace(0, tag.size(), tag);
        for (const auto& [id, value] : fields) {
            bool placed = false;
            for (const clRowFields& row : s.layout.gcolRowFields()) {
                if (row.clRecordType == recordType && row.clField == id) {
                    std::string_view v = value.substr(0, static_cast<size_t>(row.clLength));
                    line.replace(static_cast<size_t>(row.clStartPos - 1), v.size(), v);
                    placed = true;
                    break;
                }
            }
            EXPECT_TRUE(placed) << "no layout row for " << recordType << " " << id;
        }
        return line;
    }

    ProgramState s;
    LogCapture log;
};

}  // namespace zovjak::testing
