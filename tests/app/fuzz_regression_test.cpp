// Inputs that once crashed or hung the check: each must now run to the end for every extension,
// with a well-formed LOG.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/e2e.h"

namespace zovjak::test {
namespace {

TEST(FuzzRegressionTest, EveryKeptInputRunsToTheEnd) {
    const auto folder = std::filesystem::path(ZOVJAK_FIXTURES) / "fuzz";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string bytes = ReadFixture("fuzz/" + entry.path().filename().string());
        for (const char* ext : {"JAK", "JKW", "ZOV", "INS"}) {
            SCOPED_TRACE(entry.path().filename().string() + " as ." + ext);
            HeadlessResult result = RunHeadless(bytes, std::string("fuzz.") + ext);
            EXPECT_EQ(result.exitCode, 0) << result.output;
            EXPECT_EQ(result.output.substr(0, 11), "< GEREED >\n") << result.output;
            EXPECT_EQ(LogInvariantProblems(result.log), "");
        }
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace zovjak::test
