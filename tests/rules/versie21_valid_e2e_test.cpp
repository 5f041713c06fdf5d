// Whole LOGs of valid version 2.1 files: two inspection files (method of inspection "B", with
// its BAJ A phase, and "A") and a measurement file. Fixtures and LOGs are literal files.
#include <gtest/gtest.h>

#include <string>

#include "rules/versie21_e2e.h"

namespace zovjak::test {
namespace {

class Versie21ValidFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Versie21ValidFileTest, WritesTheExpectedLog) {
    const std::string name = GetParam();
    HeadlessResult result = RunHeadless(ReadFixture("versie21/" + name), name);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.log, ReadFixture("versie21/" + LogNameFor(name)));
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

INSTANTIATE_TEST_SUITE_P(Versie21, Versie21ValidFileTest,
                         ::testing::Values("valid_b.JAK", "valid_a.JAK", "valid.JKW"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '.') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace zovjak::test
