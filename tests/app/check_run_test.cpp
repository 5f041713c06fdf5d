// The check run's handling of the window, the viewer and files that cannot be used.
#include "app/check_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "core/fake_view.h"
#include "support/child_process.h"
#include "support/failing_read.h"
#include "support/file_text.h"
#include "support/record_builder.h"
#include "support/scratch_folder.h"

namespace zovjak::test {
namespace {

namespace fs = std::filesystem;

std::string Alge21() {
    return BuildLine("ZOVJAK2.1", "*ALGE",
                     {{"ABA", "ZOVJAK2.1"}, {"ABE", "A"}, {"ABH", "Inspecteur"}, {"ABP", "A"}});
}

class CheckRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = scratch / "put.JAK";
        WriteFile(input, "*ALGE|ZOVJAK2.1\r\n");
        state.run.gcExtensie = "JAK";
        view.inspectie = input;
        view.logPad = scratch / "put_JAK.LOG";
    }

    void Run(LineReaderLimits limits = {}) {
        CheckRun(state, view, clock, viewer, std::move(limits)).CmdStart_Click();
    }
    // What differs from a run that stopped on a file problem: the controls back and the status
    // set, then one warning with the given text, and no LOG for the viewer.
    std::string StoppedProblems(const std::string& message) const {
        std::string problems;
        if (view.failures != std::vector<std::string>{message}) {
            problems += "warnings:";
            for (const std::string& failure : view.failures) problems += " [" + failure + "]";
            problems += "; ";
        }
        if (view.LastEvents(3) !=
            std::vector<std::string>{"enable", "status < AFGEBROKEN >", "failure"}) {
            problems += "the run did not end with the controls, the status and then the warning; ";
        }
        if (!viewer.opened.empty()) problems += "LOG handed to the viewer; ";
        return problems;
    }

    ScratchFolder scratch{"zovjak-run"};
    const fs::path& folder = scratch.path();
    std::string input;
    ProgramState state;
    FakeView view;
    FakeClock clock;
    FakeViewer viewer;
};

TEST_F(CheckRunTest, RefusesToStartWithoutAFile) {
    view.inspectie = "<Onbekend>";
    Run();
    EXPECT_EQ(
        view.events,
        (std::vector<std::string>{
            "disable", "status [1]  CONTROLE VALIDATIETABEL IS IN UITVOERING  [1]",
            "critical Foutmelding: U heeft nog geen ZOVJAK bestand geselecteerd !", "enable"}));
    EXPECT_EQ(view.status, "[1]  CONTROLE VALIDATIETABEL IS IN UITVOERING  [1]");
    EXPECT_FALSE(fs::exists(view.logPad));
    EXPECT_TRUE(viewer.opened.empty());
}

TEST_F(CheckRunTest, OpensTheLogInTheViewerAfterARun) {
    Run();
    EXPECT_EQ(viewer.opened, std::vector<std::string>{view.logPad});
    EXPECT_EQ(view.status, "< GEREED >");
    ASSERT_FALSE(view.events.empty());
    EXPECT_EQ(view.events.front(), "disable");
    EXPECT_EQ(view.LastEvents(2), (std::vector<std::string>{"enable", "status < GEREED >"}));
    EXPECT_NE(ReadFile(view.logPad).find("Datum :;17-12-2026;Tijd :;10:11:12\r\n"),
              std::string::npos);

    // Two runs in a row give the same LOG.
    std::string first = ReadFile(view.logPad);
    Run();
    EXPECT_EQ(ReadFile(view.logPad), first);
}

TEST_F(CheckRunTest, SaysWhereTheLogIsWhenNoViewerStarts) {
    viewer.works = false;
    Run();
    EXPECT_EQ(view.messages,
              std::vector<std::string>{"Het LOG-bestand is geschreven naar '" + view.logPad +
                                       "', maar kon niet worden geopend."});
    // The run has ended when the message comes.
    EXPECT_EQ(view.LastEvents(3),
              (std::vector<std::string>{"enable", "status < GEREED >", "message"}));
    EXPECT_EQ(viewer.opened, std::vector<std::string>{view.logPad});
}

TEST_F(CheckRunTest, StopsWithAMessageWhenAFileCannotBeUsed) {
    const std::string existingLog = "previous LOG\r\n";
    const std::string missing = scratch / "missing.JAK";
    const std::string noFolder = (folder / "no" / "x.LOG").string();
    const std::string fileAsFolder = scratch / "file.txt";
    WriteFile(fileAsFolder, "text\r\n");
    const std::string inFile = fileAsFolder + "/x_JAK.LOG";
    struct Case {
        std::string name, input, log, message;
        bool logKept;
    } cases[] = {
        {"missing input", missing, view.logPad,
         "Het ZOVJAK bestand '" + missing +
             "' kan niet worden gelezen: het bestand of de map bestaat niet.",
         true},
        {"folder as input", folder.string(), view.logPad,
         "Het ZOVJAK bestand '" + folder.string() + "' kan niet worden gelezen: het is een map.",
         true},
        {"LOG is the input", input, input,
         "Het LOG-bestand '" + input + "' is het ZOVJAK bestand zelf en wordt niet overschreven.",
         false},
        {"LOG folder missing", input, noFolder,
         "Het LOG-bestand '" + noFolder +
             "' kan niet worden geopend (het bestand of de map bestaat niet).",
         false},
        {"LOG folder is a file", input, inFile,
         "Het LOG-bestand '" + inFile +
             "' kan niet worden geopend (een deel van het pad is geen map).",
         false},
        {"full device", input, "/dev/full",
         "Het LOG-bestand '/dev/full' kan niet worden geopend (het is geen gewoon bestand).",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(view.logPad, existingLog);
        view.inspectie = c.input;
        view.logPad = c.log;
        view.failures.clear();
        viewer.opened.clear();
        Run();
        EXPECT_EQ(StoppedProblems(c.message), "");
        if (c.logKept) {
            EXPECT_EQ(ReadFile(c.log), existingLog);
        }
        view.logPad = scratch / "put_JAK.LOG";
    }
    EXPECT_EQ(ReadFile(input), "*ALGE|ZOVJAK2.1\r\n");  // never overwritten
}

// A FIFO, a device or a folder is never read from or written to: the run stops at once with a
// message, also when nothing is at the other end of a FIFO. Each case runs in a child process
// with a time limit, so a run that would wait cannot hold up the tests.
TEST_F(CheckRunTest, SpecialFilesNeverBlockTheRun) {
    const std::string fifo = scratch / "pijp.JAK";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto logRefused = [](const std::string& log, const std::string& reason) {
        return "Het LOG-bestand '" + log + "' kan niet worden geopend (" + reason + ").";
    };
    struct Case {
        std::string name, input, log, message;
        bool readerOnFifo;
    } cases[] = {
        {"FIFO as inspection file", fifo, view.logPad,
         "Het ZOVJAK bestand '" + fifo + "' kan niet worden gelezen: het is geen gewoon bestand.",
         false},
        {"FIFO as LOG, nobody reading", input, fifo, logRefused(fifo, "het is geen gewoon bestand"),
         false},
        {"FIFO as LOG, somebody reading", input, fifo,
         logRefused(fifo, "het is geen gewoon bestand"), true},
        {"device as LOG", input, "/dev/null", logRefused("/dev/null", "het is geen gewoon bestand"),
         false},
        {"folder as LOG", input, folder.string(), logRefused(folder.string(), "het is een map"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reader = c.readerOnFifo ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        view.inspectie = c.input;
        view.logPad = c.log;
        test::ChildOutcome outcome = test::RunInChild(
            [&] {
                Run();
                return StoppedProblems(c.message);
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
// a full disk for a user) stops the run with a message. The LOG ends at a line end: it holds
// the first lines of the LOG that the run writes without the limit, whole.
TEST_F(CheckRunTest, LogThatFailsInTheMiddleOfARunStopsIt) {
    std::string lines = "*ALGE|ZOVJAK2.1\r\n";
    for (int i = 0; i < 30000; ++i) lines += "*XXXX\r\n";  // a counted finding each
    WriteFile(input, lines);
    test::ChildOutcome outcome = test::RunInChild(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            Run();
            std::string problems =
                StoppedProblems("Het LOG-bestand '" + view.logPad +
                                "' kan niet worden geschreven (het bestand is te groot).");
            if (view.rows >= 30000) problems += "the run did not stop; ";
            return problems;
        },
        30);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.problems, "");
    const std::string cut = ReadFile(view.logPad);
    Run();
    const std::string whole = ReadFile(view.logPad);
    EXPECT_TRUE(cut.ends_with("\r\n"));
    EXPECT_TRUE(whole.starts_with(cut));
}

// A read that fails, on line 1 or further on, stops the run with a message; such a run never
// ends "< GEREED >", whatever it found before. The line that the failure cut short is not
// checked: the LOG ends with the findings of the last whole line, without the closing sections.
TEST_F(CheckRunTest, ReadFailureStopsTheRunAfterTheLastWholeLine) {
    const std::string header =
        "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\r\n\r\n"
        "Datum :;17-12-2026;Tijd :;10:11:12\r\n";
    const std::string twoWholeLines = Alge21() + "\r\n*XXXX\r\n" + std::string(9000, 'y');
    const std::string line2Finding =
        "Kritieke fout;ZOVJAK-Verplicht;2;Er is een onbekend regeltype '*XXXX' geconstateerd "
        "!\r\n";
    struct Case {
        std::string name, content;
        size_t headBytes, failFrom;
        std::string logEnd;
    } cases[] = {
        {"line 1 without *ALGE", std::string(5000, 'x') + "\r\n", 64 * 1024, 4096, header},
        {"line 1 of an unknown version", "*ALGE|ZOVJAK9.9" + std::string(5000, ' '), 64 * 1024,
         4096, header},
        {"a line in the line loop", twoWholeLines, 64 * 1024, 8192, line2Finding},
        {"a line longer than the head", twoWholeLines, 64, 8192, line2Finding},
        // The read that reaches the bad spot comes back short: the lines it brought are whole.
        {"a short read before the failure", twoWholeLines, 64 * 1024, 1000, line2Finding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(input, c.content);
        view.failures.clear();
        Run({.headBytes = c.headBytes, .blockBytes = 4096, .read = ReadThatFailsFrom(c.failFrom)});
        EXPECT_EQ(StoppedProblems("Het ZOVJAK bestand '" + input +
                                  "' kan niet verder worden gelezen: invoer-/uitvoerfout."),
                  "");
        const std::string log = ReadFile(view.logPad);
        EXPECT_TRUE(log.starts_with(header)) << log;
        EXPECT_TRUE(log.ends_with(c.logEnd)) << log;
    }
}

// A view that fails in the middle of a run with something else than exhausted memory: the run
// stops with a warning, and the LOG keeps every line written before.
TEST_F(CheckRunTest, ExceptionInTheMiddleOfARunKeepsTheLogSoFar) {
    std::string lines = Alge21() + "\r\n";
    for (int i = 0; i < 5; ++i) lines += "*XXXX\r\n";
    WriteFile(input, lines);
    Run();
    const std::string whole = ReadFile(view.logPad);

    class ThrowingView : public FakeView {
      public:
        void SetRows(int64_t n) override {
            FakeView::SetRows(n);
            if (n == 4) throw std::runtime_error("window gone");  // after line 3 is checked
        }
    } throwing;
    throwing.inspectie = input;
    throwing.logPad = view.logPad;
    CheckRun(state, throwing, clock, viewer).CmdStart_Click();
    EXPECT_EQ(throwing.failures,
              std::vector<std::string>{"De controle van '" + input +
                                       "' is afgebroken: een onverwachte fout."});
    EXPECT_EQ(throwing.LastEvents(3),
              (std::vector<std::string>{"enable", "status < AFGEBROKEN >", "failure"}));
    const std::string log = ReadFile(view.logPad);
    EXPECT_TRUE(log.ends_with(
        "Kritieke fout;ZOVJAK-Verplicht;3;Er is een onbekend regeltype '*XXXX' geconstateerd "
        "!\r\n"))
        << log;
    EXPECT_TRUE(whole.starts_with(log));
}

}  // namespace
}  // namespace zovjak::test
