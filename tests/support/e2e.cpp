#include "support/e2e.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace zovjak::test {

namespace {

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string LogNameFor(const std::string& inputName) {
    std::string ext = inputName.size() > 3 ? inputName.substr(inputName.size() - 3) : inputName;
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return inputName.substr(0, inputName.find('.')) + "_" + ext + ".LOG";
}

HeadlessResult RunHeadless(const std::string& input, const std::string& inputName,
                           const std::string& logName) {
    const ScratchFolder scratch("zovjak-e2e");
    const std::string folder = scratch.path().string();
    std::string log = logName.empty() ? LogNameFor(inputName) : logName;
    WriteFile(scratch / inputName, input);
    std::string command = "cd " + Quote(folder) + " && ZOVJAK_TEST_NOW=" + Quote(kTestNow) +
                          " LC_ALL=C " + Quote(ZOVJAK_HEADLESS) + " " + Quote(inputName) + " " +
                          Quote(log) + " 2>&1";
    HeadlessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("popen failed");
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0) result.output.append(buffer, got);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.log = ReadFile(scratch / log);
    return result;
}

std::string ReadFixture(const std::string& relativePath) {
    return ReadFile(std::filesystem::path(ZOVJAK_FIXTURES) / relativePath);
}

std::string LogInvariantProblems(const std::string& log) {
    std::string problems;
    long errorLines = 0;
    long counted = -1;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find("\r\n", start);
        if (end == std::string::npos) {
            problems += "last line has no CR LF; ";
            break;
        }
        std::string line = log.substr(start, end - start);
        if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) {
            problems += "bare CR or LF inside a line; ";
        }
        if (line.rfind("Fout;", 0) == 0 || line.rfind("Kritieke fout;", 0) == 0) ++errorLines;
        if (line.rfind("Aantal fouten :;", 0) == 0) counted = std::atol(line.c_str() + 16);
        start = end + 2;
    }
    if (counted != errorLines) {
        problems += "Aantal fouten " + std::to_string(counted) + " but " +
                    std::to_string(errorLines) + " error lines; ";
    }
    return problems;
}

std::vector<std::string> SplitCrlf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace zovjak::test
