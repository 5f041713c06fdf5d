// Rows 502 to 1344 of the version 2.0 rule table, as the last four fill procedures append them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/cl_validate.h"
#include "rules/fill_procedures.h"
#include "rules/rule_table_walk.h"

namespace zovjak {
namespace {

using namespace table_walk;

constexpr int64_t kFirstRow = 502;  // table position of the first row appended here

// The rows of the four procedures alone: position p of this table is row p + 501 of the whole.
class Versie20Deel3456Test : public ::testing::Test {
protected:
    // Builds the table once for the whole suite by running the four procedures in order on one
    // table. After each procedure it stores the running count, so counts_ holds cumulative totals
    // rather than per-procedure sizes. Every test reads this shared table, so no test may change
    // it.
    static void SetUpTestSuite() {
        table_ = new colValidate;
        VulValidatie20Deel3(*table_);
        // Each push records the total so far. With the stretch sizes the first test expects, this
        // gives 250, 500, 750 and 843.
        counts_.push_back(table_->Count());
        VulValidatie20Deel4(*table_);
        counts_.push_back(table_->Count());
        VulValidatie20Deel5(*table_);
        counts_.push_back(table_->Count());
        VulValidatie20Deel6(*table_);
        counts_.push_back(table_->Count());
    }
    // Clearing counts_ matters when the suite runs again, for example under repeated runs. Without
    // it, a second SetUpTestSuite would append four more totals and the size check of four would
    // fail.
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
        counts_.clear();
    }
    // Maps a row number of the whole 2.0 table to a position in this table. Row(502) gives
    // position 1, and Row(1344) gives 1344 - 502 + 1 = 843, the last position.
    static const clValidate& Row(int64_t tableRow) { return table_->Item(tableRow - kFirstRow + 1); }
    // Looks a row up by its number through PositionOf, where a result of 0 is treated as no row.
    // On a miss it records a failure and still returns position 1, so the caller gets a valid
    // reference and its field checks fail instead of reading out of range.
    static const clValidate& ByNumber(int32_t number) {
        const int64_t p = PositionOf(*table_, number);
        EXPECT_NE(p, 0) << number;
        return table_->Item(p == 0 ? 1 : p);
    }
    // Scans linearly and returns the first dispatch row whose main code matches. If none matches
    // it fails and returns row 1, for the same reason as ByNumber.
    static const clValidate& Dispatch(const std::string& code) {
        for (const clValidate& row : *table_) {
            if (IsDispatchRow(row) && row.clCheck1 == code) return row;
        }
        ADD_FAILURE() << "no dispatch row for " << code;
        return table_->Item(1);
    }
    // The row that a goto of the row at `position` lands on; nullptr for 99999999 or no row.
    static const clValidate* Landing(int64_t position, int32_t target) {
        // A goto of kEndOfWalk ends the walk and lands on no row. The search starts from the
        // goto's own position, and a result of 0 means no matching row ahead.
        if (target == kEndOfWalk) return nullptr;
        const int64_t p = FindForward(*table_, position, target);
        return p == 0 ? nullptr : &table_->Item(p);
    }

    // Static, so all tests of the suite share one table. Created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static colValidate* table_;
    static std::vector<int64_t> counts_;
};

colValidate* Versie20Deel3456Test::table_ = nullptr;
std::vector<int64_t> Versie20Deel3456Test::counts_;

TEST_F(Versie20Deel3456Test, EachProcedureAppendsItsStretchOfRows) {
    struct Stretch {
        const char* procedure;
        int64_t rows;
        int32_t firstNumber;
        int32_t lastNumber;
    };
    const Stretch stretches[] = {
        {"VulValidatie20Deel3", 250, 1014210, 2004500},
        {"VulValidatie20Deel4", 250, 2004600, 2020250},
        {"VulValidatie20Deel5", 250, 2020275, 3016200},
        {"VulValidatie20Deel6", 93, 3016300, 99999999},
    };
    // Asserted, not expected, so the loop never indexes counts_ past what setup recorded.
    ASSERT_EQ(counts_.size(), 4u);
    int64_t before = 0;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(stretches[i].procedure);
        // Subtracting the previous cumulative total gives this procedure's own row count. For
        // Deel6 that is 843 - 750 = 93.
        EXPECT_EQ(counts_[i] - before, stretches[i].rows);
        // before + 1 is the first position of the stretch. For Deel4, before is 250, so its first
        // row sits at position 251.
        EXPECT_EQ(table_->Item(before + 1).clNumber, stretches[i].firstNumber);
        EXPECT_EQ(table_->Item(counts_[i]).clNumber, stretches[i].lastNumber);
        before = counts_[i];
    }
    EXPECT_EQ(table_->Count(), 843);
    // Row(1343) is position 842, one before the closing row at 843.
    EXPECT_EQ(Row(1343).clNumber, 3024100);  // the DDG clock row, just before the closing row
}

TEST_F(Versie20Deel3456Test, ClosingRowEndsTheTable) {
    const clValidate& last = Row(1344);
    EXPECT_EQ(last.clNumber, 99999999);
    EXPECT_EQ(last.clRecordType, "*WAAR");
    EXPECT_EQ(last.clCheckType, "1");
    EXPECT_EQ(last.clField1, "ZZG");
    EXPECT_EQ(last.clField2, "");
    EXPECT_EQ(last.clOperator, "=");
    EXPECT_EQ(last.clCheck1, "STOP");
    EXPECT_EQ(last.clCheck2, "");
    EXPECT_EQ(last.clFormat, "");
    EXPECT_EQ(last.clTabel, "");
    EXPECT_EQ(last.clField, "");
    // The closing row's gotos are 0, not kEndOfWalk. That is why the goto test below stops before
    // the last row.
    EXPECT_EQ(last.clGotoTrue, 0);
    EXPECT_EQ(last.clGotoFalse, 0);
    EXPECT_EQ(last.clErrorType, "G");
    EXPECT_EQ(last.clMessage, "EINDE VALIDATIETABEL");
    EXPECT_EQ(last.clBron, "STOP");
}

TEST_F(Versie20Deel3456Test, EveryRowIsAWellFormedObservationRule) {
    for (const clValidate& row : *table_) {
        SCOPED_TRACE(row.clNumber);
        EXPECT_EQ(row.clRecordType, "*WAAR");
        // std::stoi throws on a non-numeric type, so such a row ends the test with an exception
        // rather than a failed expectation.
        const int type = std::stoi(row.clCheckType);
        // The round trip through to_string rejects text that stoi would accept. "01" or "1 " both
        // parse to 1 but print as "1".
        EXPECT_TRUE(type >= 1 && type <= 10 && std::to_string(type) == row.clCheckType);
        EXPECT_TRUE(row.clErrorType == "KF" || row.clErrorType == "F" || row.clErrorType == "G");
        if (row.clErrorType != "G") {
            EXPECT_FALSE(row.clMessage.empty());
        }
        const size_t value = row.clMessage.find("<VALUE>");
        if (value != std::string::npos) {
            // Searching again from just past the first hit allows at most one <VALUE> placeholder
            // per message.
            EXPECT_EQ(row.clMessage.find("<VALUE>", value + 1), std::string::npos);
        }
        EXPECT_EQ(row.clTabel, "");
        EXPECT_EQ(row.clField, "");
        // The format column is filled exactly on type "4" rows and empty on every other type.
        EXPECT_EQ(row.clFormat.empty(), row.clCheckType != "4");
    }
}

// Where the blocks that stand here begin, by table row: the block lists state these rows.
TEST_F(Versie20Deel3456Test, BlocksStandAtTheirRows) {
    struct Mark {
        int64_t row;
        int32_t number;
    };
    const Mark marks[] = {
        {502, 1014210},  {507, 1014400},  {589, 1021700},  {678, 1026920},  {679, 2000000},
        {722, 2002700},  {754, 2004700},  {768, 2005600},  {835, 2009300},  {917, 2015300},
        {1002, 2020275}, {1014, 2021300}, {1018, 2021700}, {1019, 3000000}, {1062, 3001100},
        {1089, 3002900}, {1139, 3007015}, {1160, 3008700}, {1214, 3012440}, {1240, 3015010},
        {1241, 3015100}, {1298, 3020120}, {1343, 3024100}, {1344, 99999999},
    };
    // Both sides use whole-table row numbers, which Row converts to positions.
    for (const Mark& mark : marks) {
        EXPECT_EQ(Row(mark.row).clNumber, mark.number) << "row " << mark.row;
    }
}

TEST_F(Versie20Deel3456Test, EveryGotoLandsOnALaterRowOrEndsTheWalk) {
    // Stops before Count() so the closing row, whose gotos are 0, is never looked up.
    for (int64_t p = 1; p < table_->Count(); ++p) {  // all but the closing row
        const clValidate& row = table_->Item(p);
        for (int32_t target : {row.clGotoTrue, row.clGotoFalse}) {
            if (target == kEndOfWalk) continue;
            const int64_t next = FindForward(*table_, p, target);
            // FindForward returns 0 when no row ahead carries the target. So this one check also
            // requires every target other than kEndOfWalk to exist later in the table.
            EXPECT_GT(next, p) << row.clNumber << " -> " << target;
            if (next != 0) {
                // A landing before Count() means no goto reaches the closing row directly.
                EXPECT_LT(next, table_->Count()) << row.clNumber << " -> " << target;
            }
        }
    }
}

// 3007010 and 3012400 each named two rows; the DAN and DBG dispatch rows now have numbers of
// their own, so each goto lands where the chain needs it.
TEST_F(Versie20Deel3456Test, SharedNumbersAreSplitSoTheDispatchChainGoesOn) {
    std::vector<int32_t> numbers;
    for (const clValidate& row : *table_) numbers.push_back(row.clNumber);
    // After sorting, any duplicated number shows up as two equal neighbours, which adjacent_find
    // reports.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end())
        << "a number stands on two rows";

    const clValidate& dan = Dispatch("DAN");
    const clValidate& dbg = Dispatch("DBG");
    EXPECT_EQ(dan.clNumber, 3007015);
    EXPECT_EQ(dbg.clNumber, 3012440);

    // Follows the False goto of a code's dispatch row and returns the main code of the row it
    // lands on. The marker string cannot equal a three-letter code, so a broken link fails the
    // comparison.
    auto dispatchAfter = [&](const std::string& code) -> std::string {
        const int64_t p = PositionOf(*table_, Dispatch(code).clNumber);
        const clValidate* next = Landing(p, table_->Item(p).clGotoFalse);
        if (next == nullptr || !IsDispatchRow(*next)) return "no dispatch row";
        return next->clCheck1;
    };
    EXPECT_EQ(dispatchAfter("DAM"), "DAN");
    EXPECT_EQ(dispatchAfter("DBF"), "DBG");

    // The other gotos to the old numbers still reach the DAM clock row and the DBF ZZH range row.
    for (int32_t from : {3006900, 3007000}) {
        const int64_t p = PositionOf(*table_, from);
        const clValidate* clock = Landing(p, 3007010);
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->clCheckType, "9");
        EXPECT_EQ(clock->clGotoTrue, kEndOfWalk);
    }
    // The ZZH row 3012300 reaches the DBF range row through its False goto, not through a fixed
    // number.
    const int64_t zzh = PositionOf(*table_, 3012300);
    const clValidate* range = Landing(zzh, table_->Item(zzh).clGotoFalse);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->clCheckType, "2");
    EXPECT_EQ(range->clField1, "ZZH");
    // Each renumbered dispatch row enters its block on the number just after its own.
    EXPECT_EQ(dbg.clGotoTrue, 3012450);
    EXPECT_EQ(dan.clGotoTrue, 3007020);
}

// Builds three-letter codes from two fixed letters and a third running from `from` to `to`, both
// inclusive. Codes('D', 'A', 'A', 'R') gives DAA to DAR, which is 18 codes.
std::vector<std::string> Codes(char a, char b, char from, char to) {
    std::vector<std::string> codes;
    for (char c = from; c <= to; ++c) codes.push_back(std::string{a, b, c});
    return codes;
}

// Concatenates the lists in the order given, keeping duplicates.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Following only False gotos from a set's first dispatch row passes every dispatch row of that
// set, then the C and D codes, and ends at DDG with 99999999.
TEST_F(Versie20Deel3456Test, DispatchChainsVisitEveryCodeInOrder) {
    // The list names CEF twice, so the chain must pass two CEF dispatch rows. The total is 7 + 18
    // + 8 + 2 + 9 + 7 = 51.
    const std::vector<std::string> cd = Join({
        {"CEA", "CEB", "CEC", "CED", "CEF", "CEG", "CEF"},
        Codes('D', 'A', 'A', 'R'),
        Codes('D', 'B', 'A', 'H'),
        {"DCA", "DCB"},
        Codes('D', 'C', 'G', 'O'),
        Codes('D', 'D', 'A', 'G'),
    });
    ASSERT_EQ(cd.size(), 51u);
    // The set is 16 BA codes, 8 BB codes, 5 BC codes and 7 BD codes, 36 in all.
    const std::vector<std::string> bSet = Join({
        Codes('B', 'A', 'A', 'P'),
        Codes('B', 'B', 'A', 'H'),
        Codes('B', 'C', 'A', 'E'),
        Codes('B', 'D', 'A', 'G'),
    });
    ASSERT_EQ(bSet.size(), 36u);

    // Walks only False gotos from the given number. It stops when a False goto is kEndOfWalk or
    // when FindForward finds nothing and returns 0, and it requires every visited row to be a
    // dispatch row.
    auto chainFrom = [&](int32_t number) {
        std::vector<std::string> codes;
        int64_t p = PositionOf(*table_, number);
        while (p != 0) {
            const clValidate& row = table_->Item(p);
            EXPECT_TRUE(IsDispatchRow(row)) << row.clNumber;
            codes.push_back(row.clCheck1);
            if (row.clGotoFalse == kEndOfWalk) break;
            p = FindForward(*table_, p, row.clGotoFalse);
        }
        return codes;
    };
    // The first set continues here at its BBA dispatch row.
    EXPECT_EQ(chainFrom(1014400),
              Join({std::vector<std::string>(bSet.begin() + 16, bSet.end()), cd}));
    // Starting at the method-switch target 2000000 must pass the whole B set and then the C and D
    // codes. The call above instead skips the 16 BA codes with bSet.begin() + 16, because that
    // chain starts at BBA.
    EXPECT_EQ(chainFrom(2000000), Join({bSet, cd}));

    int64_t dispatchRows = 0;
    // A bool adds as 0 or 1, so this counts dispatch rows. The 20 are BBA to BDG of the first set
    // (36 - 16), then 36 in the second set and 51 C and D codes: 107 in all.
    for (const clValidate& row : *table_) dispatchRows += IsDispatchRow(row);
    EXPECT_EQ(dispatchRows, 20 + 36 + 51);
}

// The walk enters these rows at the BAP rows 1014210 and 1014300 (from 1014200), at the BBA
// dispatch row (from the BAP dispatch row) and at 2000000 (from the method switch).
TEST_F(Versie20Deel3456Test, OnlyTheKnownDeadRowsAreOutOfReach) {
    // Entry positions come from PositionOf. A number missing from the table would give position 0.
    const std::vector<WalkEntry> entries = {
        {PositionOf(*table_, 1014210), "BAP"},
        {PositionOf(*table_, 1014300), "BAP"},
        {PositionOf(*table_, 1014400), "*"},
        {PositionOf(*table_, 2000000), "*"},
    };
    // Listed in rising order. The closing row is expected to be unreached, because a goto of
    // 99999999 ends the walk instead of landing on it.
    const std::vector<int32_t> expected = {
        2000190,                                             // BAA: second blank test of ZZG
        2016350,                                             // BCC: range test of ZZG
        2019400, 2019500,                                    // BDD: characterisation 3
        3000220, 3000230, 3000240, 3000250, 3000260, 3000270,  // second CEF block
        3021810, 3021820,                                    // DDD: characterisation 3
        99999999,                                            // closing row
    };
    // Checks reachability over the whole of this table, from position 1 to the last.
    EXPECT_EQ(UnreachedNumbers(*table_, entries, 1, table_->Count()), expected);
}

// Compares all sixteen columns one by one. The trace tags each failure with the expected row
// number, so a mismatch names its row.
void ExpectSameRow(const clValidate& got, const clValidate& want) {
    SCOPED_TRACE(want.clNumber);
    EXPECT_EQ(got.clNumber, want.clNumber);
    EXPECT_EQ(got.clRecordType, want.clRecordType);
    EXPECT_EQ(got.clCheckType, want.clCheckType);
    EXPECT_EQ(got.clField1, want.clField1);
    EXPECT_EQ(got.clField2, want.clField2);
    EXPECT_EQ(got.clOperator, want.clOperator);
    EXPECT_EQ(got.clCheck1, want.clCheck1);
    EXPECT_EQ(got.clCheck2, want.clCheck2);
    EXPECT_EQ(got.clFormat, want.clFormat);
    EXPECT_EQ(got.clTabel, want.clTabel);
    EXPECT_EQ(got.clField, want.clField);
    EXPECT_EQ(got.clGotoTrue, want.clGotoTrue);
    EXPECT_EQ(got.clGotoFalse, want.clGotoFalse);
    EXPECT_EQ(got.clErrorType, want.clErrorType);
    EXPECT_EQ(got.clMessage, want.clMessage);
    EXPECT_EQ(got.clBron, want.clBron);
}

// A sample written out by hand: texts with blanks of their own, odd message titles and typos
// that must survive as they are, and messages built from a block's title.
TEST_F(Versie20Deel3456Test, SampleRowsHoldTheirTextsExactly) {
    // Written as clValidate aggregates in column order. Cells such as the operator "> ", a lone
    // blank and the misspelled texts must match the stored text exactly.
    const clValidate sample[] = {
        {1014320, "*WAAR", "9", "ZZK", "ZZL", "<>", "", "", "", "", "", 99999999, 99999999, "F",
         "Van het toestandsaspect BAP-Holle ruimte zichtbaar door defectis de klokwaarde door "
         "'<VALUE>' niet correct ingevuld  !",
         "NEN3399-Informatief"},
        {1019520, "*WAAR", "10", "", "", "", "", "", "", "", "", 1019900, 1019900, "F",
         "Van het toestandsaspect BBF-Infiltratie is de Karakteriseringen, Kwantificeringen of "
         "Klokwaarden niet correct ingevuld  !",
         "NEN3399"},
        {1022200, "*WAAR", "3", "ZZJ", "", "<>", " ", " ", "", "", "", 1022210, 1022270, "G", "",
         "NEN3399-Verplicht"},
        {1023540, "*WAAR", "4", "ZZJ", "", "", "", "", "######.##/######.##", "", "", 1023600,
         1023600, "F",
         "Van het toestandsaspect BCD-Beginknooppunt is de kwantificering 2, met format "
         "'######.##/######.##', door '<VALUE>' niet correct ingevuld  !",
         "NEN3399-Informatief"},
        {2010700, "*WAAR", "1", "ZZG", "", "=", "Z", "", "", "", "", 2010800, 2010800, "F",
         "Van het toestandsaspect BBB-aangehechte afzetting is de karakterisering 1 door "
         "'<VALUE>' niet correct ingevuld  !",
         "NEN3399-Informatief"},
        {2015520, "*WAAR", "1", "ZZG", "", "=", "Z", " ", "", "", "", 2015550, 2015550, "F",
         "Van het toestandsaspect BCA-Aansluiting is de karakterisering 1 door '<VALUE>' niet "
         "correct ingevuld  !",
         "NEN3399-Informatief"},
        {2016700, "*WAAR", "2", "ZZI", "", " ", "0", "90", "", "", "", 2016750, 2016750, "F",
         "Van het toestandsaspect BCC-Kromming in riool is de kwantificering 1 door '<VALUE>' "
         "niet correct ingevuld  !",
         "NEN3399-Informatief"},
        {3000130, "*WAAR", "5", "ZZG", "CED", "=", "", "", "", "", "", 99999999, 99999999, "KF",
         "De code '<VALUE>' Van het toestandsaspect  CED-Materiaal van de put komt niet in de "
         "codelijst voor !",
         "ZOVJAK-Informatief"},
        {3000160, "*WAAR", "6", "ZZI", "", "", "", "", "", "", "", 3000170, 99999999, "F",
         "Van het toestandsaspect CEF-lengte putdeel is de kwantificering 1 door '<VALUE>' niet "
         "numeriek  !",
         "ZOVJAK-Informatief"},
        {3004300, "*WAAR", "6", "ZZI", "", "", " ", "", "", "", "", 3004400, 3004450, "F",
         "Van het toestandsaspect DAI-Indringend afdichtingsmateriaal de bandbreedte door "
         "'<VALUE>' niet numeriek  !",
         "Informatief-EN13508"},
        {3007015, "*WAAR", "1", "ZZF", "", "=", "DAN", "", "", "", "", 3007020, 3007060, "G",
         "POREUZE WAND", "Informatief-EN13508"},
        {3012440, "*WAAR", "1", "ZZF", "", "=", "DBG", "", "", "", "", 3012450, 3012700, "G",
         "EXFILTRATE", "Informatief-EN13508"},
        {3012450, "*WAAR", "9", "ZZK", "ZZL", "<>", "", "", "", "", "", 99999999, 99999999, "F",
         "Van het toestandsaspect BDG-Exfiltratie is de klokwaarde door '<VALUE>' niet correct "
         "ingevuld  !",
         "Informatief"},
        {3016000, "*WAAR", "1", "ZZI", "", "> ", "-1", "", "", "", "", 3016100, 3016100, "F",
         "Van het toestandsaspect DCG-Aansluitende leiding is de kwantificering 1 door '<VALUE>' "
         "niet correct ingevuld  !",
         "Informatief-EN13508"},
        {3017200, "*WAAR", "6", "ZZI", "", "", " ", "", "", "", "", 3017300, 3017400, "F",
         "Van het toestandsaspect DCI-Stroomprofiel is de kwantificering 1 door '<VALUE>' niet "
         "numeriekd  !",
         "Informatief-EN13508"},
        {3020700, "*WAAR", "2", "ZZR", "", "", "A", "Q", "", "", "", 3020770, 3020750, "G",
         "Van het toestandsaspect DDB-Algemene opmerking is de karakterisering 3 door '<VALUE>' "
         "niet correct ingevuld  !",
         "ZOVJAK-Informatief"},
        {3021800, "*WAAR", "1", "ZZI", "", "> ", "-1", "", "", "", "", 3021850, 3021850, "F",
         "Van het toestandsaspect DDD-Waterpeil is de kwantificering 1 door '<VALUE>' niet "
         "correct ingevuld  !",
         "NEN3399-Informatief"},
    };
    // Each sample is found by number, not by position, so renumbering elsewhere does not shift
    // these checks.
    for (const clValidate& want : sample) ExpectSameRow(ByNumber(want.clNumber), want);
    // Dispatch rows 3006800 and 3012000 now name the new numbers.
    EXPECT_EQ(ByNumber(3006800).clGotoFalse, 3007015);
    // The DBF-side dispatch row 3012000 must now lead on to DBG at its own number, 3012440,
    // instead of the shared 3012400.
    EXPECT_EQ(ByNumber(3012000).clGotoFalse, 3012440);
}

}  // namespace
}  // namespace zovjak
