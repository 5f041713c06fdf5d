// Whole LOGs of the check run for the paths that stop at line 1 and for line-level findings.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "support/e2e.h"

namespace zovjak::test {
namespace {

std::string Header(const std::string& version, const std::string& file) {
    return "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\n"
           "\n"
           "Datum :;12/17/26;Tijd :;10:11:12\n"
           "ZOVJAK versie :;" + version + "\n"
           "ZOVJAK bestand :;" + file + "\n"
           "LOG-bestand :;" + LogNameFor(file) + "\n";
}

std::string Trailer(const std::string& version, const std::string& file, int lines,
                    int errors) {
    return "\n\n\n" + Header(version, file) + "\n" +
           "Aantal regels :;" + std::to_string(lines) + "\n" +
           "Aantal fouten :;" + std::to_string(errors) + "\n\n";
}

const std::string kNotice =
    "\n"
    // fifty pairs "><"
    "><><><><><><><><><><><><><><><><><><><><><><><><><"
    "><><><><><><><><><><><><><><><><><><><><><><><><><\n"
    "Het door u geselecteerde inspectiebestand is conform de ZOVJAK versie 2.0 definitie "
    "opgebouwd.\n"
    "Het controle programma bevat echter uitsluitend de toetsingen op de afspraken en "
    "definities\n"
    "zoals deze in de standaard van het ZOVJAK versie 2.1 zijn vastgelegd.\n"
    "Dit betekent dat in het LOG-bestand meldingen kunnen voorkomen op notaties waarvan toen\n"
    "der tijd de betreffende toetsing(en) geheel niet of niet bij een ieder bekent waren.\n"
    "\n"
    "Dit LOG-bestand dient dan ook met de nodige aandacht en kennis beoordeeld te worden.\n"
    // fifty pairs "><"
    "><><><><><><><><><><><><><><><><><><><><><><><><><"
    "><><><><><><><><><><><><><><><><><><><><><><><><><\n"
    "\n";

struct StopCase {
    const char* fixture;
    std::string expected;
};

class StopAtLineOneTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopAtLineOneTest, WritesTheShortLog) {
    const StopCase& c = GetParam();
    HeadlessResult result = RunHeadless(ReadFixture(std::string("app/") + c.fixture), c.fixture);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.log, Crlf(c.expected));
    EXPECT_EQ(LogInvariantProblems(result.log), "");
    // The stopping paths leave the read-outs as they were: nothing was counted per line.
    EXPECT_EQ(result.output, "< GEREED >\n0\n0\n");
}

const std::string kNoAlge =
    "\n"
    "Kritieke fout;ZOVJAK-Verplicht;1;Op regel 1 komt NIET de algemene regel [*ALGE] voor !\n"
    "\n";

INSTANTIATE_TEST_SUITE_P(
    Paths, StopAtLineOneTest,
    ::testing::Values(
        StopCase{"empty.JAK", Header("?", "empty.JAK") + "\n" + kNoAlge +
                                  Trailer("?", "empty.JAK", 0, 1)},
        StopCase{"lowercase_alge.JAK", Header("?", "lowercase_alge.JAK") + "\n" + kNoAlge +
                                           Trailer("?", "lowercase_alge.JAK", 0, 1)},
        StopCase{"unknown_version.JAK",
                 "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\n"
                 "\n"
                 "Datum :;12/17/26;Tijd :;10:11:12\n"
                 "Kritieke fout;ZOVJAK-Verplicht;1;Er is een onbekend ZOVJAK versie "
                 "'zovjak2.1' vermeld !\n"
                 "ZOVJAK versie :;zovjak2.1\n"
                 "ZOVJAK bestand :;unknown_version.JAK\n"
                 "LOG-bestand :;unknown_version_JAK.LOG\n"
                 "\n" +
                     Trailer("zovjak2.1", "unknown_version.JAK", 0, 1)},
        StopCase{"alge_tag_only.JAK",
                 "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\n"
                 "\n"
                 "Datum :;12/17/26;Tijd :;10:11:12\n"
                 "Kritieke fout;ZOVJAK-Verplicht;1;Er is een onbekend ZOVJAK versie '' vermeld !\n"
                 "ZOVJAK versie :;\n"
                 "ZOVJAK bestand :;alge_tag_only.JAK\n"
                 "LOG-bestand :;alge_tag_only_JAK.LOG\n"
                 "\n" +
                     Trailer("", "alge_tag_only.JAK", 0, 1)},
        StopCase{"version20_named.JAK",
                 Header("ZOVJAK2.0", "version20_named.JAK") + "\n" + kNotice +
                     "\n"
                     "Kritieke fout;ZOVJAK-Verplicht;1;De bestandsextentie .JAK komt niet "
                     "overeen met de ZOVJAK versie (.ZOV of .INS) !\n"
                     "\n" +
                     Trailer("ZOVJAK2.0", "version20_named.JAK", 0, 1)},
        StopCase{"version21_named.ZOV",
                 Header("ZOVJAK2.1", "version21_named.ZOV") + "\n" +
                     "\n"
                     "Kritieke fout;ZOVJAK-Verplicht;1;De bestandsextentie .ZOV komt niet "
                     "overeen met de ZOVJAK versie (.JAK of .JKW) !\n"
                     "\n" +
                     Trailer("ZOVJAK2.1", "version21_named.ZOV", 0, 1)}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

// One finding of each kind the line loop writes itself, in line order, with the findings of
// the rule walk (2.1 table) after each line's own. The same file with bare LF line ends and no
// line end after its last line gives the same LOG.
TEST(LineFindingsTest, WritesEachLineLevelFinding) {
    const std::string k = "Kritieke fout;ZOVJAK-Verplicht;";
    const std::string f = "Fout;ZOVJAK-Verplicht;";
    auto code = [&](int line, const std::string& aspect) {
        return k + std::to_string(line) + ";De code ' ' Van het toestandsaspect " + aspect +
               " komt niet in de codelijst voor !\n";
    };
    // A "*PUT" line with its code fields blank (the CBD message has a double blank).
    auto put = [&](int line) {
        return code(line, " CBC-Vertikaal referentiepunt") + code(line, " CCM-Reiniging") + k +
               std::to_string(line) +
               ";De code ' ' Van het toestandsaspect  CBD-Omtreksreferentiepunt komt niet in de "
               "codelijst voor  !\n";
    };
    // The separator rules of "*PUT" on a line of four characters: every separator is missing.
    std::string separators;
    for (int position : {5,   36,  56,  87,  90,  121, 152, 183, 186, 217, 219, 221, 232,
                         238, 240, 242, 244, 260, 276, 278, 283, 288, 291, 296, 298, 329,
                         331, 341, 343, 346, 351, 356, 358, 360, 362, 367, 369, 371, 492}) {
        separators += k + "9;Het scheidingsteken '|' staat niet op positie " +
                      std::to_string(position) + "  !\n";
    }
    for (const char* fixture : {"line_findings.JAK", "line_findings_lf.JAK"}) {
        SCOPED_TRACE(fixture);
        HeadlessResult result =
            RunHeadless(ReadFixture(std::string("app/") + fixture), "line_findings.JAK");
        std::string expected =
            Header("ZOVJAK2.1", "line_findings.JAK") + "\n" +
            "Type fout;Criteria van;Regel;Omschrijving\n"
            "\n"
            "CONTROLE VALIDATIES\n"
            "\n" +
            k + "2;De regellengte van 497 posities is niet correct, deze dient 498 posities te zijn !\n" +
            put(2) +
            k + "3;Er is een onbekend regeltype '' geconstateerd !\n" +
            k + "4;Gebruik van het pipeline teken '|' op positie 36,is niet toegestaan !\n" +
            k + "4;Er is een onbekend regeltype '*PUT ' geconstateerd !\n" +
            put(5) +
            k + "6;Er is een onbekend regeltype '*MPUT' geconstateerd !\n" +
            k + "7;Gebruik van het pipeline teken '|' op positie 10,is niet toegestaan !\n" +
            f + "7;Het toestandsaspect AAD-Knooppuntreferentie 1 is niet ingevuld  !\n" +
            f + "7;Het toestandsaspect AAF-Knooppuntreferentie 2 is niet ingevuld  !\n" +
            f + "7;Het toestandsaspect AAJ-Straatnaam is niet ingevuld  !\n" +
            code(7, " ABC-Axiaal referentiepunt") +
            code(7, " ACM-Reiniging") +
            f + "7;Het toestandsaspect ACB-Vorm is door '' niet numeriek  !\n" +
            "Fout;ZOVJAK-Soms Verplicht;7;Het toestandsaspect ABQ-Verwachte inspectielengte, met "
            "format '####.##', is door '' niet ingevuld terwijl bij ABE een 'A' of een 'B', is "
            "ingevuld  !\n"
            "Fout;ZOVJAK-Soms Verplicht;7;Het toestandsaspect ACC-Breedte is niet ingevuld "
            "terwijl bij Het toestandsaspect ACA-Vorm ongelijk aan 'A' (rond) is ingevuld  !\n" +
            k + "8;De regellengte van 400 posities is niet correct, deze dient 399 posities te zijn !\n" +
            code(8, "ZZB-Referentie") +
            k + "9;De regellengte van 4 posities is niet correct, deze dient 498 posities te zijn !\n" +
            separators +
            f + "9;Het toestandsaspect CAA-Knooppuntreferentie is niet ingevuld  !\n" +
            put(9) +
            "\n\n\n"
            "CONTROLE RELATIES\n"
            "\n" +
            // The pipe "R1 |" (the stray "|" is part of its reference) is named by no
            // observation and the observation "R1" names no pipe; manhole P1 stands twice and
            // is named by nothing, while the empty manhole reference of line 9 matches the
            // empty node references of the pipe.
            k + "7;Er is een *RIOO [-] gevonden die bij geen enkele *WAAR voorkomt !\n" +
            k + "8;Er is een *WAAR gevonden die bij geen enkele *RIOO of *PUT voorkomt !\n" +
            k + "2;Er is een *PUT gevonden die bij geen enkele *RIOO of *WAAR voorkomt !\n" +
            k + "2;Er komt een *PUT voor die 2 maal voorkomt !\n" +
            "\n" +
            Trailer("ZOVJAK2.1", "line_findings.JAK", 10, 70);
        EXPECT_EQ(result.log, Crlf(expected));
        EXPECT_EQ(LogInvariantProblems(result.log), "");
        EXPECT_EQ(result.output, "< GEREED >\n11\n70\n");
    }
}

// A file-size limit on the LOG (a user's `ulimit -f`) does not end the driver: the write past
// it fails, the run stops with the reason in Dutch, and the LOG holds the first lines of the
// LOG written without the limit, up to a line end.
TEST(FileSizeLimitTest, StopsTheRunWithAMessageAndWholeLines) {
    const std::string input = ReadFixture("app/line_findings.JAK");
    constexpr rlim_t kLimit = 4096;
    const HeadlessResult whole = RunHeadless(input, "line_findings.JAK");
    ASSERT_GT(whole.log.size(), kLimit);
    const HeadlessResult cut = RunHeadless(input, "line_findings.JAK", "", kLimit);
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_EQ(cut.output,
              "Het LOG-bestand 'line_findings_JAK.LOG' kan niet worden geschreven (het bestand is "
              "te groot).\n< AFGEBROKEN >\n11\n70\n");
    EXPECT_TRUE(cut.log.ends_with("\r\n"));
    EXPECT_TRUE(whole.log.starts_with(cut.log));
}

}  // namespace
}  // namespace zovjak::test
