// Single-fault variants of the valid version 2.1 files, rows 1 to 501 of the rule table: one
// field (rarely two) of one line changed, and the exact lines the findings section must then
// hold. Each expected line is the failing rule's error type, clBron, line number and message
// with "<VALUE>" replaced by the tested value.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/versie21_e2e.h"

namespace zovjak::test {
namespace {

// Each VariantCase of the Alge, Put, Rioo, Meet and Waar tables runs through this body once, under
// the name CaseName gives it. The whole findings section is compared as a vector, so an extra
// line, a missing line or the same lines in another order all fail. For example, AaiLetter passes
// only if the range-test line of AAI stands before its numeric-test line. A case is a pass for one
// walk of the rule table, and not just for the presence of one message.
TEST_P(Versie21VariantTest, WritesExactlyItsFindings) {
    // GetParam hands back the case of this instantiation by const reference. Its findings are
    // therefore copied below before they are extended, not changed in place.
    const VariantCase& c = GetParam();
    // Variant rereads the valid fixture and rewrites only the fields of line c.line, which is
    // 1-based and taken with lines.at, so a line number past the end of the fixture throws. It
    // applies the changes in their listed order, each on the result of the one before, and closes
    // every line with CR LF. The run is given the fixture's own name, so apart from the changed
    // fields it sees the same input as the matching valid-file test.
    HeadlessResult result = RunHeadless(Variant(c.fixture, c.line, c.changes), c.fixture);
    // Findings in the LOG still leave the run with exit code 0; every case expects it, faulty or
    // not. The run's output is streamed into the failure message, so a nonzero code shows what the
    // run printed.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // A local copy, because the case itself is const and the no-findings case adds a line to the
    // expected vector.
    std::vector<std::string> expected = c.findings;
    // An empty findings list stands for a run whose phase 1 counts nothing, and the LOG then
    // writes the single kGeenFouten line instead of no lines. So AbbVersion10, whose findings are
    // {}, expects exactly {kGeenFouten}. A case can never expect a section that is truly empty.
    if (expected.empty()) expected.push_back(kGeenFouten);
    // ValidatiesSection cuts the lines from after the CONTROLE VALIDATIES header up to the empty
    // lines before CONTROLE RELATIES, each without its CR LF. If either marker is missing or they
    // stand in the wrong order, it returns the single line "<no CONTROLE VALIDATIES section>".
    // That line matches no expected vector, so a LOG without the section fails here with the
    // marker in plain view rather than passing on an empty vector.
    EXPECT_EQ(ValidatiesSection(result.log), expected);
    // The rest of the LOG is checked by LogInvariantProblems, which reports what it finds as a
    // string. Only the empty string passes, so a variant must keep the LOG's other parts in order
    // as well as write the right findings.
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

// The case tables keep one case per entry, its changes on the first line.
// clang-format off
// Line 1 of valid_b.JAK and valid_a.JAK.
INSTANTIATE_TEST_SUITE_P(
    Alge, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"AbeD", "valid_a.JAK", 1, {{"ABE", "D"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;1;De code 'D' Van het toestandsaspect  "
                     "ABE-Methode van inspectie komt niet in de codelijst voor !"}},
        VariantCase{"AbpEmpty", "valid_b.JAK", 1, {{"ABP", ""}},
                    {"Fout;ZOVJAK-Verplicht;1;Het toestandsaspect ABP-Het doel van de "
                     "inspectie is niet ingevuld !"}},
        VariantCase{"AbpNotListed", "valid_b.JAK", 1, {{"ABP", "Q"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;1;De code 'Q' Van het toestandsaspect  "
                     "ABP-Het doel van de inspectie komt niet in de codelijst voor !"}},
        VariantCase{"AbbOther", "valid_b.JAK", 1, {{"ABB", "ZOVJAK3.0"}},
                    {"Fout;ZOVJAK-Soms Verplicht;1;Het toestandsaspect ABB-Het oorspronkelijke "
                     "coderingssysteem is door 'ZOVJAK3.0' niet correct ingevuld  !"}},
        // The value reaches the LOG byte for byte, a ";" and a byte above 127 included.
        VariantCase{"AbbBytesAsRead", "valid_b.JAK", 1, {{"ABB", "Caf\xe9;2.0"}},
                    {"Fout;ZOVJAK-Soms Verplicht;1;Het toestandsaspect ABB-Het oorspronkelijke "
                     "coderingssysteem is door 'Caf\xe9;2.0' niet correct ingevuld  !"}},
        VariantCase{"AbbVersion10", "valid_b.JAK", 1, {{"ABB", "ZOVJAK1.0"}}, {}},
        VariantCase{"AbbEmpty", "valid_b.JAK", 1, {{"ABB", ""}}, {}},
        VariantCase{"AbhEmpty", "valid_b.JAK", 1, {{"ABH", ""}},
                    {"Fout;ZOVJAK-Verplicht;1;Het toestandsaspect ABH-De naam van de inspecteur "
                     "is niet ingevuld  !"}},
        VariantCase{"Separator100", "valid_b.JAK", 1, {{"SCH100", "x"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;1;Het scheidingsteken '|' staat niet op "
                     "positie 100  !"}}),
    CaseName);

// Lines 2 (a manhole with every field) and 3 (one with the mandatory fields only) of
// valid_b.JAK.
INSTANTIATE_TEST_SUITE_P(
    Put, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"CaaEmpty", "valid_b.JAK", 3, {{"CAA", ""}},
                    {"Fout;ZOVJAK-Verplicht;3;Het toestandsaspect CAA-Knooppuntreferentie is "
                     "niet ingevuld  !"}},
        VariantCase{"CabThreeDecimals", "valid_b.JAK", 2, {{"CAB", "15500.001/46300.00"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CAB-Knooppuntcoordinaten, "
                     "met format '######.##/######.##', is door '15500.001/46300.00' niet "
                     "correct ingevuld  !"}},
        VariantCase{"CalNotListed", "valid_b.JAK", 2, {{"CAL", "Y"}},
                    {"Kritieke fout;ZOVJAK-Informatief;2;De code 'Y' Van het toestandsaspect  "
                     "CAL-Soort locatie komt niet in de codelijst voor !"}},
        VariantCase{"CbcEmpty", "valid_b.JAK", 3, {{"CBC", ""}},
                    {"Kritieke fout;ZOVJAK-Verplicht;3;De code ' ' Van het toestandsaspect  "
                     "CBC-Vertikaal referentiepunt komt niet in de codelijst voor !"}},
        VariantCase{"CbcNewCodeWithoutRemark", "valid_b.JAK", 2, {{"CBC", "Z"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;2;Er wordt voor veld CBC een nieuwe code "
                     "opgegeven, deze wordt echter niet in het Opmerkingenveld gemeld !"}},
        VariantCase{"CbcNewCodeWithRemark",
                    "valid_b.JAK",
                    2,
                    {{"CBC", "Z"}, {"CDE", "CBC: referentiepunt op de rand"}},
                    {}},
        // A new photo-storage code: without its remark the code test fails and the walk goes
        // on at the package rule; with it the code passes its "A" and "Z" rules.
        VariantCase{"CblNewCodeWithoutRemark", "valid_b.JAK", 2, {{"CBL", "Z"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;2;Er wordt voor veld CBL een nieuwe code "
                     "opgegeven, deze wordt echter niet in het Opmerkingenveld gemeld !"}},
        VariantCase{"CblNewCodeWithRemark", "valid_b.JAK", 2, {{"CBL", "Z"}, {"CDE", "CBL: eigen archief"}},
                    {}},
        VariantCase{"CbkEmpty", "valid_b.JAK", 2, {{"CBK", ""}},
                    {"Fout;ZOVJAK-Soms Verplicht;2;Het toestandsaspect CBM-Plaatsbepaling "
                     "videobeelden is ingevuld terwijl CBK-Opslag videobeelden niet is "
                     "ingevuld  !",
                     "Fout;ZOVJAK-Soms Verplicht;2;Het toestandsaspect CBO-Videopakketreferentie "
                     "is ingevuld terwijl CBK-Opslag videobeelden niet is ingevuld  !"}},
        VariantCase{"CbnEmpty", "valid_b.JAK", 2, {{"CBN", ""}},
                    {"Fout;ZOVJAK-Soms Verplicht;2;Het toestandsaspect CBN-Fotopakketreferentie "
                     "niet is ingevuld terwijl bij CBL-Opslag fotoafbeeldingen een 'A' of 'Z', "
                     "is ingevuld  !"}},
        VariantCase{"CbfNoSuchDay", "valid_b.JAK", 2, {{"CBF", "2026-02-30"}},
                    {"Fout;ZOVJAK-Verplicht;2;Het toestandsaspect CBF-Inspectiedatum, met format "
                     "'YYYY-MM-DD', is door '2026-02-30' niet correct ingevuld  !"}},
        VariantCase{"CbgOneDigitHour", "valid_b.JAK", 2, {{"CBG", "9:30"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CBG-Inspectietijd, met "
                     "format 'HH:MM', is door '9:30' niet correct ingevuld  !"}},
        VariantCase{"CcbNotNumeric", "valid_b.JAK", 2, {{"CCB", "8,5"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CCB-Lengte van de toegang, "
                     "met format '####', is door '8,5' niet numeriek  !"}},
        VariantCase{"CcqDecimal", "valid_b.JAK", 2, {{"CCQ", "12.5"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CCQ-Lengte deksel, met "
                     "format '####', is door '12.5' niet correct ingevuld  !"}},
        VariantCase{"CcdNotListed", "valid_b.JAK", 2, {{"CCD", "XX"}},
                    {"Kritieke fout;ZOVJAK-Informatief;2;De code 'XX' Van het toestandsaspect  "
                     "CCD-Materiaal komt niet in de codelijst voor !"}},
        // Years pass up to the year of the run (2026 in the tests).
        VariantCase{"CcnYearOfTheRun", "valid_b.JAK", 2, {{"CCN", "2026"}}, {}},
        VariantCase{"CcnYearAfterTheRun", "valid_b.JAK", 2, {{"CCN", "2027"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CCN-Jaar van "
                     "ingebruikneming, met format 'YYYY' of 'YYYY-YYYY', is door '2027' niet "
                     "correct ingevuld  !"}},
        VariantCase{"CcnBefore1800", "valid_b.JAK", 2, {{"CCN", "1799"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CCN-Jaar van "
                     "ingebruikneming, met format 'YYYY' of 'YYYY-YYYY', is door '1799' niet "
                     "correct ingevuld  !"}},
        VariantCase{"CdbLetterInRange", "valid_b.JAK", 2, {{"CDB", "B"}}, {}},
        VariantCase{"CdbNotNumeric", "valid_b.JAK", 2, {{"CDB", "X"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CDB-Temperatuur is door 'X' "
                     "niet numeriek  !"}},
        VariantCase{"CbdEmpty", "valid_b.JAK", 3, {{"CBD", ""}},
                    {"Kritieke fout;ZOVJAK-Verplicht;3;De code ' ' Van het toestandsaspect  "
                     "CBD-Omtreksreferentiepunt komt niet in de codelijst voor  !"}},
        VariantCase{"CcuFourDigits", "valid_b.JAK", 2, {{"CCU", "1234.5"}},
                    {"Fout;ZOVJAK-Informatief;2;Het toestandsaspect CCU-Peil deksel absoluut, "
                     "met format '###.##', is door '1234.5' niet correct ingevuld  !"}},
        VariantCase{"Separator276", "valid_b.JAK", 3, {{"SCH276", "x"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;3;Het scheidingsteken '|' staat niet op "
                     "positie 276  !"}}),
    CaseName);

// Lines 5 (a pipe with every field) and 6 (one with the mandatory fields) of valid_b.JAK, and
// line 4 of valid_a.JAK (method of inspection "A", a pipe that is not round).
INSTANTIATE_TEST_SUITE_P(
    Rioo, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"AaaEmpty", "valid_b.JAK", 6, {{"AAA", ""}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect AAA-Strengreferentie is niet "
                     "ingevuld  !"}},
        VariantCase{"AabFilled", "valid_b.JAK", 6, {{"AAB", "PUT-002"}},
                    {"Fout;ZOVJAK-Informatief;6;Het toestandsaspect AAB-Beginknooppunt "
                     "referentie is ten onrechte ingevuld  !"}},
        VariantCase{"AacFilled", "valid_b.JAK", 6, {{"AAC", "155000.00/463000.00"}},
                    {"Fout;ZOVJAK-Informatief;6;Het toestandsaspect AAC-Beginknooppunt "
                     "coordinaat is ten onrechte ingevuld  !"}},
        VariantCase{"AadEmpty", "valid_b.JAK", 6, {{"AAD", ""}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect AAD-Knooppuntreferentie 1 is "
                     "niet ingevuld  !"}},
        VariantCase{"AahNotNumeric", "valid_b.JAK", 5, {{"AAH", "1,5"}},
                    {"Fout;ZOVJAK-Soms Verplicht;5;Het toestandsaspect AAH-Axiale plaats begin "
                     "lateraal, met format '###.##', is door '1,5' niet numeriek  !"}},
        VariantCase{"AaiOutOfRange", "valid_b.JAK", 5, {{"AAI", "13"}},
                    {"Fout;ZOVJAK-Soms Verplicht;5;Het toestandsaspect AAI-Plaats op omtrek van "
                     "begin lateraal, met format '##' en een waarde >= 1 en <= 12, is door '13' "
                     "niet correct ingevuld  !"}},
        // The range test and the second numeric test of AAI both fail on a letter.
        VariantCase{"AaiLetter", "valid_b.JAK", 5, {{"AAI", "x"}},
                    {"Fout;ZOVJAK-Soms Verplicht;5;Het toestandsaspect AAI-Plaats op omtrek van "
                     "begin lateraal, met format '##' en een waarde >= 1 en <= 12, is door 'x' "
                     "niet correct ingevuld  !",
                     "Fout;ZOVJAK-Informatief;5;Het toestandsaspect AAI-Plaats op de omtrek van "
                     "het begin lateraal is door 'x' niet numeriek  !"}},
        VariantCase{"AajEmpty", "valid_b.JAK", 6, {{"AAJ", ""}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect AAJ-Straatnaam is niet "
                     "ingevuld  !"}},
        VariantCase{"AcdNotListed", "valid_b.JAK", 6, {{"ACD", "XX"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;6;De code 'XX' Van het toestandsaspect  "
                     "ACD-Materiaal komt niet in de codelijst voor !"}},
        VariantCase{"AdbNotNumeric", "valid_b.JAK", 5, {{"ADB", "1,5"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ADB-Temperatuur is door "
                     "'1,5' niet niet numeriek  !"}},
        VariantCase{"AbfDayFirst", "valid_b.JAK", 5, {{"ABF", "02-03-2026"}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect ABF-Inspectiedatum, met format "
                     "'YYYY-MM-DD', is door '02-03-2026', is niet correct ingevuld  !"}},
        VariantCase{"AbgOneDigitHour", "valid_b.JAK", 5, {{"ABG", "7:05"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ABG-Inspectietijd, met "
                     "format 'HH:MM', is door '7:05' niet correct ingevuld  !"}},
        VariantCase{"AbqEmptyMethodB", "valid_b.JAK", 6, {{"ABQ", ""}},
                    {"Fout;ZOVJAK-Soms Verplicht;6;Het toestandsaspect ABQ-Verwachte "
                     "inspectielengte, met format '####.##', is door '' niet ingevuld terwijl "
                     "bij ABE een 'A' of een 'B', is ingevuld  !"}},
        VariantCase{"AbqEmptyMethodA", "valid_a.JAK", 4, {{"ABQ", ""}},
                    {"Fout;ZOVJAK-Soms Verplicht;4;Het toestandsaspect ABQ-Verwachte "
                     "inspectielengte, met format '####.##', is door '' niet ingevuld terwijl "
                     "bij ABE een 'A' of een 'B', is ingevuld  !"}},
        // Method "C" asks nothing of ABQ.
        VariantCase{"AbqIgnoredMethodC", "valid.JKW", 4, {{"ABQ", "12,5"}}, {}},
        VariantCase{"AbqNotNumeric", "valid_b.JAK", 6, {{"ABQ", "12,5"}},
                    {"Fout;ZOVJAK-Soms Verplicht;6;Het toestandsaspect ABQ-Verwachte "
                     "inspectielengte, met format '####.##', is door '12,5' niet numeriek  !"}},
        VariantCase{"AcbEmpty", "valid_b.JAK", 6, {{"ACB", ""}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect ACB-Vorm is door '' niet "
                     "numeriek  !"}},
        VariantCase{"AcnYearAfterTheRun", "valid_b.JAK", 5, {{"ACN", "2030"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ACN-Jaar van "
                     "ingebruikneming, met format 'YYYY' of 'YYYY-YYYY', is door '2030' niet "
                     "correct ingevuld  !"}},
        VariantCase{"AcnSpanEndingAfterTheRun", "valid_b.JAK", 5, {{"ACN", "1975-2027"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ACN-Jaar van "
                     "ingebruikneming, met format 'YYYY' of 'YYYY-YYYY', is door '1975-2027' "
                     "niet correct ingevuld  !"}},
        VariantCase{"AcaNotRoundWithoutAcc", "valid_b.JAK", 6, {{"ACA", "B"}},
                    {"Fout;ZOVJAK-Soms Verplicht;6;Het toestandsaspect ACC-Breedte is niet "
                     "ingevuld terwijl bij Het toestandsaspect ACA-Vorm ongelijk aan 'A' (rond) "
                     "is ingevuld  !"}},
        VariantCase{"AccNotNumeric", "valid_a.JAK", 4, {{"ACC", "4,5"}},
                    {"Fout;ZOVJAK-Soms Verplicht;4;Het toestandsaspect ACC-Breedte is door '4,5' "
                     "niet numeriek  !"}},
        VariantCase{"AcgNotNumeric", "valid_b.JAK", 5, {{"ACG", "1,5"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ACG-Lengte van het buisdeel, "
                     "met format '##.##', is door '1,5' niet numeriek  !"}},
        VariantCase{"AcsFourDigits", "valid_b.JAK", 5, {{"ACS", "1234.5"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ACS-Diepte bij eindknooppunt "
                     "t.o.v. NAP, met format '###.##', is door '1234.5' niet correct ingevuld  "
                     "!"}},
        VariantCase{"AblNotListed", "valid_b.JAK", 5, {{"ABL", "Q"}},
                    {"Kritieke fout;ZOVJAK-Soms Verplicht;5;De code 'Q' Van het toestandsaspect  "
                     "ABL-Opslag fotoafbeeldingen komt niet in de codelijst voor !",
                     "Fout;ZOVJAK-Soms Verplicht;5;Het toestandsaspect ABN-Fotopakketreferentie "
                     "is niet ingevuld terwijl bij ABL-Opslag fotoafbeeldingen een 'A' of 'Z', "
                     "is ingevuld  !"}},
        VariantCase{"AbmEmpty", "valid_b.JAK", 5, {{"ABM", ""}},
                    {"Fout;ZOVJAK-Soms Verplicht;5;Het toestandsaspect ABM-Plaatsbepaling "
                     "videobeelden is niet ingevuld terwijl ABK-Opslag videobeelden wel is "
                     "ingevuld  !"}},
        // A node coordinate on the pipe line: the related check finds the manhole on an
        // earlier line and writes its own line, by node and by the manhole's coordinates.
        VariantCase{"AaeManholeWithCoordinates", "valid_b.JAK", 5, {{"AAE", "155000.00/463000.00"}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect AAE-Knooppunt coordinaat "
                     "knooppunt 1 is ten onrechte ingevuld, bij *PUT toestandsaspect CAB is al "
                     "iets ingevuld !"}},
        VariantCase{"AaeManholeWithoutCoordinates", "valid_b.JAK", 6, {{"AAE", "155050.00/463050.00"}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect AAE-Knooppunt coordinaat "
                     "knooppunt 1 is ten onrechte ingevuld, dit dient bij *PUT toestandsaspect "
                     "CAB te staan !"}},
        VariantCase{"AagManholeWithCoordinates", "valid_b.JAK", 6, {{"AAG", "155120.50/463080.25"}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect AAG-Knooppunt coordinaat "
                     "knooppunt 2 is ten onrechte ingevuld, bij *PUT toestandsaspect CAB is al "
                     "iets ingevuld !"}},
        VariantCase{"AagManholeWithoutCoordinates", "valid_b.JAK", 5, {{"AAG", "155050.00/463050.00"}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect AAG-Knooppunt coordinaat "
                     "knooppunt 2 is ten onrechte ingevuld, dit dient bij *PUT, toestandsaspect "
                     "CAB te staan !"}},
        // The related check never holds, so the format of the coordinates is not tested.
        VariantCase{"AaeNoCoordinates", "valid_b.JAK", 5, {{"AAE", "abc"}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect AAE-Knooppunt coordinaat "
                     "knooppunt 1 is ten onrechte ingevuld, bij *PUT toestandsaspect CAB is al "
                     "iets ingevuld !"}},
        VariantCase{"Separator396", "valid_b.JAK", 5, {{"SCH396", "x"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;5;Het scheidingsteken '|' staat niet op "
                     "positie 396  !"}}),
    CaseName);

// Lines 5 and 6 ("*MPUT") and 7 ("*MRIO") of valid.JKW, walked as "*MEET".
INSTANTIATE_TEST_SUITE_P(
    Meet, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"ZyaEmpty", "valid.JKW", 5, {{"ZYA", ""}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect ZYA-Afstand is niet ingevuld  "
                     "!"}},
        VariantCase{"ZyaSixDigits", "valid.JKW", 7, {{"ZYA", "123456.5"}},
                    {"Fout;ZOVJAK-Verplicht;7;Het toestandsaspect ZYA-Afstand, met format "
                     "'#####.##', is door '123456.5' niet correct ingevuld  !"}},
        VariantCase{"ZybNotListed", "valid.JKW", 5, {{"ZYB", "K"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;5;De code 'K' Van het toestandsaspect "
                     "ZYB-Referentie komt niet in de codelijst voor !"}},
        VariantCase{"ZyeEmpty", "valid.JKW", 5, {{"ZYE", ""}},
                    {"Fout;ZOVJAK-Verplicht;5;Het toestandsaspect ZYE-ID is niet ingevuld !"}},
        VariantCase{"ZykThirteen", "valid.JKW", 7, {{"ZYK", "13"}},
                    {"Fout;ZOVJAK-Informatief;7;De klokwaarde is door '13-9 ' niet correct "
                     "ingevuld !"}},
        VariantCase{"ZymDecimal", "valid.JKW", 7, {{"ZYM", "1.5"}},
                    {"Fout;ZOVJAK-Informatief;7;Het toestandsaspect ZYM-Hoogte, met format "
                     "'#####', is door '1.5' niet correct ingevuld  !"}},
        VariantCase{"ZyoNotNumeric", "valid.JKW", 7, {{"ZYO", "abc"}},
                    {"Fout;ZOVJAK-Informatief;7;Het toestandsaspect ZYO-Radiale afstand, met "
                     "format '#####', is door 'abc' niet numeriek  !"}},
        VariantCase{"ZypNoLeapDay", "valid.JKW", 5, {{"ZYP", "2026-02-29"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ZYP-Datum, met format "
                     "'YYYY-MM-DD', is door '2026-02-29' niet correct ingevuld  !"}},
        VariantCase{"ZyqHour25", "valid.JKW", 5, {{"ZYQ", "25:00:00:00"}},
                    {"Fout;ZOVJAK-Informatief;5;Het toestandsaspect ZYQ-Tijd, met format "
                     "HH:MM:SS:SS', is door '25:00:00:00' niet correct ingevuld  !"}},
        VariantCase{"ZyrEmpty", "valid.JKW", 5, {{"ZYR", ""}},
                    {"Kritieke fout;ZOVJAK-Verplicht;5;De code ' ' Van het toestandsaspect "
                     "ZYR-Type meting komt niet in de codelijst voor !"}},
        VariantCase{"ZysNotListed", "valid.JKW", 6, {{"ZYS", "M"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;6;De code 'M' Van het toestandsaspect ZYS "
                     "komt niet in de codelijst voor !"}},
        VariantCase{"ZytEmpty", "valid.JKW", 6, {{"ZYT", ""}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect ZYT-Meetwaarde is niet "
                     "ingevuld  !"}},
        VariantCase{"ZytFourDecimals", "valid.JKW", 6, {{"ZYT", "1.2345"}},
                    {"Fout;ZOVJAK-Verplicht;6;Het toestandsaspect ZYT-Meetwaarde, met format "
                     "'######.###', is door '1.2345' niet correct ingevuld  !"}},
        VariantCase{"ZyuDecimal", "valid.JKW", 7, {{"ZYU", "1.5"}},
                    {"Fout;ZOVJAK-Informatief;7;Het toestandsaspect ZYU-Macht van de "
                     "vermenigvuldigingsfactor, met format '###', is door '1.5' niet correct "
                     "ingevuld  !"}},
        VariantCase{"Separator101", "valid.JKW", 7, {{"SCH101", "x"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;7;Het scheidingsteken '|' staat niet op "
                     "positie 101  !"}}),
    CaseName);

// Observation lines of valid_b.JAK (method of inspection "B"): 7 AEC, 8 AED, 9 AEG, 10 BAB,
// 11 BAF with a new code "Z", 12 BAJ A, 13 BAK, 14 BAA.
INSTANTIATE_TEST_SUITE_P(
    Waar, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"ZzaNotNumeric", "valid_b.JAK", 14, {{"ZZA", "1,5"}},
                    {"Fout;ZOVJAK-Verplicht;14;Het toestandsaspect ZZA-Afstand, met format "
                     "'###.##', is door '1,5' niet numeriek  !"}},
        VariantCase{"ZzaFourDigits", "valid_b.JAK", 14, {{"ZZA", "1234.5"}},
                    {"Fout;ZOVJAK-Verplicht;14;Het toestandsaspect ZZA-Afstand, met format "
                     "'###.##', is door '1234.5' niet correct ingevuld  !"}},
        VariantCase{"ZzbEmpty", "valid_b.JAK", 14, {{"ZZB", ""}},
                    {"Kritieke fout;ZOVJAK-Verplicht;14;De code ' ' Van het toestandsaspect "
                     "ZZB-Referentie komt niet in de codelijst voor !"}},
        VariantCase{"ZzmNotListed", "valid_b.JAK", 14, {{"ZZM", "B"}},
                    {"Kritieke fout;ZOVJAK-Informatief;14;De code 'B' Van het toestandsaspect "
                     "ZZM-Verbinding komt niet in de codelijst voor !"}},
        VariantCase{"ZzfEmpty", "valid_b.JAK", 14, {{"ZZF", ""}},
                    {"Kritieke fout;NEN3399-Verplicht;14;De hoofdcode Van het toestandsaspect "
                     "ZZF is niet gevuld  !"}},
        VariantCase{"ZzfUnknown", "valid_b.JAK", 14, {{"ZZF", "XYZ"}},
                    {"Kritieke fout;EN13508-Verplicht;14;Er is een onbekend toestandsaspect "
                     "':XYZ:' geconstateerd !"}},
        VariantCase{"AeaWithoutPackage", "valid_b.JAK", 9, {{"ZZF", "AEA"}},
                    {"Fout;EN13508;9;Het toestandsaspect AEA-Videopakketreferentie is niet "
                     "ingevuld  !"}},
        VariantCase{"AebWithoutPackage", "valid_b.JAK", 9, {{"ZZF", "AEB"}},
                    {"Fout;EN13508;9;Het toestandsaspect AEB-Fotopakketreferentie is niet "
                     "ingevuld  !"}},
        VariantCase{"AecQuantificationNotNumeric", "valid_b.JAK", 7, {{"ZZI", "abc"}},
                    {"Fout;EN13508;7;Van het toestandsaspect AEC-Vorm is is de kwantificering 1 "
                     "door 'abc' niet numeriek  !"}},
        VariantCase{"AecCharacterisationOutOfRange", "valid_b.JAK", 7, {{"ZZG", "Y"}},
                    {"Fout;EN13508;7;Van het toestandsaspect AEC-Vorm is de karakterisering 1 "
                     "door 'Y' niet correct ingevuld  !"}},
        VariantCase{"AedNotListed", "valid_b.JAK", 8, {{"ZZG", "XX"}},
                    {"Kritieke fout;EN13508;8;De code 'XX' Van het toestandsaspect "
                     "AED-Materiaal komt niet in de codelijst voor !"}},
        // ZZG fails the list of AEE; the blank ZZH then passes the list of AED.
        VariantCase{"AeeMaterialCode", "valid_b.JAK", 8, {{"ZZF", "AEE"}},
                    {"Fout;EN13508;8;Van het toestandsaspect AEE-Lining is de karakterisering 1 "
                     "door 'AG' niet correct ingevuld  !"}},
        VariantCase{"AegOutOfRange", "valid_b.JAK", 9, {{"ZZG", "D"}},
                    {"Fout;EN13508;9;Van het toestandsaspect AEG-Neerslag is de karakterisering 1 "
                     "door 'D' niet correct ingevuld  !"}},
        VariantCase{"BabCharacterisation1", "valid_b.JAK", 10, {{"ZZG", "D"}},
                    {"Fout;NEN3399-Verplicht;10;Van het toestandsaspect BAB-Scheur is de "
                     "karakterisering 1 door 'D' niet correct ingevuld  !"}},
        VariantCase{"BabQuantificationNotNumeric", "valid_b.JAK", 10, {{"ZZI", "x"}},
                    {"Fout;NEN3399-Informatief;10;Van het toestandsaspect BAB-Scheur is de "
                     "kwantificering 1 - Breedte van de scheur door 'x' niet numeriek  !"}},
        VariantCase{"BabClockThirteen", "valid_b.JAK", 10, {{"ZZK", "13"}},
                    {"Fout;NEN3399-Verplicht;10;Van het toestandsaspect BAB-Scheur is de "
                     "klokwaarde door '13-  ' niet correct ingevuld  !"}},
        // Under method "B" the clock rule of BAB demands a first position.
        VariantCase{"BabClockEmpty", "valid_b.JAK", 10, {{"ZZK", ""}},
                    {"Fout;NEN3399-Verplicht;10;Van het toestandsaspect BAB-Scheur is de "
                     "klokwaarde door '  -  ' niet correct ingevuld  !"}},
        VariantCase{"BafNewCodeWithoutRemark", "valid_b.JAK", 11, {{"ZZP", ""}},
                    {"Kritieke fout;ZOVJAK-Verplicht;11;Er wordt voor veld BAF een nieuwe code "
                     "opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !"}},
        VariantCase{"BafCharacterisation1", "valid_b.JAK", 11, {{"ZZG", "K"}},
                    {"Fout;NEN3399-Verplicht;11;Van het toestandsaspect BAF-Oppervlakte schade is "
                     "de karakterisering 1 door 'K' niet correct ingevuld  !"}},
        VariantCase{"BajCharacterisation3", "valid_b.JAK", 12, {{"ZZR", "C"}},
                    {"Fout;ZOVJAK-Informatief;12;Van het toestandsaspect BAJ-Verplaatste "
                     "verbinding is de karakterisering 3 door 'C' niet correct ingevuld  !"}},
        VariantCase{"BakCharacterisation2", "valid_b.JAK", 13, {{"ZZH", "E"}},
                    {"Fout;NEN3399-Verplicht;13;Van het toestandsaspect BAK-Defectieve lining is "
                     "de karakterisering 2 door 'E' niet correct ingevuld  !"}},
        VariantCase{"BakQuantificationOutOfRange", "valid_b.JAK", 13, {{"ZZI", "150"}},
                    {"Fout;NEN3399-Informatief;13;Van het toestandsaspect BAK-Defectieve lining "
                     "is de kwantificering 1 door '150' niet correct ingevuld  !"}},
        VariantCase{"BaaOutsideEveryBand", "valid_b.JAK", 14, {{"ZZI", "150"}},
                    {"Fout;NEN3399-Verplicht;14;Van het toestandsaspect BAA-Deformatie de "
                     "bandbreedte door '150-' niet correct ingevuld  !"}},
        VariantCase{"BaaNothingCodedButQuantified", "valid_b.JAK", 14, {{"ZZG", ""}},
                    {"Fout;NEN3399;14;Van het toestandsaspect BAA-Deformatie is de "
                     "Karakteriseringen, Kwantificeringen of Klokwaarden niet correct ingevuld  "
                     "!"}},
        VariantCase{"BaaClockZero", "valid_b.JAK", 14, {{"ZZK", "0"}},
                    {"Fout;NEN3399-Informatief;14;Van het toestandsaspect BAA-Deformatie is de "
                     "klokwaarde door '0 -  ' niet correct ingevuld  !"}},
        // The "Z" of AEC's rule is stored as "Z " and is not the new code "Z" exactly, so
        // no remarks are asked for.
        VariantCase{"AecNewCodeNeedsNoRemark", "valid_b.JAK", 7, {{"ZZG", "Z"}}, {}},
        // The nothing-coded row of BAD carries a single blank as its criterion.
        VariantCase{"BadNothingCodedButQuantified", "valid_b.JAK", 14, {{"ZZF", "BAD"}, {"ZZG", ""}},
                    {"Fout; ;14;van het toestandsaspect BAD-Defectief metselwerk de "
                     "Karakteriseringen, Kwantificeringen of Klokwaarden niet correct ingevuld  "
                     "!"}},
        // No walk reaches the bands and the clock rule of BAE.
        VariantCase{"BaeDrawsNoLine", "valid_b.JAK", 14, {{"ZZF", "BAE"}, {"ZZK", "13"}}, {}},
        // After a wrong characterisation 2 the BAI walk goes back into the dispatch chain.
        VariantCase{"BaiCharacterisation2", "valid_b.JAK", 14, {{"ZZF", "BAI"}, {"ZZH", "E"}},
                    {"Fout;NEN3399-Verplicht;14;Van het toestandsaspect BAI-Indringend "
                     "afdichtingsmateriaal is de karakterisering 2 door 'E' niet correct "
                     "ingevuld  !"}},
        // BAJ with characterisation 1 "C" and no quantification ends before its clock rule.
        VariantCase{"BajCWithoutQuantificationSkipsClock", "valid_b.JAK", 12,
                    {{"ZZG", "C"}, {"ZZI", ""}, {"ZZJ", ""}, {"ZZK", "13"}}, {}},
        VariantCase{"Separator51", "valid_b.JAK", 14, {{"SCH51", "x"}},
                    {"Kritieke fout;ZOVJAK-Verplicht;14;Het scheidingsteken '|' staat niet op "
                     "positie 51  !"}}),
    CaseName);
// clang-format on

// The related check reads only the manholes of the lines read so far: the same pipe line with
// both node coordinates filled draws its two lines when its manholes stand before it, and none
// when it stands before them.
TEST(Versie21RelatedCheckTest, ReadsOnlyTheManholesReadSoFar) {
    std::vector<std::string> lines = FixtureLines("valid_b.JAK");
    // The tag "*RIOO" is passed directly, not through BuilderTag, because lines[4] is known to be
    // a pipe line. Filling AAE on this line alone gives the AaeManholeWithCoordinates finding, so
    // the node-1 manhole of this pipe has CAB filled.
    std::string pipe = WithField(kV21, "*RIOO", lines[4], "AAE", "155000.00/463000.00");
    pipe = WithField(kV21, "*RIOO", pipe, "AAG", "155050.00/463050.00");
    // Both manhole lines keep their fixture order, each closed with CR LF. The string is placed
    // either before or after the pipe in the two runs below, so only the position of the manholes
    // differs between them.
    const std::string manholes = lines[1] + "\r\n" + lines[2] + "\r\n";

    HeadlessResult after = RunHeadless(lines[0] + "\r\n" + manholes + pipe + "\r\n", "after.JAK");
    EXPECT_EQ(ValidatiesSection(after.log),
              (std::vector<std::string>{
                  "Fout;ZOVJAK-Verplicht;4;Het toestandsaspect AAE-Knooppunt coordinaat knooppunt "
                  "1 is ten onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets ingevuld !",
                  "Fout;ZOVJAK-Verplicht;4;Het toestandsaspect AAG-Knooppunt coordinaat knooppunt "
                  "2 is ten onrechte ingevuld, dit dient bij *PUT, toestandsaspect CAB te staan "
                  "!"}));
    // The reordered file must still give a LOG with no invariant problems, the same bar the
    // fixture variants meet.
    EXPECT_EQ(LogInvariantProblems(after.log), "");

    HeadlessResult before = RunHeadless(lines[0] + "\r\n" + pipe + "\r\n" + manholes, "before.JAK");
    // With no manhole read so far, neither related check holds, so neither coordinate line is
    // written and phase 1 counts nothing. The manholes read afterwards draw no findings of their
    // own either, since the section must be exactly the one kGeenFouten line.
    EXPECT_EQ(ValidatiesSection(before.log), std::vector<std::string>{kGeenFouten});
    // Even with the manholes after the pipe and no findings written, the LOG as a whole must
    // report no invariant problems.
    EXPECT_EQ(LogInvariantProblems(before.log), "");
}

}  // namespace
}  // namespace zovjak::test
