/*
 * Appends the last rows of the version 2.0 rule table, in the order written, to the table that the
 * earlier parts have filled. Each observation block opens with a type "1" row that compares ZZF
 * with a code, for example "DCH". Its clGotoTrue leads into the block's checks, and its
 * clGotoFalse leads to the next code's opening row. The checks in a block lead from one to the
 * next through their goto numbers and end in a type "9" row on ZZK and ZZL. Both gotos of that row
 * are 99999999, the number of the closing row. For example, DCH goes 3016400 → 3016500 → 3016600
 * or straight to 3016650 → 99999999. The last code, DDG, sends a mismatch to 99999999 as well, and
 * the closing row's gotos are 0. The rows are joined by their numbers, not by where they sit in
 * the list: 3020150 comes before 3020120 in the list and is still reached from 3019800.
 */
#include "rules/fill_procedures.h"
#include "rules/rule_row.h"

// Rows 1252 to 1344 of the version 2.0 rule table, all "*WAAR": the rest of the C and D
// observation blocks (to the end of DDG) and the closing row.
//
// Rows 3021810 and 3021820 (characterisation 3 of DDD) stand as stored: the ZZI rows before
// them go straight to the clock row 3021850, so no walk reaches them.

namespace zovjak {

namespace {

// clang-format off
// clNumber, clRecordType, clCheckType, clField1, clField2, clOperator, clCheck1, clCheck2,
// clFormat, clTabel, clField, clGotoTrue, clGotoFalse, clErrorType, clMessage, clBron
const RuleRow kRows[] = {
    {3016300,  "*WAAR", "1", "ZZJ", "",    "> ", "-1",   "",    "", "", "", 3016310,  3016310,  "F", "Van het toestandsaspect DCG-Aansluitende leiding is de kwantificering 2 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3016310,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCG-Aansluitende leiding is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3016400,  "*WAAR", "1", "ZZF", "",    "=",  "DCH",  "",    "", "", "", 3016500,  3016700,  "G", "BANKET", "Informatief-EN13508"},
    {3016500,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3016650,  3016600,  "G", "", "Informatief-EN13508"},
    {3016600,  "*WAAR", "2", "ZZG", "",    "",   "A",    "B",   "", "", "", 3016650,  3016650,  "F", "Van het toestandsaspect DCH-Banket is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3016650,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCH-Banket is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3016700,  "*WAAR", "1", "ZZF", "",    "=",  "DCI",  "",    "", "", "", 3016800,  3017700,  "G", "STROOMPROFIEL", "Informatief-EN13508"},
    {3016800,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3017100,  3016900,  "G", "", "Informatief-EN13508"},
    {3016900,  "*WAAR", "2", "ZZG", "",    "",   "A",    "B",   "", "", "", 3017100,  3017100,  "G", "", "Informatief-EN13508"},
    {3017100,  "*WAAR", "3", "ZZI", "",    "=",  " ",    " ",   "", "", "", 3017400,  3017200,  "G", "", "Informatief-EN13508"},
    {3017200,  "*WAAR", "6", "ZZI", "",    "",   " ",    "",    "", "", "", 3017300,  3017400,  "F", "Van het toestandsaspect DCI-Stroomprofiel is de kwantificering 1 door '<VALUE>' niet numeriekd  !", "Informatief-EN13508"},
    {3017300,  "*WAAR", "1", "ZZI", "",    "> ", "-1",   "",    "", "", "", 3017400,  3017400,  "F", "Van het toestandsaspect DCI-Stroomprofiel is de kwantificering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3017400,  "*WAAR", "3", "ZZJ", "",    "=",  " ",    " ",   "", "", "", 3017650,  3017500,  "G", "", "Informatief-EN13508"},
    {3017500,  "*WAAR", "6", "ZZJ", "",    "",   " ",    "",    "", "", "", 3017600,  3017650,  "F", "Van het toestandsaspect DCI-Stroomprofiel is de kwantificering 1 door '<VALUE>' niet numeriek  !", "Informatief-EN13508"},
    {3017600,  "*WAAR", "1", "ZZJ", "",    "> ", "-1",   "",    "", "", "", 3017650,  3017650,  "F", "Van het toestandsaspect DCI-Stroomprofiel is de kwantificering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3017650,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCI-Stroomprofiel is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3017700,  "*WAAR", "1", "ZZF", "",    "=",  "DCJ",  "",    "", "", "", 3017800,  3018000,  "G", "VEILIGHEIDSKETTINGEN/STANGEN", "Informatief-EN13508"},
    {3017800,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3017950,  3017900,  "G", "", "Informatief-EN13508"},
    {3017900,  "*WAAR", "2", "ZZG", "",    "",   "A",    "H",   "", "", "", 3017950,  3017950,  "F", "Van het toestandsaspect DCJ-Veiligheidsketting/Stangen is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3017950,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCJ-Veiligheidsketting/Stangen is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3018000,  "*WAAR", "1", "ZZF", "",    "=",  "DCK",  "",    "", "", "", 3018100,  3018600,  "G", "CONTROLERENDE VOORZIENING VLOEISTOFDOORSTROMING", "Informatief-EN13508"},
    {3018100,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3018400,  3018200,  "G", "", "Informatief-EN13508"},
    {3018200,  "*WAAR", "2", "ZZG", "",    "",   "A",    "I",   "", "", "", 3018400,  3018300,  "G", "", "Informatief-EN13508"},
    {3018300,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3018400,  3018400,  "F", "Van het toestandsaspect DCK-Controlerende voorziening vloeistofstroom is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3018400,  "*WAAR", "3", "ZZH", "",    "=",  "",     "",    "", "", "", 3018510,  3018500,  "G", "", "Informatief-EN13508"},
    {3018500,  "*WAAR", "2", "ZZH", "",    "",   "A",    "B",   "", "", "", 3018510,  3018510,  "F", "Van het toestandsaspect DCK-Controlerende voorziening vloeistofstroom is de karakterisering 2 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3018510,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCK-Controlerende voorziening vloeistofstroom is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3018600,  "*WAAR", "1", "ZZF", "",    "=",  "DCL",  "",    "", "", "", 3018700,  3019100,  "G", "AFGEDICHTE BUIS DOOR PUT", "Informatief-EN13508"},
    {3018700,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3018900,  3018800,  "G", "", "Informatief-EN13508"},
    {3018800,  "*WAAR", "2", "ZZG", "",    "",   "A",    "C",   "", "", "", 3018900,  3018900,  "F", "Van het toestandsaspect DCL-Afgedichte budoor put is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3018900,  "*WAAR", "3", "ZZH", "",    "=",  "",     "",    "", "", "", 3019050,  3019000,  "G", "", "Informatief-EN13508"},
    {3019000,  "*WAAR", "2", "ZZH", "",    "",   "A",    "B",   "", "", "", 3019050,  3019050,  "F", "Van het toestandsaspect DCL-Afgedichte budoor put is de karakterisering 2 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3019050,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCL-Afgedichte budoor put is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3019100,  "*WAAR", "1", "ZZF", "",    "=",  "DCM",  "",    "", "", "", 3019200,  3019400,  "G", "ZANDVANG ONDER DEKSEL", "Informatief-EN13508"},
    {3019200,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3019350,  3019300,  "G", "", "Informatief-EN13508"},
    {3019300,  "*WAAR", "2", "ZZG", "",    "",   "A",    "C",   "", "", "", 3019350,  3019350,  "F", "Van het toestandsaspect DCM-Zandvang onder deksel is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3019350,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCM-Zandvang onder deksel is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3019400,  "*WAAR", "1", "ZZF", "",    "=",  "DCN",  "",    "", "", "", 3019500,  3019700,  "G", "SLIBVANGER IN STROOMPROFIEL", "Informatief-EN13508"},
    {3019500,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3019650,  3019600,  "G", "", "Informatief-EN13508"},
    {3019600,  "*WAAR", "2", "ZZG", "",    "",   "A",    "B",   "", "", "", 3019650,  3019650,  "F", "Van het toestandsaspect DCN-Slibvanger in stroomprofiel is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3019650,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCN-Slibvanger in stroomprofiel is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3019700,  "*WAAR", "1", "ZZF", "",    "=",  "DCO",  "",    "", "", "", 3019800,  3020120,  "G", "DWARSDOORSNEDE", "Informatief-EN13508"},
    {3019800,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3020150,  3019900,  "G", "", "Informatief-EN13508"},
    {3019900,  "*WAAR", "2", "ZZG", "",    "",   "A",    "B",   "", "", "", 3020150,  3020000,  "G", "", "Informatief-EN13508"},
    {3020000,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3020150,  3020150,  "F", "Van het toestandsaspect DCO-Dwarsdoorsnede is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3020150,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DCO-Dwarsdoorsnede is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3020120,  "*WAAR", "1", "ZZF", "",    "=",  "DDA",  "",    "", "", "", 3020130,  3020200,  "G", "ALGEMENE FOTO", "NEN3399-Informatief"},
    {3020130,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDA-Algemene foto is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3020200,  "*WAAR", "1", "ZZF", "",    "=",  "DDB",  "",    "", "", "", 3020600,  3020800,  "G", "ALGEMENE OPMERKING", "NEN3399-Informatief"},
    {3020600,  "*WAAR", "3", "ZZR", "",    "<>", "",     "",    "", "", "", 3020700,  3020770,  "G", "", "ZOVJAK-Informatief"},
    {3020700,  "*WAAR", "2", "ZZR", "",    "",   "A",    "Q",   "", "", "", 3020770,  3020750,  "G", "Van het toestandsaspect DDB-Algemene opmerking is de karakterisering 3 door '<VALUE>' niet correct ingevuld  !", "ZOVJAK-Informatief"},
    {3020750,  "*WAAR", "1", "ZZR", "",    "=",  "Z",    " ",   "", "", "", 3020770,  3020770,  "F", "Van het toestandsaspect DDB-Algemene opmerking is de karakterisering 3 door '<VALUE>' niet correct ingevuld  !", "ZOVJAK-Informatief"},
    {3020770,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDB-Algemene opmerking is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3020800,  "*WAAR", "1", "ZZF", "",    "=",  "DDC",  "",    "", "", "", 3020900,  3021200,  "G", "INSPECTIE AFGEBROKEN", "NEN3399-Informatief"},
    {3020900,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3021150,  3021000,  "G", "", "NEN3399-Informatief"},
    {3021000,  "*WAAR", "2", "ZZG", "",    "",   "A",    "D",   "", "", "", 3021150,  3021100,  "G", "", "NEN3399-Informatief"},
    {3021100,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3021150,  3021150,  "F", "Van het toestandsaspect DDC-Inspectie afgebroken is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3021150,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDC-Inspectie afgebroken is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3021200,  "*WAAR", "1", "ZZF", "",    "=",  "DDD",  "",    "", "", "", 3021300,  3021900,  "G", "WATERPEIL", "NEN3399-Informatief"},
    {3021300,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3021600,  3021400,  "G", "", "NEN3399-Informatief"},
    {3021400,  "*WAAR", "2", "ZZG", "",    "",   "A",    "C",   "", "", "", 3021600,  3021500,  "G", "", "NEN3399-Informatief"},
    {3021500,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3021600,  3021600,  "F", "Van het toestandsaspect DDD-Waterpeil is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3021600,  "*WAAR", "3", "ZZI", "",    "=",  " ",    " ",   "", "", "", 3021850,  3021700,  "G", "", "NEN3399-Informatief"},
    {3021700,  "*WAAR", "6", "ZZI", "",    "",   " ",    "",    "", "", "", 3021800,  3021850,  "F", "Van het toestandsaspect DDD-Waterpeil is de kwantificering 1 door '<VALUE>' niet numeriek  !", "NEN3399-Informatief"},
    {3021800,  "*WAAR", "1", "ZZI", "",    "> ", "-1",   "",    "", "", "", 3021850,  3021850,  "F", "Van het toestandsaspect DDD-Waterpeil is de kwantificering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3021810,  "*WAAR", "3", "ZZR", "",    "=",  "",     "",    "", "", "", 3021850,  3021820,  "G", "", "ZOVJAK-Informatief"},
    {3021820,  "*WAAR", "2", "ZZR", "",    "",   "A",    "F",   "", "", "", 3021850,  3021850,  "F", "Van het toestandsaspect DDD-Waterpeil is de karakterisering 3 door '<VALUE>' niet correct ingevuld  !", "ZOVJAK-Informatief"},
    {3021850,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDD-Waterpeil is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3021900,  "*WAAR", "1", "ZZF", "",    "=",  "DDE",  "",    "", "", "", 3022000,  3022700,  "G", "VLOEISTOFSTROOM IN AANGESLOTEN BUIS", "NEN3399-Informatief"},
    {3022000,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3022200,  3022100,  "G", "", "NEN3399-Informatief"},
    {3022100,  "*WAAR", "2", "ZZG", "",    "",   "A",    "B",   "", "", "", 3022200,  3022200,  "F", "Van het toestandsaspect DDE-Vloeistof in aangesloten buis is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3022200,  "*WAAR", "3", "ZZH", "",    "=",  "",     "",    "", "", "", 3022400,  3022300,  "G", "", "NEN3399-Informatief"},
    {3022300,  "*WAAR", "2", "ZZH", "",    "",   "A",    "C",   "", "", "", 3022400,  3022400,  "F", "Van het toestandsaspect DDE-Vloeistof in aangesloten buis is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3022400,  "*WAAR", "3", "ZZI", "",    "=",  " ",    " ",   "", "", "", 3022610,  3022500,  "G", "", "NEN3399-Informatief"},
    {3022500,  "*WAAR", "6", "ZZI", "",    "",   " ",    "",    "", "", "", 3022600,  3022610,  "F", "Van het toestandsaspect DDE-Vloeistof in aangesloten buis is de kwantificering 1 door '<VALUE>' niet numeriek  !", "NEN3399-Informatief"},
    {3022600,  "*WAAR", "2", "ZZI", "",    " ",  "0",    "100", "", "", "", 3022610,  3022610,  "F", "Van het toestandsaspect DDE-Vloeistof in aangesloten buis is de kwantificering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3022610,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDE-Vloeistof in aangesloten buis is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief-EN13508"},
    {3022700,  "*WAAR", "1", "ZZF", "",    "=",  "DDF",  "",    "", "", "", 3022800,  3023700,  "G", "ATMOSFEER IN PUT", "NEN3399-Informatief"},
    {3022800,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3023100,  3022900,  "G", "", "NEN3399-Informatief"},
    {3022900,  "*WAAR", "2", "ZZG", "",    "",   "A",    "C",   "", "", "", 3023100,  3023000,  "G", "", "NEN3399-Informatief"},
    {3023000,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3023100,  3023100,  "F", "Van het toestandsaspect DDF-Atmosfeer in put is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3023100,  "*WAAR", "3", "ZZI", "",    "=",  " ",    " ",   "", "", "", 3023400,  3023200,  "G", "", "NEN3399-Informatief"},
    {3023200,  "*WAAR", "6", "ZZI", "",    "",   " ",    "",    "", "", "", 3023300,  3023400,  "F", "Van het toestandsaspect DDF-Atmosfeer is de kwantificering 1 door '<VALUE>' niet numeriek  !", "NEN3399-Informatief"},
    {3023300,  "*WAAR", "2", "ZZI", "",    " ",  "0",    "100", "", "", "", 3023400,  3023400,  "F", "Van het toestandsaspect DDF-Atmosfeer is de kwantificering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3023400,  "*WAAR", "3", "ZZJ", "",    "=",  " ",    " ",   "", "", "", 3023600,  3023500,  "G", "", "NEN3399-Informatief"},
    {3023500,  "*WAAR", "6", "ZZJ", "",    "",   " ",    "",    "", "", "", 3023600,  3023600,  "F", "Van het toestandsaspect DDF-Atmosfeer is de kwantificering 2 door '<VALUE>' niet numeriek  !", "NEN3399-Informatief"},
    {3023600,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDF-Atmosfeer is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {3023700,  "*WAAR", "1", "ZZF", "",    "=",  "DDG",  "",    "", "", "", 3023800,  99999999, "G", "VERLIES VAN BEELD", "NEN3399-Informatief"},
    {3023800,  "*WAAR", "3", "ZZG", "",    "=",  "",     "",    "", "", "", 3024100,  3023900,  "G", "", "NEN3399-Informatief"},
    {3023900,  "*WAAR", "2", "ZZG", "",    "",   "A",    "C",   "", "", "", 3024100,  3024000,  "G", "", "NEN3399-Informatief"},
    {3024000,  "*WAAR", "1", "ZZG", "",    "=",  "Z",    "",    "", "", "", 3024100,  3024100,  "F", "Van het toestandsaspect DDG-Verlies van beeld is de karakterisering 1 door '<VALUE>' niet correct ingevuld  !", "NEN3399-Informatief"},
    {3024100,  "*WAAR", "9", "ZZK", "ZZL", "<>", "",     "",    "", "", "", 99999999, 99999999, "F", "Van het toestandsaspect DDG-Verlies van beeld is de klokwaarde door '<VALUE>' niet correct ingevuld  !", "Informatief"},
    {99999999, "*WAAR", "1", "ZZG", "",    "=",  "STOP", "",    "", "", "", 0,        0,        "G", "EINDE VALIDATIETABEL", "STOP"},
};
// clang-format on

}  // namespace

// The array overload takes the row count from kRows, so adding a row needs no count to be changed.
// This part comes last in the 2.0 fill list, so its closing row 99999999 becomes the final entry
// of the table.
void VulValidatie20Deel6(colValidate& gcolValidate20) { AddRows(gcolValidate20, kRows); }

}  // namespace zovjak
