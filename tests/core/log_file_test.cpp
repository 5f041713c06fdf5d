#include "core/log_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/child_process.h"
#include "support/file_text.h"
#include "support/open_descriptors.h"
#include "support/scratch_folder.h"

namespace zovjak {
namespace {

// A LOG opened while another is still open: the first is written and closed, not lost.
TEST(LogFileTest, OpeningAgainFinishesTheFirstLog) {
    const test::ScratchFolder scratch("zovjak-log-file");
    const size_t before = test::OpenDescriptors().size();
    {
        LogFile log;
        ASSERT_TRUE(log.Open(scratch / "eerste.LOG"));
        log.WriteLine("eerste");
        ASSERT_TRUE(log.Open(scratch / "tweede.LOG"));
        log.WriteLine("tweede");
        EXPECT_EQ(test::OpenDescriptors().size(), before + 1);
        EXPECT_TRUE(log.Close());
    }
    EXPECT_EQ(test::OpenDescriptors().size(), before);
    EXPECT_EQ(test::ReadFile(scratch / "eerste.LOG"), "eerste\r\n");
    EXPECT_EQ(test::ReadFile(scratch / "tweede.LOG"), "tweede\r\n");
}

// However a run ends, even by an exception that skips the close, the LOG keeps its lines.
TEST(LogFileTest, LinesWrittenAreKeptWithoutAClose) {
    const test::ScratchFolder scratch("zovjak-log-file");
    {
        LogFile log;
        ASSERT_TRUE(log.Open(scratch / "run.LOG"));
        log.WriteLine("Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7");
        log.WriteLine("");
    }
    EXPECT_EQ(test::ReadFile(scratch / "run.LOG"),
              "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\r\n\r\n");
}

// A write that fails part of the way (a file-size limit here, a full disk for a user) leaves
// the LOG at the end of its last whole line: wherever the limit falls in a line, in the first
// buffer written or in one after a whole buffer reached the file. Every line is 100 bytes.
TEST(LogFileTest, FailedWriteLeavesWholeLines) {
    const test::ScratchFolder scratch("zovjak-log-file");
    const std::string path = scratch / "run.LOG";
    std::string lines;
    for (int i = 0; i < 12000; ++i) {
        std::string line = "regel;" + std::to_string(i) + ";";
        line.resize(98, 'x');
        lines += line + "\r\n";
    }
    struct Case {
        std::string name;
        rlim_t limit;
        size_t kept;
    } cases[] = {
        {"in a line of the first buffer", 5050, 5000},
        {"at a line end after the first megabyte", 1100000, 1100000},
        {"between CR and LF after the first megabyte", 1099999, 1099900},
        {"in a line after the first megabyte", 1100050, 1100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ChildOutcome outcome = test::RunInChild(
            [&] {
                signal(SIGXFSZ, SIG_IGN);
                rlimit limit{c.limit, c.limit};
                setrlimit(RLIMIT_FSIZE, &limit);
                LogFile log;
                if (!log.Open(path)) return std::string("the LOG did not open");
                for (size_t at = 0; at < lines.size(); at += 100) {
                    log.WriteLine(std::string_view(lines).substr(at, 98));
                }
                const bool closed = log.Close();
                return closed ? std::string("Close did not fail") : log.error();
            },
            30);
        EXPECT_EQ(outcome.problems, "kan niet worden geschreven (het bestand is te groot)");
        const std::string log = test::ReadFile(path);
        EXPECT_EQ(log.size(), c.kept);
        EXPECT_TRUE(lines.starts_with(log));
    }
}

// A write that fails where the LOG cannot be cut back either (its number taken over by the
// same file opened for reading only): the reason is the write's, not the cut's.
TEST(LogFileTest, CutThatFailsKeepsTheReasonOfTheWrite) {
    const test::ScratchFolder scratch("zovjak-log-file");
    const std::string path = scratch / "run.LOG";
    const std::set<int> before = test::OpenDescriptors();
    LogFile log;
    ASSERT_TRUE(log.Open(path));
    const int descriptor = test::NewDescriptor(before, test::OpenDescriptors());
    log.WriteLine("eerste");
    const int reading = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(::ftruncate(reading, 0), 0);
    ASSERT_EQ(::dup2(reading, descriptor), descriptor);
    ::close(reading);
    EXPECT_FALSE(log.Close());
    EXPECT_EQ(log.error(), "kan niet worden geschreven (ongeldige bestandsverwijzing)");
}

}  // namespace
}  // namespace zovjak
