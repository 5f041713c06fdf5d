// Damaged or unusual input: each case ends in a clear LOG finding or a clear message, never in
// a crash, and nothing the user has is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "app/check_run.h"
#include "core/fake_view.h"
#include "support/e2e.h"
#include "support/file_text.h"
#include "support/record_builder.h"
#include "support/scratch_folder.h"

namespace zovjak::test {
namespace {

namespace fs = std::filesystem;

const std::string kNoAlge =
    "Kritieke fout;ZOVJAK-Verplicht;1;Op regel 1 komt NIET de algemene regel [*ALGE] voor !\r\n";

// A well-formed ZOVJAK2.1 *ALGE line of 322 positions, so that only the damage each test adds gets
// a finding.
std::string Alge21() {
    return BuildLine("ZOVJAK2.1", "*ALGE",
                     {{"ABA", "ZOVJAK2.1"}, {"ABE", "A"}, {"ABH", "Inspecteur"}, {"ABP", "A"}});
}

TEST(BadInputTest, DamagedContentGivesAFindingInTheLog) {
    struct Case {
        std::string name, input, expectedLine;
    } cases[] = {
        {"empty file", "", kNoAlge},
        {"binary with NUL bytes", std::string("\0\x01\x02*ALGE\0\xFF", 10) + "\r\n", kNoAlge},
        {"only CR characters", std::string(1000, '\r'), kNoAlge},
        {"byte-order mark before *ALGE", "\xEF\xBB\xBF" + Alge21() + "\r\n", kNoAlge},
        {"non-ASCII bytes copied unchanged", Alge21() + "\r\n*P\xFCT|\xE9\r\n",
         "Kritieke fout;ZOVJAK-Verplicht;2;Er is een onbekend regeltype '*P\xFCT|' "
         "geconstateerd !\r\n"},
    };
    // Each case runs on its own, under its name, so that a failing case shows which input it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name ends in ".JAK", which matches the ZOVJAK2.1 version, so no extension finding
        // gets in the way.
        HeadlessResult result = RunHeadless(c.input, "bad.JAK");
        // Findings are not a failure of the program: the exit code stays 0.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.log.find(c.expectedLine), std::string::npos) << result.log;
        EXPECT_EQ(LogInvariantProblems(result.log), "");
        // The first 11 bytes are the final status and its line end, so the run ended normally.
        EXPECT_EQ(result.output.substr(0, 11), "< GEREED >\n");
    }
}

TEST(BadInputTest, FiftyMegabyteLineWithoutLineEnd) {
    std::string line = Alge21();
    // The line is padded with 'x' to 50u << 20 = 52428800 bytes, the length the finding must name.
    line.resize(50u << 20, 'x');
    HeadlessResult result = RunHeadless(line, "huge.JAK");
    EXPECT_NE(result.log.find("Kritieke fout;ZOVJAK-Verplicht;1;De regellengte van 52428800 "
                              "posities is niet correct, deze dient 322 posities te zijn !\r\n"),
              std::string::npos);
    // Without any line end the whole 50 MB still counts as one line.
    EXPECT_NE(result.log.find("Aantal regels :;1\r\n"), std::string::npos);
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

// Of a long line only a head is kept; the LOG must still be the one of the whole line: its
// true length, a "|" out of place far beyond the head, the tag and every field as read.
TEST(BadInputTest, LongLinesGiveTheLogOfTheWholeLine) {
    const ScratchFolder scratch("zovjak-long-lines");
    const fs::path& folder = scratch.path();
    // Pads a line with `tail` 'x' characters and puts a '|' at the 1-based position `pipeAt`, with
    // 0 meaning no pipe; for example Alge21 gives 322 + 100000 = 100322 positions with a '|' at
    // 80000.
    auto withTail = [](std::string line, size_t tail, size_t pipeAt) {
        line.resize(line.size() + tail, 'x');
        if (pipeAt > 0) line[pipeAt - 1] = '|';
        return line;
    };
    const std::string put = BuildLine("ZOVJAK2.1", "*PUT", {{"CAA", "P1"}});
    const std::string waar = BuildLine("ZOVJAK2.1", "*WAAR", {{"ZZF", "BAJ"}});
    const std::string input = (folder / "lang.JAK").string();
    std::ofstream(input, std::ios::binary)
        << withTail(Alge21(), 100000, 80000) << "\r\n"
        << withTail(put, 200000, 150001) << "\r\n"
        << waar << "\r\n"
        << withTail(waar, 70000, 0) << "\r\n"
        << withTail("*XXXX", 100000, 99999) << "\r\n";

    // Runs a whole check with the given read limits on fresh fakes and returns the LOG that it
    // wrote.
    auto logOf = [&](LineReaderLimits limits) {
        ProgramState state;
        state.run.gcExtensie = "JAK";
        FakeView view;
        view.inspectie = input;
        view.logPad = (folder / "lang_JAK.LOG").string();
        FakeClock clock;
        FakeViewer viewer;
        CheckRun(state, view, clock, viewer, std::move(limits)).CmdStart_Click();
        EXPECT_EQ(view.status, "< GEREED >");
        return ReadFile(view.logPad);
    };
    const std::string log = logOf({});
    // With a head of the largest size_t the whole line is kept, so an equal LOG shows that cutting
    // lines to a head changes no finding.
    EXPECT_EQ(log, logOf({.headBytes = std::numeric_limits<size_t>::max()}));
    for (const char* line : {
             "Kritieke fout;ZOVJAK-Verplicht;1;De regellengte van 100322 posities",
             "Kritieke fout;ZOVJAK-Verplicht;1;Gebruik van het pipeline teken '|' op positie 80000,",
             "Kritieke fout;ZOVJAK-Verplicht;2;Gebruik van het pipeline teken '|' op positie 150001,",
             "Kritieke fout;ZOVJAK-Verplicht;2;De regellengte van 200498 posities",
             "Kritieke fout;ZOVJAK-Verplicht;4;De regellengte van 70399 posities",
             "Kritieke fout;ZOVJAK-Verplicht;5;Gebruik van het pipeline teken '|' op positie 99999,",
         }) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(LogInvariantProblems(log), "");
}

TEST(BadInputTest, UnusableFilesStopTheRunWithAMessage) {
    const ScratchFolder scratch("zovjak-bad-files");
    const fs::path& folder = scratch.path();
    std::string input = (folder / "ok.JAK").string();
    std::ofstream(input, std::ios::binary) << Alge21() << "\r\n";
    std::string log = (folder / "ok_JAK.LOG").string();

    // The reason for /proc depends on the user; each message ends with a full stop.
    struct Case {
        // Only a part of each message is compared where its end depends on the system, as for the
        // /proc LOG.
        std::string name, input, log, messagePart;
    } cases[] = {
        {"unreadable inspection file", "/proc/self/mem", log,
         "Het ZOVJAK bestand '/proc/self/mem' kan niet worden gelezen: invoer-/uitvoerfout."},
        {"folder as inspection file", folder.string(), log,
         "Het ZOVJAK bestand '" + folder.string() + "' kan niet worden gelezen: het is een map."},
        {"LOG folder that cannot be written", input, "/proc/zovjak_ok_JAK.LOG",
         "Het LOG-bestand '/proc/zovjak_ok_JAK.LOG' kan niet worden geopend ("},
        {"LOG path is the inspection file", input, (folder / "." / "ok.JAK").string(),
         "' is het ZOVJAK bestand zelf en wordt niet overschreven."},
        {"device as LOG", input, "/dev/full",
         "Het LOG-bestand '/dev/full' kan niet worden geopend (het is geen gewoon bestand)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState state;
        state.run.gcExtensie = "JAK";
        FakeView view;
        view.inspectie = c.input;
        view.logPad = c.log;
        FakeClock clock;
        FakeViewer viewer;
        CheckRun(state, view, clock, viewer).CmdStart_Click();
        // Exactly one warning is expected; any more would mean the run went on after the first
        // problem.
        ASSERT_EQ(view.failures.size(), 1u);
        EXPECT_NE(view.failures[0].find(c.messagePart), std::string::npos) << view.failures[0];
        EXPECT_TRUE(view.failures[0].ends_with(".")) << view.failures[0];
        EXPECT_EQ(view.status, "< AFGEBROKEN >");
        EXPECT_TRUE(viewer.opened.empty());
        // The controls come back and the status is set before the warning is shown.
        EXPECT_EQ(view.LastEvents(3),
                  (std::vector<std::string>{"enable", "status < AFGEBROKEN >", "failure"}));
    }
    // Even when the LOG path names the inspection file through "/./", the file keeps its bytes.
    EXPECT_EQ(ReadFile(input), Alge21() + "\r\n");
}

}  // namespace
}  // namespace zovjak::test
