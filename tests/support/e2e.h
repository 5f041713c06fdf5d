#pragma once
// End-to-end support: runs zovjak-headless on an input file in a scratch folder, with the
// clock fixed and relative paths, and hands back the LOG exactly as written.
#include <sys/resource.h>

#include <string>
#include <vector>

namespace zovjak::test {

inline constexpr const char* kTestNow = "2026-12-17 10:11:12";

struct HeadlessResult {
    std::string log;     // the LOG bytes, empty when none was written
    std::string output;  // what the driver printed: status, line and error read-outs
    int exitCode = -1;   // -1 when a signal ended it
};

// Writes `input` as file `inputName` in a fresh scratch folder and runs one check with the LOG
// named `logName` there (default: the name the file dialog would derive), the files it writes
// limited to `fileSizeLimit` bytes. The driver starts with SIGXFSZ at its default, whatever
// this test program inherited.
HeadlessResult RunHeadless(const std::string& input, const std::string& inputName,
                           const std::string& logName = "", rlim_t fileSizeLimit = RLIM_INFINITY);

// The contents of a file under tests/fixtures.
std::string ReadFixture(const std::string& relativePath);

// The LOG name the file dialog derives: name up to its first ".", "_", extension, ".LOG".
std::string LogNameFor(const std::string& inputName);

// Checks every LOG invariant: every line ends in CR LF, and the number of "Fout" and
// "Kritieke fout" lines equals "Aantal fouten". Returns an empty text when all hold.
std::string LogInvariantProblems(const std::string& log);

// The lines of a text whose lines end in CR LF, without their line ends.
std::vector<std::string> SplitCrlf(const std::string& text);

// Text with CR LF line ends from lines joined by "\n" (for readable expected LOGs in code).
std::string Crlf(const std::string& lines);

}  // namespace zovjak::test
