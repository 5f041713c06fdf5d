// Whole LOGs of valid version 2.1 files: two inspection files (method of inspection "B", with a
// continuous defect and an axial displaced joint for the BAJ A phase, and "A") and a
// measurement file. Fixtures and LOGs are literal files.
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

// The valid method-B file with its BAJ A observation (line 12, a pipe of material AG, round,
// 300 wide) given a pair of quantifications that names no class of its row: phase 1 and 2 stay
// clean, and the BAJ A phase writes its one line in place of its "Geen fouten" line.
TEST(Versie21BajATest, QuantificationsOutsideTheClassTable) {
    HeadlessResult result = RunHeadless(Variant("valid_b.JAK", 12, {{"ZZJ", "40"}}), "valid_b.JAK");
    std::string expected = ReadFixture("versie21/valid_b_JAK.LOG");
    const std::string clean =
        "Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten bij het toestandsaspect BAJ A - "
        "Verplaatste verbinding - Axiaal waargenomen !\r\n";
    const std::string finding =
        "Kritieke fout;ZOVJAK-Verplicht;12;Van een verplaatste verbinding, axiaal [BAJ A] is de "
        "kwantifiseringen '20' - '40' niet conform de Bijlage B ingevuld !\r\n";
    ASSERT_NE(expected.find(clean), std::string::npos);
    expected.replace(expected.find(clean), clean.size(), finding);
    expected.replace(expected.find("Aantal fouten :;0"), 17, "Aantal fouten :;1");
    EXPECT_EQ(result.log, expected);
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

}  // namespace
}  // namespace zovjak::test
