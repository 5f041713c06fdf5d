// Rows 502 to 1358 of the version 2.1 rule table, as VulValidatie21Deel3 to Deel6 add them:
// counts, the closing row, the dispatch chains, goto resolution, the rows no walk reaches,
// the totals of columns and a sample of messages checked against the LOG texts they produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/cl_validate.h"
#include "rule_table_paths.h"
#include "rules/fill_procedures.h"

namespace zovjak {
namespace {

using rulepaths::Columns;
using rulepaths::CountBy;
using rulepaths::GotoResolution;
using rulepaths::kEndOfWalk;
using rulepaths::ResolveGoto;

// The rows before 502 come from VulValidatie21Deel1 and Deel2; table row n is position n - 501.
constexpr int64_t kFirstRow = 502;
constexpr int64_t kLastRow = 1358;

const colValidate& Rows502To1358() {
    static const colValidate table = [] {
        colValidate t;
        VulValidatie21Deel3(t);
        VulValidatie21Deel4(t);
        VulValidatie21Deel5(t);
        VulValidatie21Deel6(t);
        return t;
    }();
    return table;
}

const clValidate& Row(int64_t tableRow) { return Rows502To1358().Item(tableRow - kFirstRow + 1); }

int64_t TableRow(int64_t position) { return position + kFirstRow - 1; }

// Position of the first row carrying `number`, or 0.
int64_t FindNumber(const colValidate& t, int32_t number) {
    for (int64_t p = 1; p <= t.Count(); ++p) {
        if (t.Item(p).clNumber == number) return p;
    }
    return 0;
}

bool IsDispatchRow(const clValidate& r) { return r.clField1 == "ZZF"; }

TEST(Versie21Deel3456Test, EachFillProcedureAddsItsRowsInOrder) {
    struct Case {
        const char* name;
        void (*fill)(colValidate&);
        int64_t rows;
        int32_t first;
        int32_t last;
    };
    const Case cases[] = {
        {"Deel3", VulValidatie21Deel3, 250, 1013220, 2003500},
        {"Deel4", VulValidatie21Deel4, 250, 2003600, 2019300},
        {"Deel5", VulValidatie21Deel5, 250, 2019400, 3014800},
        {"Deel6", VulValidatie21Deel6, 107, 3014900, 99999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        colValidate t;
        t.Add(clValidate{.clNumber = 7});  // rows already in the table stay first
        c.fill(t);
        ASSERT_EQ(t.Count(), c.rows + 1);
        EXPECT_EQ(t.Item(1).clNumber, 7);
        EXPECT_EQ(t.Item(2).clNumber, c.first);
        EXPECT_EQ(t.Item(t.Count()).clNumber, c.last);
    }
    EXPECT_EQ(Rows502To1358().Count(), kLastRow - kFirstRow + 1);
}

TEST(Versie21Deel3456Test, LastRowIsTheClosingRow) {
    EXPECT_EQ(Columns(Row(kLastRow)), rulepaths::ClosingRowColumns());
}

TEST(Versie21Deel3456Test, EveryRowIsAnObservationRuleWithKnownTypes) {
    const std::set<std::string> checkTypes = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::set<std::string> errorTypes = {"G", "F", "KF"};
    for (const clValidate& r : Rows502To1358()) {
        SCOPED_TRACE(r.clNumber);
        EXPECT_EQ(r.clRecordType, "*WAAR");
        EXPECT_EQ(r.clTabel, "");
        EXPECT_EQ(r.clField, "");
        EXPECT_TRUE(checkTypes.contains(r.clCheckType));
        EXPECT_TRUE(errorTypes.contains(r.clErrorType));
    }
}

// Numbers are unique, also against rows 1 to 501 (which end at 1013210), and the two numbers
// chosen for the DAN and DBG dispatch rows are among them.
TEST(Versie21Deel3456Test, NumbersAreUniqueAndFollowTheFirstRows) {
    std::set<int32_t> seen;
    for (const clValidate& r : Rows502To1358()) {
        EXPECT_TRUE(seen.insert(r.clNumber).second) << "number twice: " << r.clNumber;
        EXPECT_GT(r.clNumber, 1013210);
    }
}

// Every goto of these rows names 99999999 or a later row of the block; the four numbers that
// rows before 502 name (1013210 both ways, 1013200 and 1013100 on False, 1000000 on False)
// are found here at the rows those gotos must reach.
TEST(Versie21Deel3456Test, EveryGotoIsFoundByTheForwardSearch) {
    const colValidate& t = Rows502To1358();
    for (int64_t p = 1; p < t.Count(); ++p) {
        const clValidate& r = t.Item(p);
        for (int32_t target : {r.clGotoTrue, r.clGotoFalse}) {
            GotoResolution g = ResolveGoto(t, p, target);
            EXPECT_TRUE(g.kind == GotoResolution::kEnd || g.kind == GotoResolution::kRow)
                << "row " << TableRow(p) << " goto " << target;
        }
    }
    EXPECT_EQ(TableRow(FindNumber(t, 1013220)), 502);
    EXPECT_EQ(TableRow(FindNumber(t, 1013400)), 504);
    EXPECT_EQ(TableRow(FindNumber(t, 1013800)), 507);
    EXPECT_EQ(TableRow(FindNumber(t, 2000000)), 693);
    for (const clValidate& r : t) {
        EXPECT_EQ(r.clGotoTrue == 0 || r.clGotoFalse == 0, r.clNumber == 99999999)
            << "only the closing row has goto 0, row number " << r.clNumber;
    }
}

// Follows the False gotos of the dispatch rows from `start` and lists the codes met; the True
// goto of each dispatch row must lead to the row right after it.
std::vector<std::string> DispatchChain(int32_t start) {
    const colValidate& t = Rows502To1358();
    std::vector<std::string> codes;
    int64_t p = FindNumber(t, start);
    while (p != 0) {
        const clValidate& r = t.Item(p);
        EXPECT_TRUE(IsDispatchRow(r)) << "row " << TableRow(p);
        EXPECT_EQ(r.clCheckType, "1");
        EXPECT_EQ(r.clOperator, "=");
        EXPECT_EQ(r.clErrorType, "G");
        codes.push_back(r.clCheck1);
        GotoResolution inBlock = ResolveGoto(t, p, r.clGotoTrue);
        EXPECT_EQ(inBlock.kind, GotoResolution::kRow);
        EXPECT_EQ(inBlock.position, p + 1) << "row " << TableRow(p);
        GotoResolution next = ResolveGoto(t, p, r.clGotoFalse);
        if (next.kind != GotoResolution::kRow) {
            EXPECT_EQ(next.kind, GotoResolution::kEnd);
            break;
        }
        p = next.position;
    }
    return codes;
}

std::vector<std::string> Codes(const std::string& spaced) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 3 <= spaced.size(); i += 4) out.push_back(spaced.substr(i, 3));
    return out;
}

TEST(Versie21Deel3456Test, DispatchChainsReachEveryCodeOnceAndEndAfterDdg) {
    const std::vector<std::string> cAndD = Codes(
        "CEA CEB CEC CED CEF CEG CEF DAA DAB DAC DAD DAE DAF DAG DAH DAI DAJ DAK DAL DAM DAN DAO "
        "DAP DAQ DAR DBA DBB DBC DBD DBE DBF DBG DBH DCA DCB DCG DCH DCI DCJ DCK DCL DCM DCN DCO "
        "DDA DDB DDC DDD DDE DDF DDG");
    std::vector<std::string> methodB = Codes(
        "BAO BAP BBA BBB BBC BBD BBE BBF BBG BBH BCA BCB BCC BCD BCE BDA BDB BDC BDD BDE BDF BDG");
    std::vector<std::string> otherMethods = Codes(
        "BAA BAB BAC BAD BAE BAF BAG BAH BAI BAJ BAK BAL BAM BAN BAO BAP BBA BBB BBC BBD BBE BBF "
        "BBG BBH BCA BCB BCC BCD BCE BDA BDB BDC BDD BDE BDF BDG");
    ASSERT_EQ(cAndD.size(), 51u);
    methodB.insert(methodB.end(), cAndD.begin(), cAndD.end());
    otherMethods.insert(otherMethods.end(), cAndD.begin(), cAndD.end());

    // The BAN dispatch row (1013100, before row 502) goes False to the BAO dispatch row.
    EXPECT_EQ(DispatchChain(1013800), methodB);
    EXPECT_EQ(DispatchChain(2000000), otherMethods);

    int64_t dispatchRows = 0;
    for (const clValidate& r : Rows502To1358()) dispatchRows += IsDispatchRow(r) ? 1 : 0;
    EXPECT_EQ(dispatchRows, 109);  // 22 + 36 + 51: every dispatch row lies on a chain
}

TEST(Versie21Deel3456Test, OnlyTheListedRowsAreBeyondEveryWalk) {
    const colValidate& t = Rows502To1358();
    // Where the walk enters these rows from rows 1 to 501.
    std::vector<int64_t> entries;
    for (int32_t n : {1013220, 1013400, 1013800, 2000000}) entries.push_back(FindNumber(t, n));
    std::vector<int64_t> unreached;
    for (int64_t p : rulepaths::UnreachableRows(t, entries)) unreached.push_back(TableRow(p));
    // 503: BAN clock row named by no goto; 697: BAA second blank test named by no goto;
    // 960: BCC letter range of ZZG, passed by the blank test on both outcomes; 1055-1060: the
    // second CEF block, whose dispatch row never matches after the first; 1358: closing row.
    const std::vector<int64_t> expected = {503, 697, 960, 1055, 1056, 1057, 1058, 1059, 1060, 1358};
    EXPECT_EQ(unreached, expected);
}

TEST(Versie21Deel3456Test, ColumnTotalsOfRows502To1358) {
    const colValidate& t = Rows502To1358();
    EXPECT_EQ(CountBy(t, &clValidate::clErrorType),
              (std::map<std::string, int>{{"G", 464}, {"F", 392}, {"KF", 1}}));
    EXPECT_EQ(CountBy(t, &clValidate::clBron), (std::map<std::string, int>{
                                                   {"NEN3399-Informatief", 306},
                                                   {"Informatief-EN13508", 203},
                                                   {"NEN3399-Verplicht", 200},
                                                   {"ZOVJAK-Informatief", 76},
                                                   {"NEN3399", 39},
                                                   {"Informatief", 30},
                                                   {"EN13508", 1},
                                                   {"Informatief-EN13509", 1},
                                                   {"STOP", 1},
                                               }));
    EXPECT_EQ(CountBy(t, &clValidate::clCheckType), (std::map<std::string, int>{
                                                        {"1", 217},
                                                        {"2", 137},
                                                        {"3", 244},
                                                        {"4", 4},
                                                        {"5", 1},
                                                        {"6", 42},
                                                        {"7", 70},
                                                        {"9", 103},
                                                        {"10", 39},
                                                    }));

    std::map<std::string, int> dispatchSources, clockOperators;
    int trailingBlankOperators = 0, withValue = 0, emptyMessages = 0, blankMessages = 0;
    int gotoTrueEnd = 0, gotoFalseEnd = 0;
    for (const clValidate& r : t) {
        if (IsDispatchRow(r)) ++dispatchSources[r.clBron];
        if (r.clCheckType == "9") {
            ++clockOperators[r.clOperator];
            EXPECT_EQ(r.clField1 + r.clField2, "ZZKZZL");
        }
        trailingBlankOperators += r.clOperator == "> " ? 1 : 0;
        withValue += r.clMessage.find("<VALUE>") != std::string::npos ? 1 : 0;
        gotoTrueEnd += r.clGotoTrue == kEndOfWalk ? 1 : 0;
        gotoFalseEnd += r.clGotoFalse == kEndOfWalk ? 1 : 0;
        if (IsDispatchRow(r) || r.clNumber == 99999999) continue;
        emptyMessages += r.clMessage.empty() ? 1 : 0;
        blankMessages += r.clMessage == " " ? 1 : 0;
        if (r.clErrorType == "G") {
            EXPECT_TRUE(r.clMessage.empty() || r.clMessage == " ") << r.clNumber;
        } else {
            EXPECT_FALSE(r.clMessage.empty() || r.clMessage == " ") << r.clNumber;
        }
    }
    // The row tables give 37 dispatch rows "NEN3399-Verplicht" (the total over the sources
    // would otherwise exceed the 109 dispatch rows).
    EXPECT_EQ(dispatchSources, (std::map<std::string, int>{{"NEN3399-Verplicht", 37},
                                                           {"NEN3399-Informatief", 35},
                                                           {"Informatief-EN13508", 29},
                                                           {"ZOVJAK-Informatief", 7},
                                                           {"EN13508", 1}}));
    EXPECT_EQ(clockOperators, (std::map<std::string, int>{{"<>", 100}, {"=", 3}}));
    EXPECT_EQ(trailingBlankOperators, 16);
    EXPECT_EQ(emptyMessages, 342);
    EXPECT_EQ(blankMessages, 12);
    // 334 rows of the message forms with "<VALUE>" and 15 whole texts that carry it.
    EXPECT_EQ(withValue, 349);
    EXPECT_EQ(gotoTrueEnd, 152);
    EXPECT_EQ(gotoFalseEnd, 154);
}

TEST(Versie21Deel3456Test, ColumnTotalsOfDeel6) {
    colValidate t;
    VulValidatie21Deel6(t);
    EXPECT_EQ(CountBy(t, &clValidate::clCheckType),
              (std::map<std::string, int>{{"1", 31}, {"3", 28}, {"2", 23}, {"9", 17}, {"6", 8}}));
    EXPECT_EQ(CountBy(t, &clValidate::clErrorType),
              (std::map<std::string, int>{{"G", 55}, {"F", 52}}));
    EXPECT_EQ(CountBy(t, &clValidate::clBron), (std::map<std::string, int>{
                                                   {"Informatief-EN13508", 56},
                                                   {"NEN3399-Informatief", 34},
                                                   {"Informatief", 11},
                                                   {"ZOVJAK-Informatief", 5},
                                                   {"STOP", 1},
                                               }));
}

// Messages written as "Van het toestandsaspect " + label name the code of their own block
// (the last dispatch row above them), end in two blanks and "!", and hold "<VALUE>" at most once.
TEST(Versie21Deel3456Test, MessagesNameTheirOwnBlock) {
    const std::string prefix = "Van het toestandsaspect ";
    const colValidate& t = Rows502To1358();
    std::string block = "BAN";  // rows 502 to 506 finish the BAN block
    for (int64_t p = 1; p <= t.Count(); ++p) {
        const clValidate& r = t.Item(p);
        if (IsDispatchRow(r)) {
            block = r.clCheck1;
            continue;
        }
        const std::string& m = r.clMessage;
        const size_t value = m.find("<VALUE>");
        EXPECT_TRUE(value == std::string::npos ||
                    m.find("<VALUE>", value + 1) == std::string::npos);
        if (!m.starts_with(prefix)) continue;
        SCOPED_TRACE(TableRow(p));
        EXPECT_TRUE(m.ends_with("  !"));
        // The clock row of DBG carries the label "BDG-Exfiltratie".
        const std::string expected = TableRow(p) == 1229 ? "BDG" : block;
        EXPECT_EQ(m.substr(prefix.size(), 4), expected + "-");
    }
}

// Rows whose failure lines the behaviour of the blocks spells out in full: error type, source
// and message (with "<VALUE>" still in place).
TEST(Versie21Deel3456Test, MessagesMatchTheLinesTheyWrite) {
    struct Case {
        int64_t row;
        const char* errorType;
        const char* bron;
        const char* message;
    };
    const Case cases[] = {
        {502, "F", "NEN3399",
         "Van het toestandsaspect BAN-Poreuze buis is de Karakteriseringen, Kwantificeringen of "
         "Klokwaarden niet correct ingevuld  !"},
        {580, "F", "NEN3399-Informatief",
         "Van het toestandsaspect BBF-Infiltratie buis is de klokwaarde door '<VALUE>' niet "
         "correct ingevuld  !"},
        {619, "F", "NEN3399-Verplicht",
         "Van het toestandsaspect BCC-Kromming in riool is de karakterisering 1 of 2 niet correct "
         "ingevuld  !"},
        {621, "F", "NEN3399-Verplicht",
         "Van het toestandsaspect BCC-Kromming in riool  is de karakterisering 2 door '<VALUE>' "
         "niet correct ingevuld  !"},
        {722, "F", "NEN3399-Informatief",
         "Van het toestandsaspect BAC-Breuk/Instorting is de kwantificering 1 - Lengte van de "
         "breuk/instorting door '<VALUE>' niet numeriek  !"},
        {742, "F", "NEN3399-Informatief",
         "Van het toestandsaspect BAE-Ontbrekende metselspecie de Karakteriseringen, "
         "Kwantificeringen of Klokwaarden niet correct ingevuld  !"},
        {745, "F", "NEN3399-Informatief",
         "Van het toestandsaspect BAE-Ontbrekende metselspecie de bandbreedte door '<VALUE>' niet "
         "correct ingevuld  !"},
        {788, "F", "ZOVJAK-Informatief",
         "Van het toestandsaspect BAJ-Verplaatste verbinding is de karakterisering 2 ten onrechte "
         "ingevuld  !"},
        {1003, "F", "ZOVJAK-Informatief",
         "Van het toestandsaspect BDD-Waterpeil is de karakterisering 3 door '<VALUE>' niet "
         "correct ingevuld  !"},
        {1015, "F", "NEN3399-Informatief",
         "Van het toestandsaspect BDE-Vloeistofstroom in binnenkomende buis is de kwantificering 1 "
         "door '<VALUE>' niet correct ingevuld  !"},
        {1034, "F", "ZOVJAK-Informatief",
         "Van het toestandsaspect CEA-Videopakketreferentie is de kwantificering 1 niet ingevuld  "
         "!"},
        {1044, "F", "ZOVJAK-Informatief",
         "Van het toestandsaspect CEC-Vorm is de kwantificering 2 door '<VALUE>' niet correct "
         "ingevuld  !"},
        {1046, "KF", "ZOVJAK-Informatief",
         "De code '<VALUE>' Van het toestandsaspect  CED-Materiaal van de put komt niet in de "
         "codelijst voor !"},
        {1049, "F", "ZOVJAK-Informatief",
         "Van het toestandsaspect CEF-lengte putdeel is de kwantificering 1 door '<VALUE>' niet "
         "numeriek  !"},
        {1071, "F", "NEN3399",
         "Van het toestandsaspect DAB-Scheur is de Karakteriseringen, Kwantificeringen of "
         "Klokwaarden niet correct ingevuld  !"},
        {1115, "F", "Informatief-EN13508",
         "Van het toestandsaspect DAI-Indringend afdichtingsmateriaal is de karakterisering 2 door "
         "'<VALUE>' niet correct ingevuld  !"},
        {1154, "F", "Informatief-EN13508",
         "Van het toestandsaspect DAN-Poreuze wand is de klokwaarde door '<VALUE>' niet correct "
         "ingevuld  !"},
        {1156, "F", "Informatief",
         "Van het toestandsaspect DAO-Grond zichtbaar de defect is de klokwaarde door '<VALUE>' "
         "niet correct ingevuld  !"},
        {1187, "F", "Informatief-EN13508",
         "Van het toestandsaspect DBB-Aangehechte afzettingen is de karakterisering 1 door "
         "'<VALUE>' niet correct ingevuld  !"},
        {1229, "F", "Informatief",
         "Van het toestandsaspect BDG-Exfiltratie is de klokwaarde door '<VALUE>' niet correct "
         "ingevuld  !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const clValidate& r = Row(c.row);
        EXPECT_EQ(r.clErrorType, c.errorType);
        EXPECT_EQ(r.clBron, c.bron);
        EXPECT_EQ(r.clMessage, c.message);
    }
}

// The rows whose placement the walk depends on: the DCO clock row stands above the DDA
// dispatch row with a higher number, and the CED code-list row names its key in clField2.
TEST(Versie21Deel3456Test, RowsThatTheWalkReadsByPosition) {
    EXPECT_EQ(Row(1311).clNumber, 3020150);
    EXPECT_EQ(Row(1312).clNumber, 3020120);
    const colValidate& t = Rows502To1358();
    GotoResolution fromDco = ResolveGoto(t, 1308 - kFirstRow + 1, 3020150);
    EXPECT_EQ(TableRow(fromDco.position), 1311);
    const clValidate& ced = Row(1046);
    EXPECT_EQ(ced.clCheckType, "5");
    EXPECT_EQ(ced.clField1, "ZZG");
    EXPECT_EQ(ced.clField2, "CED");
    const clValidate& numericRange = Row(964);  // an operator that type "2" does not read
    EXPECT_EQ(numericRange.clOperator, " ");
    EXPECT_EQ(Row(1214).clCheck1, " ");
    EXPECT_EQ(Row(1214).clCheck2, " ");
}

}  // namespace
}  // namespace zovjak
