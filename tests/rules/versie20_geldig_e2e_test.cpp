// Whole LOGs of valid version 2.0 inspection files: the notice block, no finding in any of the
// three sections, and the same LOG for the ".INS" extension but for the names.
#include <gtest/gtest.h>

#include <string>

#include "rules/versie20_e2e.h"
#include "support/e2e.h"
#include "support/record_builder.h"

namespace zovjak::test::v20 {
namespace {

// Replaces every occurrence of `from` and returns how many there were.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    int count = 0;
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size())) {
        text.replace(p, from.size(), to);
        ++count;
    }
    return count;
}

struct GeldigCase {
    const char* fixture;  // input under tests/fixtures/versie20
    const char* runAs;    // the name the run gives it
};

class Versie20GeldigTest : public ::testing::TestWithParam<GeldigCase> {};

TEST_P(Versie20GeldigTest, WritesTheWholeLogWithoutFindings) {
    const GeldigCase& c = GetParam();
    const std::string fixture = c.fixture;
    const std::string stem = fixture.substr(0, fixture.find('.'));
    std::string expected = ReadFixture("versie20/" + stem + "_ZOV.LOG");
    const std::string runAs = c.runAs;
    if (runAs != fixture) {
        // The header and the trailer name the file and its LOG; nothing else changes.
        EXPECT_EQ(ReplaceAll(expected, "LOG-bestand :;" + LogNameFor(fixture),
                             "LOG-bestand :;" + LogNameFor(runAs)),
                  2);
        EXPECT_EQ(ReplaceAll(expected, "ZOVJAK bestand :;" + fixture, "ZOVJAK bestand :;" + runAs),
                  2);
    }
    HeadlessResult result = RunHeadless(ReadFixture("versie20/" + fixture), runAs);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.log, expected);
    EXPECT_EQ(LogInvariantProblems(result.log), "");
    // 20 lines read: the line read-out shows the number of the next line.
    EXPECT_EQ(result.output, "< GEREED >\n21\n0\n");
}

INSTANTIATE_TEST_SUITE_P(Files, Versie20GeldigTest,
                         ::testing::Values(GeldigCase{kB, "geldig_b.ZOV"},
                                           GeldigCase{kB, "geldig_b.INS"},
                                           GeldigCase{kA, "geldig_a.ZOV"},
                                           GeldigCase{kA, "geldig_a.INS"}),
                         [](const ::testing::TestParamInfo<GeldigCase>& info) {
                             std::string name = info.param.runAs;
                             name[name.find('.')] = '_';
                             return name;
                         });

// Phase 3 of the method-B file: line 11 made an axial displaced joint (BAJ A) on STR001, whose
// pipe is round (ACA "A"), 300 wide with no height, of material AG. The rules leave its
// quantifications to the BAJ A check, which judges them against the appendix-B classes of that
// pipe (0, 20, 30, 50, 70).
struct BajACase {
    const char* name;
    const char* zzi;
    const char* zzj;
    std::string finding;  // the one line of the BAJ A section, empty for none
};

class Versie20BajATest : public ::testing::TestWithParam<BajACase> {};

TEST_P(Versie20BajATest, WritesTheWholeLog) {
    const BajACase& c = GetParam();
    std::string input =
        Variant(kB, {Set(11, "ZZG", "A"), Set(11, "ZZI", c.zzi), Set(11, "ZZJ", c.zzj)});
    std::string expected = ReadFixture("versie20/geldig_b_ZOV.LOG");
    if (!c.finding.empty()) {
        // The count of phase 1 stays 0, so its "Geen fouten" line stays as well.
        EXPECT_EQ(ReplaceAll(expected,
                             "Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten bij het "
                             "toestandsaspect BAJ A - Verplaatste verbinding - Axiaal "
                             "waargenomen !",
                             c.finding),
                  1);
        EXPECT_EQ(ReplaceAll(expected, "Aantal fouten :;0", "Aantal fouten :;1"), 1);
    }
    HeadlessResult result = RunHeadless(input, "geldig_b.ZOV");
    EXPECT_EQ(result.log, expected);
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

INSTANTIATE_TEST_SUITE_P(
    Klassen, Versie20BajATest,
    ::testing::Values(BajACase{"Conform", "20", "30", ""},
                      BajACase{"NietConform", "20", "50",
                               "Kritieke fout;ZOVJAK-Verplicht;11;Van een verplaatste "
                               "verbinding, axiaal [BAJ A] is de kwantifiseringen '20' - '50' "
                               "niet conform de Bijlage B ingevuld !"}),
    [](const ::testing::TestParamInfo<BajACase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zovjak::test::v20
