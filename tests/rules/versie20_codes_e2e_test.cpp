// Single-fault variants of the valid version 2.0 files for the observation-code blocks: the B
// codes under method "B" (geldig_b), the B codes under another method (geldig_a) and the C and D
// codes, which both methods share. Each family starts from observations that draw no finding
// in the valid file; new observations replace line 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/versie20_e2e.h"

namespace zovjak::test::v20 {
namespace {

const std::string kNV = "NEN3399-Verplicht";
const std::string kNI = "NEN3399-Informatief";
const std::string kZI = "ZOVJAK-Informatief";
const std::string kIE = "Informatief-EN13508";

const std::string kBAA = "BAA-Deformatie";
const std::string kBAB = "BAB-Scheur";
const std::string kBAE = "BAE-Ontbrekende metselspecie";
const std::string kBAJ = "BAJ-Verplaatste verbinding";
const std::string kBBA = "BBA-Wortels";
const std::string kBCA = "BCA-Aansluiting";

class Versie20CodesTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Versie20CodesTest, WritesExactlyTheFindings) { RunVariant(GetParam()); }

// Method of inspection "B": the first set of B-code blocks.
INSTANTIATE_TEST_SUITE_P(
    MethodeB, Versie20CodesTest,
    ::testing::Values(
        VariantCase{"BaaK1", kB, {Set(10, "ZZG", "C")}, {Fout(kNV, 10, K1(kBAA, "C"))}},
        VariantCase{"BaaBand", kB, {Set(10, "ZZJ", "12")}, {Fout(kNV, 10, BB(kBAA, "5-12"))}},
        // A single quantification equal to a shared bound lies in the lower class.
        VariantCase{"BaaSingleQuantification", kB, {Set(10, "ZZJ", "")}, {kGeenFouten}},
        VariantCase{
            "BaaClockWithoutFirst", kB, {Set(10, "ZZK", "")}, {Fout(kNI, 10, KL(kBAA, "  -9 "))}},
        VariantCase{"BaaUncoded", kB, {Set(10, "ZZG", "")}, {Fout("NEN3399", 10, NG(kBAA))}},
        // Without characterisation 2 the method-B block of BAB fails its range; its clock row
        // requires the first clock position.
        VariantCase{"BabK2Empty", kB, {Set(9, "ZZH", "")}, {Fout(kNV, 9, K2(kBAB, ""))}},
        VariantCase{"BabWidthComma",
                    kB,
                    {Set(9, "ZZI", "0,3")},
                    {Fout(kNI, 9,
                          Titel(kBAB) + " is de kwantificering 1 - Breedte van de scheur door "
                                        "'0,3' niet numeriek  !")}},
        VariantCase{"BabClockRequired", kB, {Set(9, "ZZK", "")}, {Fout(kNV, 9, KL(kBAB, "  -  "))}},
        VariantCase{"BajK1", kB, {Set(11, "ZZG", "D")}, {Fout(kNV, 11, K1(kBAJ, "D"))}},
        VariantCase{"BajBand", kB, {Set(11, "ZZJ", "50")}, {Fout(kNV, 11, BB(kBAJ, "5-50"))}},
        VariantCase{"BajK3", kB, {Set(11, "ZZR", "B")}, {Fout(kZI, 11, K3(kBAJ, "B"))}},
        // BBA has no new code: "Z" is outside its range.
        VariantCase{"BbaK1NewCode", kB, {Set(12, "ZZG", "Z")}, {Fout(kNV, 12, K1(kBBA, "Z"))}},
        VariantCase{
            "BbaBothQuantificationsBlank", kB, {Set(12, "ZZI", "")}, {Fout(kNV, 12, BB(kBBA, ""))}},
        VariantCase{"BbaK3", kB, {Set(12, "ZZR", "H")}, {Fout(kZI, 12, K3(kBBA, "H"))}},
        VariantCase{"BceWithoutNode",
                    kB,
                    {Set(13, "ZZI", "")},
                    {Fout(kNV, 13,
                          Titel("BCE-Eindknooppunt") +
                              " is de kwantificering 1 door '' niet correct ingevuld  !")}},
        VariantCase{"BcdCoordinates",
                    kB,
                    {Set(7, "ZZJ", "abc")},
                    {Fout(kNI, 7,
                          Titel("BCD-Beginknooppunt") +
                              " is de kwantificering 2, met format '######.##/######.##', door "
                              "'abc' niet correct ingevuld  !")}},
        VariantCase{
            "BdbK3", kB, {Set(15, "ZZR", "R")}, {Fout(kZI, 15, K3("BDB-Algemene opmerking", "R"))}},
        // Characterisation 1 "Z" is a new code: the remarks decide.
        VariantCase{"BafNewCodeWithoutRemarks",
                    kB,
                    {Replace(8, Obs({{"ZZF", "BAF"}, {"ZZG", "Z"}, {"ZZH", "A"}, {"ZZK", "3"}}))},
                    {NieuweCode(8, "BAF", false)}},
        VariantCase{"BafNewCodeWithRemarks",
                    kB,
                    {Replace(8, Obs({{"ZZF", "BAF"},
                                     {"ZZG", "Z"},
                                     {"ZZH", "A"},
                                     {"ZZK", "3"},
                                     {"ZZP", "Aantasting door zuur"}}))},
                    {kGeenFouten}},
        VariantCase{"BafK2",
                    kB,
                    {Replace(8, Obs({{"ZZF", "BAF"}, {"ZZG", "A"}, {"ZZH", "F"}, {"ZZK", "3"}}))},
                    {Fout(kNV, 8, K2("BAF-Oppervlakte schade", "F"))}},
        // The NG row of BAD has a source of one blank and a message of its own.
        VariantCase{"BadUncoded",
                    kB,
                    {Replace(8, Obs({{"ZZF", "BAD"}, {"ZZK", "3"}}))},
                    {Fout(" ", 8,
                          "van het toestandsaspect BAD-Defectief metselwerk de Karakteriseringen, "
                          "Kwantificeringen of Klokwaarden niet correct ingevuld  !")}},
        // Every BAE line ends at its check-type "10" row, which writes nothing.
        VariantCase{
            "BaeEndsWithoutFinding",
            kB,
            {Replace(8, Obs({{"ZZF", "BAE"}, {"ZZG", "A"}, {"ZZI", "999"}, {"ZZK", "13"}}))},
            {kGeenFouten}},
        VariantCase{"BcaClockRequired",
                    kB,
                    {Replace(8, Obs({{"ZZF", "BCA"}, {"ZZG", "A"}, {"ZZH", "A"}, {"ZZI", "0"}}))},
                    {Fout(kNV, 8, KL(kBCA, "  -  "))}}),
    CaseName);

// Method of inspection "A": the second set of B-code blocks.
INSTANTIATE_TEST_SUITE_P(
    AndereMethode, Versie20CodesTest,
    ::testing::Values(
        VariantCase{"BaaK1", kA, {Set(8, "ZZG", "C")}, {Fout(kNI, 8, K1(kBAA, "C"))}},
        VariantCase{"BaaBand", kA, {Set(8, "ZZI", "200")}, {Fout(kNI, 8, BB(kBAA, "200-"))}},
        VariantCase{
            "BaaClockWithoutFirst", kA, {Set(8, "ZZL", "3")}, {Fout(kIE, 8, KL(kBAA, "  -3 "))}},
        VariantCase{"BabK2", kA, {Set(9, "ZZH", "E")}, {Fout(kNI, 9, K2(kBAB, "E"))}},
        VariantCase{"BabQ1N", kA, {Set(9, "ZZI", "0,3")}, {Fout(kNI, 9, Q1N(kBAB, "0,3"))}},
        VariantCase{"BaeBand", kA, {Set(10, "ZZI", "30")}, {Fout(kNI, 10, BB(kBAE, "30-"))}},
        VariantCase{"BaeOnlySecondClock",
                    kA,
                    {Replace(8, Obs({{"ZZF", "BAE"}, {"ZZL", "4"}}))},
                    {Fout(kNI, 8,
                          "Van het toestandsaspect BAE-Ontbrekende metselspecie de "
                          "Karakteriseringen, Kwantificeringen of Klokwaarden niet correct "
                          "ingevuld  !")}},
        VariantCase{"BaeAllBlank", kA, {Replace(8, Obs({{"ZZF", "BAE"}}))}, {kGeenFouten}},
        VariantCase{"BajAQuantificationZero",
                    kA,
                    {Set(11, "ZZI", "0")},
                    {Fout(kZI, 11,
                          Titel(kBAJ) + " is de kwantifisering 1 door '0' niet correct "
                                        "ingevuld  !")}},
        // Another characterisation 1 ends the walk at its K1 row, before the clock row.
        VariantCase{"BajK1EndsWalk",
                    kA,
                    {Set(11, "ZZG", "D"), Set(11, "ZZK", "13")},
                    {Fout(kNV, 11, K1(kBAJ, "D"))}},
        VariantCase{"BbaBand", kA, {Set(12, "ZZI", "300")}, {Fout(kNV, 12, BB(kBBA, "300-"))}},
        VariantCase{"BbaClock", kA, {Set(12, "ZZK", "13")}, {Fout(kIE, 12, KL(kBBA, "13-  "))}},
        VariantCase{"BcaK2", kA, {Set(15, "ZZH", "C")}, {Fout(kNI, 15, K2(kBCA, "C"))}},
        // Quantification 1 must lie above 0 here, above -1 under method "B".
        VariantCase{"BcaQ1Zero",
                    kA,
                    {Set(15, "ZZI", "0")},
                    {Fout(kNI, 15,
                          Titel(kBCA) + " is de kwantificering 1 door '0' niet correct "
                                        "ingevuld  !")}},
        // Under method "B" the same 0 passes; the lines are those that method "B" draws from
        // lines 8 and 9 of this file (case MethodB).
        VariantCase{"BcaQ1ZeroMethodB",
                    kA,
                    {Set(1, "ABE", "B"), Set(15, "ZZI", "0")},
                    {Fout(kNV, 8, BB(kBAA, "")), Fout(kNV, 9, K2(kBAB, "")),
                     Fout(kNV, 9, KL(kBAB, "  -  "))}},
        // The observations of the method-A file under method "B": the first set of blocks
        // wants a band for BAA, and characterisation 2 and a clock position for BAB.
        VariantCase{"MethodB",
                    kA,
                    {Set(1, "ABE", "B")},
                    {Fout(kNV, 8, BB(kBAA, "")), Fout(kNV, 9, K2(kBAB, "")),
                     Fout(kNV, 9, KL(kBAB, "  -  "))}},
        // The observations of the method-B file pass the second set as well.
        VariantCase{"MethodBFileUnderA", kB, {Set(1, "ABE", "A")}, {kGeenFouten}}),
    CaseName);

// The C and D codes, the same for every method of inspection. DAN and DBG follow dispatch rows
// whose numbers (3007010, 3012400) stand twice in the table: their lines must reach their own
// blocks.
INSTANTIATE_TEST_SUITE_P(
    CenD, Versie20CodesTest,
    ::testing::Values(
        VariantCase{"DanClock",
                    kB,
                    {Set(19, "ZZK", "15")},
                    {Fout(kIE, 19, KL("DAN-Poreuze wand", "15-  "))}},
        VariantCase{"DanClockMethodA",
                    kA,
                    {Set(19, "ZZK", "15")},
                    {Fout(kIE, 19, KL("DAN-Poreuze wand", "15-  "))}},
        VariantCase{"DbgClock",
                    kB,
                    {Set(20, "ZZK", "15")},
                    {Fout("Informatief", 20, KL("BDG-Exfiltratie", "15-  "))}},
        VariantCase{"DbgClockMethodA",
                    kA,
                    {Set(20, "ZZK", "15")},
                    {Fout("Informatief", 20, KL("BDG-Exfiltratie", "15-  "))}},
        // DAM and DBF themselves still reach the rows that bear those numbers first.
        VariantCase{"DamK1",
                    kB,
                    {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DAM"}, {"ZZG", "D"}}))},
                    {Fout(kIE, 8, K1("DAM-Lasfouten", "D"))}},
        VariantCase{"DamClock",
                    kB,
                    {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DAM"}, {"ZZK", "13"}}))},
                    {Fout(kIE, 8, KL("DAM-Lasfouten", "13-  "))}},
        VariantCase{
            "DbfK2",
            kB,
            {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DBF"}, {"ZZG", "A"}, {"ZZH", "D"}}))},
            {Fout(kNI, 8, K2("DBF-Infiltratie", "D"))}},
        VariantCase{"CedXX",
                    kB,
                    {Set(17, "ZZG", "XX")},
                    {Kritiek(kZI, 17,
                             "De code 'XX' Van het toestandsaspect  CED-Materiaal van de put komt "
                             "niet in de codelijst voor !")}},
        VariantCase{"CecK1", kA, {Set(17, "ZZG", "C")}, {Fout(kZI, 17, K1("CEC-Vorm", "C"))}},
        VariantCase{"CecQ2N", kA, {Set(17, "ZZJ", "abc")}, {Fout(kZI, 17, Q2N("CEC-Vorm", "abc"))}},
        VariantCase{"CecQ2Empty", kA, {Set(17, "ZZJ", "")}, {Fout(kZI, 17, Q2("CEC-Vorm", ""))}},
        VariantCase{
            "DaaQ1", kB, {Set(18, "ZZI", "-1")}, {Fout(kIE, 18, Q1("DAA-Deformatie", "-1"))}},
        VariantCase{
            "DaaQ1N", kB, {Set(18, "ZZI", "5,5")}, {Fout(kIE, 18, Q1N("DAA-Deformatie", "5,5"))}},
        VariantCase{"DbaK2", kA, {Set(18, "ZZH", "B")}, {Fout(kNV, 18, K2("DBA-Wortels", "B"))}},
        VariantCase{
            "DbaUncoded", kA, {Set(18, "ZZG", "")}, {Fout("NEN3399", 18, NG("DBA-Wortels"))}},
        VariantCase{"DahK1Blank",
                    kB,
                    {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DAH"}}))},
                    {Fout(kIE, 8, K1("DAH-Defectieve aansluiting", ""))}},
        VariantCase{"DdgK1",
                    kB,
                    {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DDG"}, {"ZZG", "D"}}))},
                    {Fout(kNI, 8, K1("DDG-Verlies van beeld", "D"))}},
        VariantCase{"DdgNewCode",
                    kB,
                    {Replace(8, Obs({{"ZZE", "PUT001"}, {"ZZF", "DDG"}, {"ZZG", "Z"}}))},
                    {NieuweCode(8, "DDG", false)}}),
    CaseName);

}  // namespace
}  // namespace zovjak::test::v20
