// A file that fails while memory has run out: recording the failure needs no memory, so the
// LOG is closed once and its bytes are written once, and the line reader keeps the lines it
// read and reports the failure. This test program replaces the global allocation functions to
// make the allocation that comes right after the failure fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <new>
#include <set>

#include "core/line_reader.h"
#include "core/log_file.h"
#include "support/child_process.h"
#include "support/failing_new.h"
#include "support/failing_read.h"
#include "support/file_text.h"
#include "support/open_descriptors.h"
#include "support/scratch_folder.h"

namespace zovjak::test {
namespace {

// A LOG fails while it is closed and the first allocation after that fails. The failure is
// kept all the same, the LOG's descriptor is closed by the Close and never again (another
// file opened after it, which gets the same number, stays open), and the LOG holds each byte
// once, also when the disk has room again by the time the LOG object goes: a write that failed
// leaves the whole lines before it.
TEST(LogFileAllocationFailureTest, FailureIsKeptWithoutMemoryAndTheLogClosedOnce) {
    const ScratchFolder scratch("zovjak-log-oom");
    auto line = [](int i) { return "regel;" + std::to_string(i); };
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += line(i) + "\r\n";
    constexpr rlim_t kSizeLimit = 4096;
    const std::string linesUnderLimit = lines.substr(0, 4092);  // lines 0 to 281, whole
    struct Case {
        std::string name;
        // Makes the LOG fail on closing: the LOG's descriptor is given.
        std::function<void(LogFile& log, int descriptor)> breakLog;
        std::string content, error;
    } cases[] = {
        {"a write that passes the file-size limit",
         [&](LogFile& log, int) {
             for (int i = 0; i < 1000; ++i) log.WriteLine(line(i));
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = kSizeLimit;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         linesUnderLimit, "kan niet worden geschreven (het bestand is te groot)"},
        {"a close that fails", [](LogFile&, int descriptor) { ::close(descriptor); }, "",
         "kan niet worden gesloten (ongeldige bestandsverwijzing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch / "run.LOG";
        ChildOutcome outcome = RunInChild(
            [&] {
                signal(SIGXFSZ, SIG_IGN);
                std::string problems;
                const std::set<int> before = OpenDescriptors();
                int other = -1;
                {
                    LogFile log;
                    if (!log.Open(path)) return std::string("the LOG did not open");
                    const int descriptor = NewDescriptor(before, OpenDescriptors());
                    c.breakLog(log, descriptor);
                    bool closed = true;
                    FailAllocationAt(1);
                    try {
                        closed = log.Close();
                    } catch (const std::bad_alloc&) {
                        problems += "Close threw; ";
                    }
                    FailAllocationAt(0);
                    if (closed) problems += "Close did not fail; ";
                    if (OpenDescriptors() != before) problems += "open after Close; ";
                    // Building the text may fail in turn; the failure stays as it was.
                    FailAllocationAt(1);
                    try {
                        log.error();
                    } catch (const std::bad_alloc&) {
                    }
                    FailAllocationAt(0);
                    if (!log.failed() || log.error() != c.error) {
                        problems += "error: [" + log.error() + "]; ";
                    }
                    // The disk has room again, and another file takes the LOG's number.
                    rlimit limit{};
                    getrlimit(RLIMIT_FSIZE, &limit);
                    limit.rlim_cur = limit.rlim_max;
                    setrlimit(RLIMIT_FSIZE, &limit);
                    other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                    if (other != descriptor) problems += "the LOG's number was not free; ";
                }
                if (::fcntl(other, F_GETFD) == -1) problems += "another file was closed; ";
                ::close(other);
                if (OpenDescriptors() != before) problems += "descriptors left open; ";
                if (ReadFile(path) != c.content) problems += "the LOG holds other bytes; ";
                return problems;
            },
            30);
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.problems, "");
    }
}

// Memory that runs out while a line is added leaves that line out whole, wherever the buffer
// has to grow: every line in the LOG ends in CR LF.
TEST(LogFileAllocationFailureTest, LineThatMemoryRunsOutForIsLeftOutWhole) {
    const ScratchFolder scratch("zovjak-log-oom");
    const std::string path = scratch / "run.LOG";
    for (size_t length = 0; length <= 80; ++length) {
        const std::string line(length, 'x');
        bool threw = false;
        {
            LogFile log;
            ASSERT_TRUE(log.Open(path));
            log.WriteLine("eerste");
            FailAllocationAt(1);
            try {
                log.WriteLine(line);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            FailAllocationAt(0);
        }
        EXPECT_EQ(ReadFile(path), threw ? "eerste\r\n" : "eerste\r\n" + line + "\r\n") << length;
    }
}

// A read that fails while memory has run out: the lines before the failure are read whole,
// and the failure is reported after them, as when memory is plenty.
TEST(LineReaderAllocationFailureTest, ReadFailureIsKeptWithoutMemory) {
    const ScratchFolder scratch("zovjak-reader-oom");
    const std::string path = scratch / "put.JAK";
    WriteFile(path, "eerste\r\ntweede\r\nderde\r\n");
    struct Case {
        std::string name;
        size_t failFrom;
        std::vector<std::string> lines;
    } cases[] = {
        {"at the first byte", 0, {}},
        {"after two whole lines", 16, {"eerste", "tweede"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The allocation right after the failing read fails.
        auto read = [failing = ReadThatFailsFrom(c.failFrom)](int fd, void* into, size_t want) {
            ssize_t n = failing(fd, into, want);
            if (n < 0) FailAllocationAt(1);
            return n;
        };
        LineReader reader({.blockBytes = 4096, .read = read});
        bool opened = false;
        try {
            opened = reader.Open(path);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "Open threw";
        }
        FailAllocationAt(0);
        EXPECT_EQ(opened, !c.lines.empty());
        std::vector<std::string> lines;
        while (opened && !reader.AtEnd() && !reader.failed()) {
            lines.emplace_back(reader.ReadLine().head);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(reader.failed());
        EXPECT_EQ(reader.error(), "invoer-/uitvoerfout");
    }
}

}  // namespace
}  // namespace zovjak::test
