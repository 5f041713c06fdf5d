// The check run's handling of the window, the viewer and files that cannot be used.
#include "app/check_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/fake_view.h"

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
    void Run() { CheckRun(state, view, clock, viewer).CmdStart_Click(); }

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

}  // namespace
}  // namespace zovjak::test
