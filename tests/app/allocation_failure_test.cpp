// Memory that runs out in the middle of a check run, at every allocation the run makes (or a
// dense sample of them): the run stops with a message and gives the controls back, and every
// table the program keeps across runs is left whole, so the next runs of the same program write
// the LOGs of a fresh one. This test program replaces the global allocation functions to make
// the k-th allocation fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/check_run.h"
#include "core/fake_view.h"
#include "support/failing_new.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace zovjak::test {
namespace {

namespace fs = std::filesystem;

// The window and the viewer are not the run's: what they allocate is left out of the count.
class ExemptView : public FakeView {
public:
    std::string InspectieBestand() override {
        AllocationsExempt exempt;
        return FakeView::InspectieBestand();
    }
    std::string LogPad() override {
        AllocationsExempt exempt;
        return FakeView::LogPad();
    }
    void SetControlsEnabled(bool enabled) override {
        AllocationsExempt exempt;
        FakeView::SetControlsEnabled(enabled);
    }
    void SetStatus(std::string_view text) override {
        AllocationsExempt exempt;
        FakeView::SetStatus(text);
    }
    void ShowCritical(std::string_view text, std::string_view title) override {
        AllocationsExempt exempt;
        FakeView::ShowCritical(text, title);
    }
    void ShowFailure(std::string_view text) override {
        AllocationsExempt exempt;
        FakeView::ShowFailure(text);
    }
    void ShowMessage(std::string_view text) override {
        AllocationsExempt exempt;
        FakeView::ShowMessage(text);
    }
};

class ExemptViewer : public FakeViewer {
public:
    bool Open(const std::string& path) override {
        AllocationsExempt exempt;
        return FakeViewer::Open(path);
    }
};

struct File {
    std::string path, extension;
};

struct Outcome {
    std::string status, log;
    std::vector<std::string> failures;
    // The controls came back and the status was set before the warning was shown.
    bool endedBeforeWarning = false;
    bool viewerOpened = false;
    uint64_t allocations = 0;
};

class AllocationFailureTest : public ::testing::Test {
  protected:
    // One run on `file`; the failAt-th allocation of the run fails (0: none does).
    Outcome Check(ProgramState& state, const File& file, uint64_t failAt) {
        std::optional<AllocationsExempt> exempt(std::in_place);
        ExemptView view;
        view.inspectie = std::string(ZOVJAK_FIXTURES) + "/" + file.path;
        view.logPad = scratch_ / "run.LOG";
        FakeClock clock;
        ExemptViewer viewer;
        state.run.gcExtensie = file.extension;
        Outcome outcome;
        {
            CheckRun run(state, view, clock, viewer);
            FailAllocationAt(failAt);
            exempt.reset();
            run.CmdStart_Click();
            exempt.emplace();
            outcome.allocations = AllocationsCounted();
            FailAllocationAt(0);
        }
        outcome.status = view.status;
        outcome.failures = view.failures;
        outcome.endedBeforeWarning =
            view.LastEvents(3) ==
            std::vector<std::string>{"enable", "status < AFGEBROKEN >", "failure"};
        outcome.viewerOpened = !viewer.opened.empty();
        outcome.log = ReadFile(view.logPad);
        fs::remove(view.logPad);
        return outcome;
    }

    // For a sample of k over every allocation of a run on `file`: the k-th allocation fails,
    // then `other` and `file` are checked again in the same program and must give the LOGs of
    // a fresh program. Before the failing run the program checked `otherStopped`, a file of the
    // other version that stops at line 1: the layout table then holds the other version's rows,
    // while the appendix-B table and the rule table of `file` are still to be filled by the run
    // that fails. Nearly all allocations of that run fill the rule table; the ones before it
    // (opening, header, layouts, appendix B, the first rules) and after it (the lines, the
    // relations, the trailer) are all tried, those of the rule rows every `fillStride`-th.
    void FailEachAllocation(const File& file, const File& other, const File& otherStopped,
                            uint64_t fillStride) {
        std::string expected, expectedOther;
        uint64_t allocations = 0;
        {
            ProgramState fresh;
            expected = Check(fresh, file, 0).log;
            ProgramState freshOther;
            expectedOther = Check(freshOther, other, 0).log;
            ProgramState warm;
            Check(warm, otherStopped, 0);
            allocations = Check(warm, file, 0).allocations;
        }
        ASSERT_GT(allocations, 1000u);
        // A run in a warm program makes about a hundred allocations, and one that loads the
        // layouts and stops at line 1 about 130: these margins take in all of them.
        constexpr uint64_t kDenseHead = 250;
        constexpr uint64_t kDenseTail = 150;
        auto step = [&](uint64_t k) {
            return k < kDenseHead || k + kDenseTail > allocations ? 1 : fillStride;
        };
        int problems = 0;
        for (uint64_t k = 1; k <= allocations && problems < 5; k += step(k)) {
            ProgramState state;
            Check(state, otherStopped, 0);
            Outcome failed = Check(state, file, k);
            Outcome otherAgain = Check(state, other, 0);
            Outcome again = Check(state, file, 0);
            std::string problem;
            if (failed.status != "< AFGEBROKEN >") problem += " status " + failed.status + ";";
            if (failed.failures.size() != 1 ||
                failed.failures[0].find("onvoldoende geheugen") == std::string::npos) {
                problem += " no single out-of-memory message;";
            }
            if (!failed.endedBeforeWarning) problem += " not ended before the warning;";
            if (failed.viewerOpened) problem += " viewer opened;";
            if (again.status != "< GEREED >" || again.log != expected) problem += " next LOG;";
            if (otherAgain.status != "< GEREED >" || otherAgain.log != expectedOther) {
                problem += " LOG of the other version;";
            }
            if (!problem.empty()) {
                ADD_FAILURE() << "allocation " << k << " of " << allocations << ":" << problem;
                ++problems;
            }
        }
    }

    ScratchFolder scratch_{"zovjak-oom"};
};

// Method B files with BAJ A observations, so the appendix-B table is read.
const File kValid21{"versie21/valid_b.JAK", "JAK"};
const File kValid20{"versie20/geldig_b.ZOV", "ZOV"};
const File kRelaties21{"relations/relaties.JAK", "JAK"};
// The same files under an extension of the other version: the run loads the layouts of the
// file's version and stops at line 1.
const File kStopped21{"versie21/valid_b.JAK", "ZOV"};
const File kStopped20{"versie20/geldig_b.ZOV", "JAK"};

TEST_F(AllocationFailureTest, Version21) { FailEachAllocation(kValid21, kValid20, kStopped20, 50); }

TEST_F(AllocationFailureTest, Version20) { FailEachAllocation(kValid20, kValid21, kStopped21, 50); }

// The same table fills as version 2.1 above: here the lines and the relation findings count.
TEST_F(AllocationFailureTest, Version21WithRelationFindings) {
    FailEachAllocation(kRelaties21, kValid20, kStopped20, 250);
}

}  // namespace
}  // namespace zovjak::test
