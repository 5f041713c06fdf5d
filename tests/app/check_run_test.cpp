// The check run's handling of the window, the viewer and files that cannot be used.
#include "app/check_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/fake_view.h"
#include "support/child_process.h"
#include "support/failing_read.h"

namespace zovjak::test {
namespace {

namespace fs = std::filesystem;

class CheckRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zovjak-run-" + std::string(
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        input = (folder / "put.JAK").string();
        Write(input, "*ALGE|ZOVJAK2.1\r\n");
        state.run.gcExtensie = "JAK";
        view.inspectie = input;
        view.logPad = (folder / "put_JAK.LOG").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void Run(LineReaderLimits limits = {}) {
        CheckRun(state, view, clock, viewer, std::move(limits)).CmdStart_Click();
    }
    // What differs from a run that stopped on a file problem with one warning naming `part`.
    std::string StoppedProblems(const std::string& part) const {
        std::string problems;
        if (view.failures.size() != 1) {
            problems += "warnings: " + std::to_string(view.failures.size()) + "; ";
        } else if (view.failures[0].find(part) == std::string::npos) {
            problems += "warning: " + view.failures[0] + "; ";
        }
        if (view.status != "< AFGEBROKEN >") problems += "status: " + view.status + "; ";
        if (view.events.back() != "enable") problems += "controls not enabled; ";
        if (!viewer.opened.empty()) problems += "LOG handed to the viewer; ";
        return problems;
    }

    fs::path folder;
    std::string input;
    ProgramState state;
    FakeView view;
    FakeClock clock;
    FakeViewer viewer;
};

TEST_F(CheckRunTest, RefusesToStartWithoutAFile) {
    view.inspectie = "<Onbekend>";
    Run();
    EXPECT_EQ(view.events,
              (std::vector<std::string>{
                  "disable", "critical Foutmelding: U heeft nog geen ZOVJAK bestand geselecteerd !",
                  "enable"}));
    EXPECT_EQ(view.status, "[1]  CONTROLE VALIDATIETABEL IS IN UITVOERING  [1]");
    EXPECT_FALSE(fs::exists(view.logPad));
    EXPECT_TRUE(viewer.opened.empty());
}

TEST_F(CheckRunTest, OpensTheLogInTheViewerAfterARun) {
    Run();
    EXPECT_EQ(viewer.opened, std::vector<std::string>{view.logPad});
    EXPECT_EQ(view.status, "< GEREED >");
    EXPECT_EQ(view.events.front(), "disable");
    EXPECT_EQ(view.events.back(), "enable");
    EXPECT_NE(Read(view.logPad).find("Datum :;17-12-2026;Tijd :;10:11:12\r\n"), std::string::npos);

    // Two runs in a row give the same LOG.
    std::string first = Read(view.logPad);
    Run();
    EXPECT_EQ(Read(view.logPad), first);
}

TEST_F(CheckRunTest, SaysWhereTheLogIsWhenNoViewerStarts) {
    viewer.works = false;
    Run();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].find(view.logPad), std::string::npos);
    EXPECT_EQ(view.status, "< GEREED >");
}

TEST_F(CheckRunTest, StopsWithAMessageWhenAFileCannotBeUsed) {
    const std::string existingLog = "previous LOG\r\n";
    struct Case {
        std::string name, input, log, reasonPart;
        bool logKept;
    } cases[] = {
        {"missing input", (folder / "missing.JAK").string(), view.logPad, "missing.JAK", true},
        {"folder as input", folder.string(), view.logPad, "het is een map", true},
        {"LOG is the input", input, input, "is het ZOVJAK bestand zelf", false},
        {"LOG folder missing", input, (folder / "no" / "x.LOG").string(), "x.LOG", false},
        {"full device", input, "/dev/full", "/dev/full", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(view.logPad, existingLog);
        view.inspectie = c.input;
        view.logPad = c.log;
        view.failures.clear();
        viewer.opened.clear();
        Run();
        ASSERT_EQ(view.failures.size(), 1u);
        EXPECT_NE(view.failures[0].find(c.reasonPart), std::string::npos) << view.failures[0];
        EXPECT_EQ(view.status, "< AFGEBROKEN >");
        EXPECT_EQ(view.events.back(), "enable");
        EXPECT_TRUE(viewer.opened.empty());
        if (c.logKept) {
            EXPECT_EQ(Read(c.log), existingLog);
        }
        view.logPad = (folder / "put_JAK.LOG").string();
    }
    EXPECT_EQ(Read(input), "*ALGE|ZOVJAK2.1\r\n");  // never overwritten
}

// A FIFO, a device or a folder is never read from or written to: the run stops at once with a
// message, also when nothing is at the other end of a FIFO. Each case runs in a child process
// with a time limit, so a run that would wait cannot hold up the tests.
TEST_F(CheckRunTest, SpecialFilesNeverBlockTheRun) {
    const std::string fifo = (folder / "pijp.JAK").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string name, input, log, reasonPart;
        bool readerOnFifo;
    } cases[] = {
        {"FIFO as inspection file", fifo, view.logPad, "het is geen gewoon bestand", false},
        {"FIFO as LOG, nobody reading", input, fifo, "het is geen gewoon bestand", false},
        {"FIFO as LOG, somebody reading", input, fifo, "het is geen gewoon bestand", true},
        {"device as LOG", input, "/dev/null", "het is geen gewoon bestand", false},
        {"folder as LOG", input, folder.string(), "het is een map", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reader = c.readerOnFifo ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        view.inspectie = c.input;
        view.logPad = c.log;
        test::ChildOutcome outcome = test::RunInChild(
            [&] {
                Run();
                return StoppedProblems(c.reasonPart);
            },
            10);
        if (reader >= 0) {
            char byte;
            EXPECT_EQ(read(reader, &byte, 1), 0) << "something was written to the FIFO";
            close(reader);
        }
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.problems, "");
    }
}

// A LOG that cannot be written any further in the middle of a run (a file-size limit here,
// a full disk for a user) stops the run with a message.
TEST_F(CheckRunTest, LogThatFailsInTheMiddleOfARunStopsIt) {
    std::string lines = "*ALGE|ZOVJAK2.1\r\n";
    for (int i = 0; i < 30000; ++i) lines += "*XXXX\r\n";  // a counted finding each
    Write(input, lines);
    test::ChildOutcome outcome = test::RunInChild(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            Run();
            std::string problems = StoppedProblems("kan niet worden geschreven");
            if (view.rows >= 30000) problems += "the run did not stop; ";
            return problems;
        },
        30);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.problems, "");
}

// A read that fails, on line 1 or further on, stops the run with a message; such a run never
// ends "< GEREED >", whatever it found before.
TEST_F(CheckRunTest, ReadFailureStopsTheRun) {
    struct Case {
        std::string name, content;
        size_t failFrom;
    } cases[] = {
        {"line 1 without *ALGE", std::string(5000, 'x') + "\r\n", 4096},
        {"line 1 of an unknown version", "*ALGE|ZOVJAK9.9" + std::string(5000, ' '), 4096},
        {"in the line loop", "*ALGE|ZOVJAK2.1\r\n" + std::string(9000, 'y'), 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(input, c.content);
        view.failures.clear();
        Run({.blockBytes = 4096, .read = ReadThatFailsFrom(c.failFrom)});
        EXPECT_EQ(StoppedProblems("kan niet verder worden gelezen"), "");
    }
}

}  // namespace
}  // namespace zovjak::test
