/*
 * Drives the headless program end to end and checks its output. RunHeadless writes the input into
 * a scratch folder and execs the program through ForkWithPipe with stdout and stderr on the pipe.
 * It then reads back the log. LogInvariantProblems, SplitCrlf and Crlf check and convert CR LF
 * text.
 */
#include "support/e2e.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/child_process.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace zovjak::test {

// Takes the last three characters in upper case as a suffix, or the whole name if it is three
// characters or fewer. "report.csv" gives "report_CSV.LOG", and a name without '.' keeps all of
// itself before the underscore.
std::string LogNameFor(const std::string& inputName) {
    std::string ext = inputName.size() > 3 ? inputName.substr(inputName.size() - 3) : inputName;
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return inputName.substr(0, inputName.find('.')) + "_" + ext + ".LOG";
}

HeadlessResult RunHeadless(const std::string& input, const std::string& inputName,
                           const std::string& logName, rlim_t fileSizeLimit) {
    const ScratchFolder scratch("zovjak-e2e");
    const std::string folder = scratch.path().string();
    std::string log = logName.empty() ? LogNameFor(inputName) : logName;
    WriteFile(scratch / inputName, input);
    // All the child needs is made before the fork, so between fork and exec it only calls
    // functions that are safe there. The fixed clock and the C locale come first in the
    // environment: they count over what the test program was given.
    std::vector<std::string> settings = {std::string("ZOVJAK_TEST_NOW=") + kTestNow, "LC_ALL=C"};
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        environment.push_back(*inherited);
    }
    environment.push_back(nullptr);
    std::string program = ZOVJAK_HEADLESS, name = inputName;
    std::vector<char*> arguments = {program.data(), name.data(), log.data(), nullptr};
    const std::optional<ChildExit> ended = ForkWithPipe([&](int output) {
        // What was printed and what went wrong, together, as the driver wrote them.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // An ignored SIGXFSZ would survive execve, so resetting it makes a write past the size
        // limit end the program by that signal.
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{fileSizeLimit, fileSizeLimit};
        if (chdir(folder.c_str()) != 0 ||
            (fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0)) {
            // Exit code 126 marks a failed chdir or setrlimit, and 127 a failed execve, so both
            // reach the test as exitCode.
            _exit(126);
        }
        execve(program.c_str(), arguments.data(), environment.data());
        _exit(127);
    });
    if (!ended) throw std::runtime_error("pipe or fork failed");
    HeadlessResult result;
    result.output = ended->output;
    const int status = ended->status;
    // -1 stands for a program that was killed by a signal, SIGXFSZ for one, rather than one that
    // exited.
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
        // 16 is the length of "Aantal fouten :;", so atol reads the number after it. counted stays
        // -1 without such a line, which mismatches any error count, zero included.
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
        // A trailing CR LF yields no empty last line, so "a\r\nb" and "a\r\nb\r\n" both give
        // {"a","b"}.
        start = end + 2;
    }
    return lines;
}

// Puts a CR before each LF, so "a\nb\n" becomes "a\r\nb\r\n". An LF that already follows a CR
// still gets one more.
std::string Crlf(const std::string& lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace zovjak::test
