// Single-fault variants of the observation-code blocks of rows 502 to 1358 of the version 2.1
// rule table, one family of codes per table: B codes under method of inspection "B"
// (valid_b.JAK), B codes under another method (valid_a.JAK, method "A"), C codes and D codes
// (observations of a manhole). The valid files hold a valid observation of each family.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/versie21_e2e.h"

namespace zovjak::test {
namespace {

// The case tables keep one case per entry, its changes on the first line.
// clang-format off

// valid_b.JAK, method "B": 15 BBA (the start of a continuous defect that line 23 ends), 16 BCA,
// 17 BDB (blocks of the first set).
INSTANTIATE_TEST_SUITE_P(
    BMethodB, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"BbaCharacterisation1", "valid_b.JAK", 15, {{"ZZG", "D"}},
                 {"Fout;NEN3399-Verplicht;15;Van het toestandsaspect BBA-Wortels is de "
                  "karakterisering 1 door 'D' niet correct ingevuld  !"}},
        VariantCase{"BbaOutsideEveryBand", "valid_b.JAK", 15, {{"ZZI", "150"}},
                 {"Fout;NEN3399-Verplicht;15;Van het toestandsaspect BBA-Wortels de bandbreedte "
                  "door '150-' niet correct ingevuld  !"}},
        VariantCase{"BbaCharacterisation3", "valid_b.JAK", 15, {{"ZZR", "H"}},
                 {"Fout;ZOVJAK-Informatief;15;Van het toestandsaspect BBA-Wortels is de "
                  "karakterisering 3 door 'H' niet correct ingevuld  !"}},
        VariantCase{"BbaClockEmpty", "valid_b.JAK", 15, {{"ZZK", ""}},
                 {"Fout;NEN3399-Verplicht;15;Van het toestandsaspect BBA-Wortels is de klokwaarde "
                  "door '  -  ' niet correct ingevuld  !"}},
        VariantCase{"BcaCharacterisation2", "valid_b.JAK", 16, {{"ZZH", "C"}},
                 {"Fout;NEN3399-Verplicht;16;Van het toestandsaspect BCA-Aansluiting is de "
                  "karakterisering 2 door 'C' niet correct ingevuld  !"}},
        VariantCase{"BcaNegativeQuantification", "valid_b.JAK", 16, {{"ZZI", "-5"}},
                 {"Fout;NEN3399-Verplicht;16;Van het toestandsaspect BCA-Aansluiting is de "
                  "kwantificering 1 door '-5' niet correct ingevuld  !"}},
        // Under method "B" a quantification 1 of 0 is enough; under another method it is not.
        VariantCase{"BcaZeroQuantification", "valid_b.JAK", 16, {{"ZZI", "0"}}, {}},
        VariantCase{"BcaNewCodeWithoutRemark", "valid_b.JAK", 16, {{"ZZG", "Z"}},
                 {"Kritieke fout;ZOVJAK-Verplicht;16;Er wordt voor veld BCA een nieuwe code "
                  "opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !"}},
        VariantCase{"BcaNewCodeWithRemark", "valid_b.JAK", 16, {{"ZZG", "Z"}, {"ZZP", "Inlaat van een gemaal"}},
                 {}},
        VariantCase{"BdbNewCodeWithRemark", "valid_b.JAK", 17, {{"ZZR", "Z"}}, {}},
        VariantCase{"BdbNewCodeWithoutRemark", "valid_b.JAK", 17, {{"ZZR", "Z"}, {"ZZP", ""}},
                 {"Kritieke fout;ZOVJAK-Verplicht;17;Er wordt voor veld BDB een nieuwe code "
                  "opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !"}},
        VariantCase{"BdbSecondClockWithoutFirst", "valid_b.JAK", 17, {{"ZZL", "5"}},
                 {"Fout;ZOVJAK-Informatief;17;Van het toestandsaspect BDB-Algemene opmerking is "
                  "de klokwaarde door '  -5 ' niet correct ingevuld  !"}},
        // A known main code that no block serves passes every dispatch row without a line.
        VariantCase{"KnownCodeWithoutBlock", "valid_b.JAK", 14, {{"ZZF", "AAA"}}, {}}),
    CaseName);

// valid_a.JAK, method "A": 5 BAA, 6 BAB, 7 BAJ, 8 BCA (blocks of the second set).
INSTANTIATE_TEST_SUITE_P(
    BOtherMethod, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"BaaCharacterisation1", "valid_a.JAK", 5, {{"ZZG", "C"}},
                 {"Fout;NEN3399-Informatief;5;Van het toestandsaspect BAA-Deformatie is de "
                  "karakterisering 1 door 'C' niet correct ingevuld  !"}},
        VariantCase{"BaaOutsideEveryBand", "valid_a.JAK", 5, {{"ZZI", "150"}},
                 {"Fout;NEN3399-Informatief;5;Van het toestandsaspect BAA-Deformatie de "
                  "bandbreedte door '150-' niet correct ingevuld  !"}},
        VariantCase{"BabCharacterisation2", "valid_a.JAK", 6, {{"ZZH", "E"}},
                 {"Fout;NEN3399-Informatief;6;Van het toestandsaspect BAB-Scheur is de "
                  "karakterisering 2 door 'E' niet correct ingevuld  !"}},
        VariantCase{"BabSecondClockWithoutFirst", "valid_a.JAK", 6, {{"ZZK", ""}},
                 {"Fout;Informatief-EN13508;6;Van het toestandsaspect BAB-Scheur is de klokwaarde "
                  "door '  -3 ' niet correct ingevuld  !"}},
        // Under another method than "B" the clock positions of BAB may both be blank.
        VariantCase{"BabClockEmpty", "valid_a.JAK", 6, {{"ZZK", ""}, {"ZZL", ""}}, {}},
        VariantCase{"BajCharacterisation1", "valid_a.JAK", 7, {{"ZZG", "D"}},
                 {"Fout;NEN3399-Verplicht;7;Van het toestandsaspect BAJ-Verplaatste verbinding is "
                  "de karakterisering 1 door 'D' niet correct ingevuld  !"}},
        VariantCase{"BajOutsideEveryBand", "valid_a.JAK", 7, {{"ZZI", "-5"}},
                 {"Fout;NEN3399-Verplicht;7;Van het toestandsaspect BAJ-Verplaatste verbinding de "
                  "bandbreedte door '-5-' niet correct ingevuld  !"}},
        VariantCase{"BajAxial", "valid_a.JAK", 7, {{"ZZG", "A"}}, {}},
        VariantCase{"BajAxialWithoutQuantification1", "valid_a.JAK", 7, {{"ZZG", "A"}, {"ZZI", ""}, {"ZZJ", "5"}},
                 {"Fout;ZOVJAK-Informatief;7;Van het toestandsaspect BAJ-Verplaatste verbinding is "
                  "de karakterisering 2 ten onrechte ingevuld  !",
                  "Fout;ZOVJAK-Informatief;7;Van het toestandsaspect BAJ-Verplaatste verbinding is "
                  "de kwantifisering 1 door '' niet numeriek  !"}},
        VariantCase{"BcaZeroQuantification", "valid_a.JAK", 8, {{"ZZI", "0"}},
                 {"Fout;NEN3399-Informatief;8;Van het toestandsaspect BCA-Aansluiting is de "
                  "kwantificering 1 door '0' niet correct ingevuld  !"}},
        VariantCase{"BcaNothingCodedButQuantified", "valid_a.JAK", 8, {{"ZZG", ""}, {"ZZH", ""}},
                 {"Fout;NEN3399;8;Van het toestandsaspect BCA-Aansluiting is de "
                  "Karakteriseringen, Kwantificeringen of Klokwaarden niet correct ingevuld  !"}}),
    CaseName);

// valid_b.JAK line 19: a CEA observation of manhole PUT-001, quantification 1 "VID-010".
INSTANTIATE_TEST_SUITE_P(
    CCodes, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"CeaWithoutPackage", "valid_b.JAK", 19, {{"ZZI", ""}},
                 {"Fout;ZOVJAK-Informatief;19;Van het toestandsaspect CEA-Videopakketreferentie "
                  "is de kwantificering 1 niet ingevuld  !"}},
        VariantCase{"CedListed", "valid_b.JAK", 19, {{"ZZF", "CED"}, {"ZZG", "AB"}}, {}},
        VariantCase{"CedNotListed", "valid_b.JAK", 19, {{"ZZF", "CED"}, {"ZZG", "XY1"}},
                 {"Kritieke fout;ZOVJAK-Informatief;19;De code 'XY1' Van het toestandsaspect  "
                  "CED-Materiaal van de put komt niet in de codelijst voor !"}},
        VariantCase{"CedNewCodeWithoutRemark", "valid_b.JAK", 19, {{"ZZF", "CED"}, {"ZZG", "Z"}},
                 {"Kritieke fout;ZOVJAK-Verplicht;19;Er wordt voor veld CED een nieuwe code "
                  "opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !"}},
        VariantCase{"CefNotNumeric", "valid_b.JAK", 19, {{"ZZF", "CEF"}},
                 {"Fout;ZOVJAK-Informatief;19;Van het toestandsaspect CEF-lengte putdeel is de "
                  "kwantificering 1 door 'VID-010' niet numeriek  !"}},
        VariantCase{"CegCharacterisation1", "valid_b.JAK", 19, {{"ZZF", "CEG"}, {"ZZG", "D"}},
                 {"Fout;ZOVJAK-Informatief;19;Van het toestandsaspect CEG-Neerslag is de "
                  "karakterisering 1 door 'D' niet correct ingevuld  !"}}),
    CaseName);

// valid_b.JAK lines 20 DAA, 21 DAN and 22 DBG of manhole PUT-001; valid_a.JAK line 9 DAN. DAN
// and DBG each reach their own block: a characterisation that the DAM or DBF block before them
// would reject draws no line.
INSTANTIATE_TEST_SUITE_P(
    DCodes, Versie21VariantTest,
    ::testing::Values(
        VariantCase{"DaaCharacterisation1", "valid_b.JAK", 20, {{"ZZG", "C"}},
                 {"Fout;Informatief-EN13508;20;Van het toestandsaspect DAA-Deformatie is de "
                  "karakterisering 1 door 'C' niet correct ingevuld  !"}},
        VariantCase{"DaaNegativeQuantification", "valid_b.JAK", 20, {{"ZZI", "-3"}},
                 {"Fout;Informatief-EN13508;20;Van het toestandsaspect DAA-Deformatie is de "
                  "kwantificering 1 door '-3' niet correct ingevuld  !"}},
        VariantCase{"DanClockThirteen", "valid_b.JAK", 21, {{"ZZK", "13"}},
                 {"Fout;Informatief-EN13508;21;Van het toestandsaspect DAN-Poreuze wand is de "
                  "klokwaarde door '13-  ' niet correct ingevuld  !"}},
        VariantCase{"DanOtherMethod", "valid_a.JAK", 9, {{"ZZK", "13"}},
                 {"Fout;Informatief-EN13508;9;Van het toestandsaspect DAN-Poreuze wand is de "
                  "klokwaarde door '13-1 ' niet correct ingevuld  !"}},
        VariantCase{"DanCharacterisationNotChecked", "valid_b.JAK", 21, {{"ZZG", "Q"}}, {}},
        // DDA's dispatch row follows the clock row of DCO, whose number is higher.
        VariantCase{"DdaClockThirteen", "valid_b.JAK", 21, {{"ZZF", "DDA"}, {"ZZK", "13"}},
                 {"Fout;Informatief-EN13508;21;Van het toestandsaspect DDA-Algemene foto is de "
                  "klokwaarde door '13-  ' niet correct ingevuld  !"}},
        VariantCase{"DbgClockFifteen", "valid_b.JAK", 22, {{"ZZK", "15"}},
                 {"Fout;Informatief;22;Van het toestandsaspect BDG-Exfiltratie is de klokwaarde "
                  "door '15-  ' niet correct ingevuld  !"}},
        VariantCase{"DbgCharacterisationNotChecked", "valid_b.JAK", 22, {{"ZZG", "Q"}}, {}}),
    CaseName);

// clang-format on

}  // namespace
}  // namespace zovjak::test
