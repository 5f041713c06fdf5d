// Single-fault variants of the valid version 2.0 files for the rules of the general record, the
// manholes, the pipes and the observation lines up to the method switch (the AE blocks
// included): each variant changes one field (rarely two) and must give exactly the listed
// findings in "CONTROLE VALIDATIES".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/versie20_e2e.h"

namespace zovjak::test::v20 {
namespace {

// Source column of the finding lines that Fout, Kritiek and NieuweCode build. The text must match
// the LOG exactly, because each expected line is compared as a whole string. For example,
// Kritiek(kZV, 1, CodeLijst("X", "ABE-Methode van inspectie")) becomes "Kritieke
// fout;ZOVJAK-Verplicht;1;De code 'X' van het toestandsaspect  ABE-Methode van inspectie komt niet
// in de codelijst voor !". Here it is paired with both error types, so the source does not fix the
// type. Other sources (NEN3399-Verplicht, EN13508-Verplicht, EN13508) are written out where they
// are used.
const std::string kZV = "ZOVJAK-Verplicht";
// Source of the rows that apply only in some conditions. Examples from the cases below: CBO is
// required only when CBK is filled, ABN only when ABL holds "A" or "Z", and ABQ only for methods
// "A" and "B" (AbqEmptyMethodC expects no finding). The blank inside the name belongs to the
// compared text. A finding from this source still takes the "Fout" or "Kritieke fout" type that
// its row gives, as CbkOutsideList and CboMissing show.
const std::string kZSV = "ZOVJAK-Soms Verplicht";
// Source of the informative rows. These can still give a "Kritieke fout" line, as CalQ and CcdBA
// do through a code-list miss, or a "Fout" line, as CabNoSlash and CcbDecimals do. So choose Fout
// or Kritiek from the LOG's expected line, not from this source name. In a table such as Aai1x,
// one field can give findings under two sources: a ZOVJAK-Soms Verplicht range line, then a
// ZOVJAK-Informatief numeric line. They are listed in that order.
const std::string kZI = "ZOVJAK-Informatief";

// Parameterized fixture over VariantCase, with no state of its own; all work runs through
// RunVariant. Four INSTANTIATE_TEST_SUITE_P tables feed it: Alge, Put, Rioo and Waar. CaseName
// names each generated test after VariantCase::name, so a name must be unique within its table and
// made of letters and digits only, or gtest rejects the instantiation. PrintTo prints only that
// name when a parameter is shown in a failure message.
class Versie20RegelsTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Versie20RegelsTest, WritesExactlyTheFindings) { RunVariant(GetParam()); }

// Line 1, the general record. The method of inspection is changed in the method-A file, whose
// observations pass the blocks of every method other than "B".
INSTANTIATE_TEST_SUITE_P(
    Alge, Versie20RegelsTest,
    ::testing::Values(
        VariantCase{"Separator6", kB, {Set(1, "SCH6", " ")}, {Scheiding(1, 6)}},
        VariantCase{"Separator197", kB, {Set(1, "SCH197", "x")}, {Scheiding(1, 197)}},
        VariantCase{"AbeX",
                    kA,
                    {Set(1, "ABE", "X")},
                    {Kritiek(kZV, 1, CodeLijst("X", "ABE-Methode van inspectie"))}},
        VariantCase{"AbeLowerB",
                    kA,
                    {Set(1, "ABE", "b")},
                    {Kritiek(kZV, 1, CodeLijst("b", "ABE-Methode van inspectie"))}},
        VariantCase{"AbeEmpty",
                    kA,
                    {Set(1, "ABE", "")},
                    {Kritiek(kZV, 1, CodeLijst(" ", "ABE-Methode van inspectie"))}},
        // "Z" is not in the list of ABE, and line 1 has no remarks field.
        VariantCase{"AbeNewCode",
                    kA,
                    {Set(1, "ABE", "Z")},
                    {Kritiek(kZV, 1, CodeLijst("Z", "ABE-Methode van inspectie")),
                     NieuweCode(1, "ABE", false)}},
        VariantCase{"AbpEmpty",
                    kB,
                    {Set(1, "ABP", "")},
                    {Fout(kZV, 1,
                          "Het toestandsaspect ABP-Het doel van de inspectie is niet "
                          "ingevuld !")}},
        VariantCase{"AbpK",
                    kB,
                    {Set(1, "ABP", "K")},
                    {Kritiek(kZV, 1, CodeLijst("K", "ABP-Het doel van de inspectie"))}},
        VariantCase{"AbpNewCode", kB, {Set(1, "ABP", "Z")}, {NieuweCode(1, "ABP", true)}},
        VariantCase{"AbbOtherVersion",
                    kB,
                    {Set(1, "ABB", "ZOVJAK2.0")},
                    {Fout(kZSV, 1,
                          "Het toestandsaspect ABB-Het oorspronkelijke coderingssysteem is door "
                          "'ZOVJAK2.0' niet correct ingevuld  !")}},
        VariantCase{"AbbSourceVersion", kB, {Set(1, "ABB", "ZOVJAK1.0")}, {kGeenFouten}},
        VariantCase{"AbhEmpty",
                    kB,
                    {Set(1, "ABH", "")},
                    {Fout(kZV, 1,
                          "Het toestandsaspect ABH-De naam van de inspecteur is niet "
                          "ingevuld  !")}},
        // A "|" inside a field: the check run's own separator finding, after the walk of line 1.
        VariantCase{"AlgePipeInField",
                    kB,
                    {Set(1, "ABH", "|J. de Vries")},
                    {Kritiek(kZV, 1,
                             "Gebruik van het pipeline teken '|' op positie 103,is niet "
                             "toegestaan !")}}),
    CaseName);

// Lines 2 to 4, the manholes. PUT001 (line 2) fills nearly every field, PUT002 and PUT003
// (lines 3 and 4) only the mandatory ones; the remarks CDE of line 2 are "Put in rijbaan".
INSTANTIATE_TEST_SUITE_P(
    Put, Versie20RegelsTest,
    ::testing::Values(
        VariantCase{"Separator36", kB, {Set(2, "SCH36", " ")}, {Scheiding(2, 36)}},
        // The check run's separator finding comes before the walk of the line.
        VariantCase{"PipeInRemarks",
                    kB,
                    {Set(3, "CDE", "|")},
                    {Kritiek(kZV, 3,
                             "Gebruik van het pipeline teken '|' op positie 352,is niet "
                             "toegestaan !")}},
        VariantCase{
            "CaaEmpty",
            kB,
            {Set(3, "CAA", "")},
            {Fout(kZV, 3, "Het toestandsaspect CAA-Knooppuntreferentie is niet ingevuld  !")}},
        VariantCase{"CabNoSlash",
                    kB,
                    {Set(2, "CAB", "123.45")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect CAB-Knooppuntcoordinaten, met format "
                          "'######.##/######.##', is door '123.45' niet correct ingevuld  !")}},
        VariantCase{"CalQ",
                    kB,
                    {Set(2, "CAL", "Q")},
                    {Kritiek(kZI, 2, CodeLijst("Q", "CAL-Soort locatie"))}},
        // CAL must be named in the remarks ("CAL:"), which "Put in rijbaan" does not do.
        VariantCase{"CalNewCode", kB, {Set(2, "CAL", "Z")}, {NieuweCode(2, "CAL", true)}},
        VariantCase{"CalNewCodeNamed",
                    kB,
                    {Set(2, "CAL", "Z"), Set(2, "CDE", "CAL: parkeerterrein")},
                    {kGeenFouten}},
        VariantCase{"CbcEmpty",
                    kB,
                    {Set(3, "CBC", "")},
                    {Kritiek(kZV, 3, CodeLijst(" ", "CBC-Vertikaal referentiepunt"))}},
        VariantCase{"CbkOutsideList",
                    kB,
                    {Set(2, "CBK", "C")},
                    {Kritiek(kZSV, 2, CodeLijst("C", "CBK-Opslag Videobeelden"))}},
        VariantCase{"CboMissing",
                    kB,
                    {Set(2, "CBO", "")},
                    {Fout(kZSV, 2,
                          "Het toestandsaspect CBO-Videopakketreferentie is niet ingevuld terwijl "
                          "CBK-Opslag videobeelden wel is ingevuld  !")}},
        VariantCase{"CbmWithoutCbk",
                    kB,
                    {Set(3, "CBM", "A")},
                    {Fout(kZSV, 3,
                          "Het toestandsaspect CBM-Plaatsbepaling videobeelden is ingevuld "
                          "terwijl CBK-Opslag videobeelden niet is ingevuld  !")}},
        VariantCase{"CblAWithoutCbn",
                    kB,
                    {Set(2, "CBL", "A")},
                    {Fout(kZSV, 2,
                          "Het toestandsaspect CBN-Fotopakketreferentie niet is ingevuld terwijl "
                          "bij CBL-Opslag fotoafbeeldingen een 'A' of 'Z', is ingevuld  !")}},
        // A failed remarks check leads on to the test that CBN is filled.
        VariantCase{"CblNewCode",
                    kB,
                    {Set(2, "CBL", "Z")},
                    {NieuweCode(2, "CBL", true),
                     Fout(kZSV, 2,
                          "Het toestandsaspect CBN-Fotopakketreferentie niet is ingevuld terwijl "
                          "bij CBL-Opslag fotoafbeeldingen een 'A' of 'Z', is ingevuld  !")}},
        VariantCase{"CbnWithoutCbl",
                    kB,
                    {Set(3, "CBN", "FOT0009")},
                    {Fout(kZSV, 3,
                          "Het toestandsaspect CBN-Fotopakketreferentie is ingevuld terwijl "
                          "CBL-Opslag fotoafbeeldingen niet is ingevuld  !")}},
        VariantCase{"CcdBA",
                    kB,
                    {Set(2, "CCD", "BA")},
                    {Kritiek(kZI, 2, CodeLijst("BA", "CCD-Materiaal"))}},
        // "Z" is not in the list of CCM; PUT002 has no remarks.
        VariantCase{
            "CcmNewCode",
            kB,
            {Set(3, "CCM", "Z")},
            {Kritiek(kZV, 3, CodeLijst("Z", "CCM-Reiniging")), NieuweCode(3, "CCM", false)}},
        VariantCase{"CdbLetter",
                    kB,
                    {Set(2, "CDB", "C")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect ADB-Temperatuur is door 'C' niet correct "
                          "ingevuld  !")}},
        VariantCase{"CdbLetterInRange", kB, {Set(2, "CDB", "AB")}, {kGeenFouten}},
        VariantCase{
            "CbfDayFirst",
            kB,
            {Set(2, "CBF", "14-05-2019")},
            {Fout(kZV, 2,
                  "Het toestandsaspect CBF-Inspectiedatum, met format 'YYYY-MM-DD', is door "
                  "'14-05-2019' niet correct ingevuld  !")}},
        VariantCase{"CbgOneDigitHour",
                    kB,
                    {Set(2, "CBG", "9:30")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect CBG-Inspectietijd, met format 'HH:MM', is door "
                          "'9:30' niet correct ingevuld  !")}},
        VariantCase{"CcbDecimals",
                    kB,
                    {Set(2, "CCB", "12.5")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect CCB-Lengte van de toegang, met format '####', is "
                          "door '12.5' niet correct ingevuld  !")}},
        VariantCase{"CccComma",
                    kB,
                    {Set(2, "CCC", "1,5")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect CCC-Breedte van de toegang, met format '####', is "
                          "door '1,5' niet numeriek  !")}},
        // Years are accepted up to the year of the run's clock (2026 in tests).
        VariantCase{"CcnAfterClockYear",
                    kB,
                    {Set(2, "CCN", "2027")},
                    {Fout(kZI, 2,
                          "Het toestandsaspect CCN-Jaar van ingebruikneming, met format 'YYYY' of "
                          "'YYYY-YYYY', is door '2027' niet correct ingevuld  !")}},
        VariantCase{"CcnBefore1800",
                    kB,
                    {Set(4, "CCN", "1799")},
                    {Fout(kZI, 4,
                          "Het toestandsaspect CCN-Jaar van ingebruikneming, met format 'YYYY' of "
                          "'YYYY-YYYY', is door '1799' niet correct ingevuld  !")}},
        // A line that ends at position 350: its length finding, then the separator at 351;
        // the fields after its end (CDE) read as empty.
        VariantCase{"PutCutShort",
                    kB,
                    {Replace(4, FixtureLines(kB)[3].substr(0, 350))},
                    {Kritiek(kZV, 4,
                             "De regellengte van 350 posities is niet correct, deze dient 471 "
                             "posities te zijn !"),
                     Scheiding(4, 351)}},
        VariantCase{"CbdEmpty",
                    kB,
                    {Set(3, "CBD", "")},
                    {Kritiek(kZV, 3,
                             "De code ' ' van het toestandsaspect  CBD-Omtreksreferentiepunt komt "
                             "niet in de codelijst voor  !")}}),
    CaseName);

// Lines 5 and 6, the pipes. STR001 (line 5) fills nearly every field, remarks "Hoofdriool";
// STR002 (line 6) has shape "B" with a width, no remarks. Both name manholes of earlier lines.
INSTANTIATE_TEST_SUITE_P(
    Rioo, Versie20RegelsTest,
    ::testing::Values(
        // The row for position 336 names position 337 in its message.
        VariantCase{"Separator336",
                    kB,
                    {Set(5, "SCH336", " ")},
                    {Fout(kZV, 5, "Het scheidingsteken '|' staat niet op positie 337  !")}},
        VariantCase{"Separator441", kB, {Set(5, "SCH441", " ")}, {Scheiding(5, 441)}},
        VariantCase{"AaaEmpty",
                    kB,
                    {Set(5, "AAA", "")},
                    {Fout(kZV, 5, "Het toestandsaspect AAA-Strengreferentie is niet ingevuld  !")}},
        // A filled AAB ends its chain: AAC is not tested.
        VariantCase{"AabFilled",
                    kB,
                    {Set(5, "AAB", "PUT001")},
                    {Fout(kZI, 5,
                          "Het toestandsaspect AAB-Beginknooppunt referentie is ten onrechte "
                          "ingevuld  !")}},
        VariantCase{"AacFilled",
                    kB,
                    {Set(6, "AAC", "1.00/2.00")},
                    {Fout(kZI, 6,
                          "Het toestandsaspect AAC-Beginknooppunt coordinaat is ten onrechte "
                          "ingevuld  !")}},
        VariantCase{"AadEmpty",
                    kB,
                    {Set(5, "AAD", "")},
                    {Fout(kZV, 5,
                          "Het toestandsaspect AAD-Knooppuntreferentie 1 is niet "
                          "ingevuld  !")}},
        // A filled node coordinate of a node that is a manhole of an earlier "*PUT" line gets
        // the related check's own line, and its format is not tested ("abc" would fail it).
        // Not covered: a filled coordinate of a node that is no manhole of the file. The related
        // check then fails without a line, so the format rows 127450 and 127650 are never
        // reached; whether they should be is an open question.
        VariantCase{
            "AaeManholeWithCoordinates",
            kB,
            {Set(5, "AAE", "abc")},
            {Fout(kZV, 5,
                  "Het toestandsaspect AAE-Knooppunt coordinaat knooppunt 1 is ten "
                  "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets ingevuld !")}},
        VariantCase{
            "AagManholeWithCoordinates",
            kB,
            {Set(5, "AAG", "1.00/2.00")},
            {Fout(kZV, 5,
                  "Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
                  "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets ingevuld !")}},
        VariantCase{
            "AagManholeWithoutCoordinates",
            kB,
            {Set(6, "AAG", "1.00/2.00")},
            {Fout(kZV, 6,
                  "Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
                  "onrechte ingevuld, dit dient bij *PUT, toestandsaspect CAB te staan !")}},
        VariantCase{"AaeUnknownNodeValid",
                    kB,
                    {Set(6, "AAD", "PUT009"), Set(6, "AAE", "12.5/7")},
                    {kGeenFouten}},
        VariantCase{"AahComma",
                    kB,
                    {Set(5, "AAH", "12,5")},
                    {Fout(kZSV, 5,
                          "Het toestandsaspect AAH-Axiale plaats begin lateraal, met format "
                          "'###.##', is door '12,5' niet numeriek  !")}},
        VariantCase{"Aai13",
                    kB,
                    {Set(5, "AAI", "13")},
                    {Fout(kZSV, 5,
                          "Het toestandsaspect AAI-Plaats op omtrek van begin lateraal, met "
                          "format '##' en een waarde >= 1 en <= 12, is door '13' niet correct "
                          "ingevuld  !")}},
        // Not a number: the range is compared as text, and the second AAI chain finds it.
        VariantCase{"Aai1x",
                    kB,
                    {Set(5, "AAI", "1x")},
                    {Fout(kZSV, 5,
                          "Het toestandsaspect AAI-Plaats op omtrek van begin lateraal, met "
                          "format '##' en een waarde >= 1 en <= 12, is door '1x' niet correct "
                          "ingevuld  !"),
                     Fout(kZI, 5,
                          "Het toestandsaspect AAI-Plaats op de omtrek van het begin lateraal is "
                          "door '1x' niet numeriek  !")}},
        VariantCase{"AajEmpty",
                    kB,
                    {Set(6, "AAJ", "")},
                    {Fout(kZV, 6, "Het toestandsaspect AAJ-Straatnaam is niet ingevuld  !")}},
        VariantCase{"AakD",
                    kB,
                    {Set(5, "AAK", "D")},
                    {Kritiek(kZI, 5, CodeLijst("D", "AAK-Inspectierichting"))}},
        VariantCase{"AbcEmpty",
                    kB,
                    {Set(5, "ABC", "")},
                    {Kritiek(kZV, 5, CodeLijst(" ", "ABC-Axiaal referentiepunt"))}},
        VariantCase{"AcaOutsideList",
                    kB,
                    {Set(6, "ACA", "Q")},
                    {Kritiek(kZV, 6, CodeLijst("Q", "ACA-Vorm"))}},
        VariantCase{"AccEmpty",
                    kB,
                    {Set(6, "ACC", "")},
                    {Fout(kZSV, 6,
                          "Het toestandsaspect ACC-Breedte is niet ingevuld terwijl bij Het "
                          "toestandsaspect ACA-Vorm ongelijk aan 'A' (rond) is ingevuld  !")}},
        VariantCase{
            "AccNotNumber",
            kB,
            {Set(6, "ACC", "4O0")},
            {Fout(kZSV, 6, "Het toestandsaspect ACC-Breedte is door '4O0' niet numeriek  !")}},
        VariantCase{"AcbEmpty",
                    kB,
                    {Set(5, "ACB", "")},
                    {Fout(kZV, 5, "Het toestandsaspect ACB-Vorm is door '' niet numeriek  !")}},
        VariantCase{
            "AcjC", kB, {Set(5, "ACJ", "C")}, {Kritiek(kZI, 5, CodeLijst("C", "ACJ-Soort riool"))}},
        // "Z" is not in the list of ACM; STR002 has no remarks.
        VariantCase{
            "AcmNewCode",
            kB,
            {Set(6, "ACM", "Z")},
            {Kritiek(kZV, 6, CodeLijst("Z", "ACM-Reiniging")), NieuweCode(6, "ACM", false)}},
        VariantCase{"AcdNewCode", kB, {Set(5, "ACD", "Z")}, {NieuweCode(5, "ACD", true)}},
        VariantCase{"AcdNewCodeNamed",
                    kB,
                    {Set(5, "ACD", "Z"), Set(5, "ADE", "ACD: gres met coating")},
                    {kGeenFouten}},
        // The remarks check fails for ABL, so the walk tests ABN, which is filled.
        VariantCase{"AblNewCode", kB, {Set(5, "ABL", "Z")}, {NieuweCode(5, "ABL", true)}},
        VariantCase{"AblBLeavesAbn", kB, {Set(5, "ABL", "B")}, {kGeenFouten}},
        VariantCase{"AbkWithoutPartners",
                    kB,
                    {Set(6, "ABK", "A")},
                    {Fout(kZSV, 6,
                          "Het toestandsaspect ABM-Plaatsbepaling videobeelden is niet ingevuld "
                          "terwijl ABK-Opslag videobeelden wel is ingevuld  !"),
                     Fout(kZSV, 6,
                          "Het toestandsaspect ABO-Videopakketreferentie is niet ingevuld terwijl "
                          "ABK-Opslag videobeelden wel is ingevuld  !")}},
        VariantCase{"AboWithoutAbk",
                    kB,
                    {Set(6, "ABO", "VID0003")},
                    {Fout(kZSV, 6,
                          "Het toestandsaspect ABO-Videopakketreferentie is ingevuld terwijl "
                          "ABK-Opslag videobeelden niet is ingevuld  !")}},
        VariantCase{"AbnMissing",
                    kB,
                    {Set(5, "ABN", "")},
                    {Fout(kZSV, 5,
                          "Het toestandsaspect ABN-Fotopakketreferentie is niet ingevuld terwijl "
                          "bij ABL-Opslag fotoafbeeldingen een 'A' of 'Z', is ingevuld  !")}},
        // ABQ is required for the methods "A" and "B" only.
        VariantCase{"AbqEmptyMethodB",
                    kB,
                    {Set(5, "ABQ", "")},
                    {Fout(kZSV, 5,
                          "Het toestandsaspect ABQ-Verwachte inspectielengte, met format "
                          "'####.##', is door '' niet ingevuld terwijl bij ABE een 'A' of een "
                          "'B', is ingevuld  !")}},
        VariantCase{"AbqEmptyMethodA",
                    kA,
                    {Set(6, "ABQ", "")},
                    {Fout(kZSV, 6,
                          "Het toestandsaspect ABQ-Verwachte inspectielengte, met format "
                          "'####.##', is door '' niet ingevuld terwijl bij ABE een 'A' of een "
                          "'B', is ingevuld  !")}},
        VariantCase{"AbqEmptyMethodC", kA, {Set(1, "ABE", "C"), Set(5, "ABQ", "")}, {kGeenFouten}},
        VariantCase{"AbqTooLong",
                    kB,
                    {Set(6, "ABQ", "12345.6")},
                    {Fout(kZSV, 6,
                          "Het toestandsaspect ABQ-Verwachte inspectielengte, met format "
                          "'####.##', is door '12345.6' niet correct ingevuld  !")}},
        VariantCase{"AbfNoSuchDay",
                    kB,
                    {Set(5, "ABF", "2019-02-30")},
                    {Fout(kZV, 5,
                          "Het toestandsaspect ABF-Inspectiedatum, met format 'YYYY-MM-DD', is "
                          "door '2019-02-30', is niet correct ingevuld  !")}},
        VariantCase{"AcnAfterClockYear",
                    kB,
                    {Set(5, "ACN", "2027")},
                    {Fout(kZI, 5,
                          "Het toestandsaspect ACN-Jaar van ingebruikneming, met format 'YYYY' of "
                          "'YYYY-YYYY', is door '2027' niet correct ingevuld  !")}},
        VariantCase{"AdbLetter",
                    kB,
                    {Set(5, "ADB", "X")},
                    {Fout(kZI, 5,
                          "Het toestandsaspect ADB-Temperatuur is door 'X' niet niet "
                          "numeriek  !")}},
        VariantCase{"AcgThreeDecimals",
                    kB,
                    {Set(5, "ACG", "1.234")},
                    {Fout(kZI, 5,
                          "Het toestandsaspect ACG-Lengte van het buisdeel, met format '##.##', "
                          "is door '1.234' niet correct ingevuld  !")}},
        VariantCase{"AcpDecimal",
                    kB,
                    {Set(5, "ACP", ".5")},
                    {Fout(kZI, 5,
                          "Het toestandsaspect ACP-Wanddikte, met format '##', is door '.5' niet "
                          "correct ingevuld  !")}}),
    CaseName);

// The general rows of an observation line and the AE blocks (line 9 is a BAB observation,
// line 8 of geldig_b an AEA observation).
INSTANTIATE_TEST_SUITE_P(
    Waar, Versie20RegelsTest,
    ::testing::Values(
        VariantCase{"Separator55", kB, {Set(9, "SCH55", " ")}, {Scheiding(9, 55)}},
        VariantCase{"Separator369", kB, {Set(9, "SCH369", " ")}, {Scheiding(9, 369)}},
        // A line that ends inside ZZG: every separator after its end is missing, the fields
        // after its end read as empty, and the clock value of two missing fields is just "-".
        VariantCase{"WaarCutShort",
                    kB,
                    {Replace(9, FixtureLines(kB)[8].substr(0, 57))},
                    {Kritiek(kZV, 9,
                             "De regellengte van 57 posities is niet correct, deze dient 399 "
                             "posities te zijn !"),
                     Scheiding(9, 61), Scheiding(9, 64), Scheiding(9, 80), Scheiding(9, 96),
                     Scheiding(9, 99), Scheiding(9, 102), Scheiding(9, 104), Scheiding(9, 116),
                     Scheiding(9, 137), Scheiding(9, 258), Scheiding(9, 274), Scheiding(9, 276),
                     Scheiding(9, 307), Scheiding(9, 338), Scheiding(9, 369),
                     Fout("NEN3399-Verplicht", 9, K2("BAB-Scheur", "")),
                     Fout("NEN3399-Verplicht", 9, KL("BAB-Scheur", "-"))}},
        VariantCase{"ZzaComma",
                    kB,
                    {Set(9, "ZZA", "12,5")},
                    {Fout(kZV, 9,
                          "Het toestandsaspect ZZA-Afstand, met format '###.##', is door '12,5' "
                          "niet numeriek  !")}},
        VariantCase{"ZzaFourDigits",
                    kB,
                    {Set(9, "ZZA", "1234.5")},
                    {Fout(kZV, 9,
                          "Het toestandsaspect ZZA-Afstand, met format '###.##', is door '1234.5' "
                          "niet correct ingevuld  !")}},
        VariantCase{"ZzbG",
                    kB,
                    {Set(9, "ZZB", "G")},
                    {Kritiek(kZV, 9,
                             "De code 'G' van het toestandsaspect ZZB-Referentie komt niet in de "
                             "codelijst voor !")}},
        VariantCase{"ZzbNewCode",
                    kB,
                    {Set(9, "ZZB", "Z")},
                    {Kritiek(kZV, 9,
                             "De code 'Z' van het toestandsaspect ZZB-Referentie komt niet in de "
                             "codelijst voor !"),
                     NieuweCode(9, "ZZB", false)}},
        VariantCase{"ZzmB",
                    kB,
                    {Set(9, "ZZM", "B")},
                    {Kritiek(kZI, 9,
                             "De code 'B' van het toestandsaspect ZZM-Verbinding komt niet in de "
                             "codelijst voor !")}},
        VariantCase{"ZzmA", kB, {Set(9, "ZZM", "A")}, {kGeenFouten}},
        // An empty main code is a known one for the check run; the walk ends at row 902400.
        VariantCase{"ZzfEmpty",
                    kB,
                    {Set(9, "ZZF", "")},
                    {Kritiek("NEN3399-Verplicht", 9,
                             "De hoofdcode van het toestandsaspect ZZF is niet gevuld  !")}},
        // An unknown main code: the check run's line, and no dispatch row writes anything.
        VariantCase{"ZzfUnknown",
                    kB,
                    {Set(9, "ZZF", "XYZ")},
                    {Kritiek("EN13508-Verplicht", 9,
                             "Er is een onbekend toestandsaspect ':XYZ:' geconstateerd !")}},
        VariantCase{"AeaWithoutReference",
                    kB,
                    {Set(8, "ZZI", "")},
                    {Fout("EN13508", 8,
                          "Het toestandsaspect AEA-Videopakketreferentie is niet ingevuld  !")}},
        VariantCase{"AebWithoutReference",
                    kB,
                    {Set(8, "ZZF", "AEB"), Set(8, "ZZI", "")},
                    {Fout("EN13508", 8,
                          "Het toestandsaspect AEB-Fotopakketreferentie is niet ingevuld  !")}},
        VariantCase{"AecQ",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEC"}, {"ZZG", "Q"}}))},
                    {Fout("EN13508", 8,
                          "van het toestandsaspect AEC-Vorm is de karakterisering 1 door 'Q' niet "
                          "correct ingevuld  !")}},
        VariantCase{"AecWithoutQuantification",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEC"}, {"ZZG", "B"}}))},
                    {Fout("EN13508", 8,
                          "van het toestandsaspect AEC-Vorm is is de kwantificering 1 door '' "
                          "niet numeriek  !")}},
        VariantCase{"AecValid",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEC"}, {"ZZG", "B"}, {"ZZI", "300"}}))},
                    {kGeenFouten}},
        VariantCase{"AedXX",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AED"}, {"ZZG", "XX"}}))},
                    {Kritiek("EN13508", 8,
                             "De code 'XX' van het toestandsaspect AED-Materiaal komt niet in de "
                             "codelijst voor !")}},
        VariantCase{"AeeBothOutsideLists",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEE"}, {"ZZG", "X"}, {"ZZH", "QQ"}}))},
                    {Kritiek("EN13508", 8,
                             "van het toestandsaspect AEE-Lining is de karakterisering 1 door 'X' "
                             "niet correct ingevuld  !"),
                     Kritiek("EN13508", 8,
                             "van het toestandsaspect AEE-Lining is de karakterisering 2 door 'QQ' "
                             "niet correct ingevuld  !")}},
        VariantCase{"AefNotNumber",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEF"}, {"ZZI", "abc"}}))},
                    {Fout("EN13508", 8,
                          "van het toestandsaspect AEF-Lengte buisdeel is de kwantificering 1 "
                          "door 'abc' niet correct ingevuld  !")}},
        VariantCase{"AegD",
                    kB,
                    {Replace(8, Obs({{"ZZF", "AEG"}, {"ZZG", "D"}}))},
                    {Fout("EN13508", 8,
                          "van het toestandsaspect AEG-Neerslag is de karakterisering 1 door 'D' "
                          "niet correct ingevuld  !")}}),
    CaseName);

}  // namespace
}  // namespace zovjak::test::v20
