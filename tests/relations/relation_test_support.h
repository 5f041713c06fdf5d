#pragma once
// Test helpers of the relation checks: record lines built from the layout table, a LOG caught
// in a temporary file, a window that records its read-out, and one run of zovjak-headless.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/log_file.h"
#include "app/program_state.h"
#include "app/run_view.h"
#include "layouts/layout_table.h"

namespace zovjak::testing_support {

using Veld = std::pair<std::string_view, std::string_view>;

// Builds record lines of one version: blanks of the record type's full length, the tag at
// position 1, "|" at every separator position of the layout and each given field, left
// aligned, at its start position; a field given twice holds its last value. "*MPUT" and
// "*MRIO" lines use the "*MEET" layout.
class RegelBouwer {
  public:
    explicit RegelBouwer(std::string_view versie) { layout_.VulVeldIndeling(versie); }

    std::string Regel(std::string_view tag, const std::vector<Veld>& velden) const {
        const std::string_view type = (tag == "*MPUT" || tag == "*MRIO") ? "*MEET" : tag;
        size_t lengte = 0;
        for (const clRowFields& row : layout_.gcolRowFields()) {
            if (row.clRecordType != type) continue;
            lengte = std::max(lengte, static_cast<size_t>(row.clStartPos + row.clLength - 1));
        }
        if (lengte == 0) throw std::invalid_argument("geen layout voor " + std::string(tag));
        std::string line(lengte, ' ');
        line.replace(0, tag.size(), tag);
        for (const clRowFields& row : layout_.gcolRowFields()) {
            if (row.clRecordType == type && row.clField.starts_with("SCH")) {
                line[static_cast<size_t>(row.clStartPos - 1)] = '|';
            }
        }
        for (const auto& [id, value] : velden) Zet(line, type, id, value);
        return line;
    }

    const LayoutTable& layout() const { return layout_; }

  private:
    void Zet(std::string& line, std::string_view type, std::string_view id,
             std::string_view value) const {
        for (const clRowFields& row : layout_.gcolRowFields()) {
            if (row.clRecordType == type && row.clField == id) {
                if (value.size() > static_cast<size_t>(row.clLength)) {
                    throw std::invalid_argument("te lang voor " + std::string(id));
                }
                std::string veld(static_cast<size_t>(row.clLength), ' ');
                veld.replace(0, value.size(), value);
                line.replace(static_cast<size_t>(row.clStartPos - 1), veld.size(), veld);
                return;
            }
        }
        throw std::invalid_argument("onbekend veld " + std::string(id));
    }

    LayoutTable layout_;
};

inline std::string UniekPad(std::string_view naam) {
    static int volgnummer = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("zovjak_rel_" + std::string(info->test_suite_name()) + "_" +
                                 info->name() + "_" + std::to_string(++volgnummer));
    std::filesystem::remove_all(dir);  // left over from an earlier run of the tests
    std::filesystem::create_directories(dir);
    return (dir / std::string(naam)).string();
}

inline std::string LeesBestand(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void SchrijfBestand(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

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
    explicit LogVanger(ProgramState& s) : s_(s), path_(UniekPad("vanger.LOG")) {
        log_.Open(path_);
        s_.run.giLogBestand = &log_;
    }
    ~LogVanger() { s_.run.giLogBestand = nullptr; }

    // The lines written so far; the catcher starts afresh after this.
    std::vector<std::string> Regels() {
        log_.Close();
        std::vector<std::string> lines = LogRegels(LeesBestand(path_));
        log_.Open(path_);
        return lines;
    }

  private:
    ProgramState& s_;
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

// Runs zovjak-headless on INPUT in its own folder with the clock fixed and the C locale, and
// returns the LOG. The paths in the LOG are the bare names.
inline std::string DraaiHeadless(const std::string& map, const std::string& invoer,
                                 const std::string& log) {
    std::string command = "cd '" + map + "' && LC_ALL=C ZOVJAK_TEST_NOW='2026-12-17 10:11:12' '" +
                          ZOVJAK_HEADLESS + "' '" + invoer + "' '" + log + "' >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return LeesBestand(map + "/" + log);
}

// The expected LOG from text with one line per "\n", written with CR LF.
inline std::string MetCrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace zovjak::testing_support
