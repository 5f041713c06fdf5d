// The whole version 2.1 rule table as the loader fills it: size, order of the record-type
// blocks, column totals, unique numbers, goto resolution and the rows that no walk reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/cl_validate.h"
#include "rule_table_paths.h"
#include "rules/fill_procedures.h"
#include "rules/rule_tables.h"

namespace zovjak {
namespace {

using rulepaths::Columns;
using rulepaths::CountBy;
using rulepaths::GotoResolution;
using rulepaths::kEndOfWalk;
using rulepaths::ResolveGoto;

class Versie21TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        colValidate first;
        VulValidatie21Deel1(first);
        VulValidatie21Deel2(first);
        if (first.Count() == 0) {
            GTEST_SKIP() << "rows 1 to 501 of the 2.1 table are not in the fill procedures yet";
        }
        ASSERT_TRUE(tables_.VulValidatieTabel("ZOVJAK2.1"));
    }
    const colValidate& Table() const { return tables_.gcolValidate21(); }

    RuleTables tables_;
};

TEST_F(Versie21TableTest, SizeFirstNumberAndClosingRow) {
    const colValidate& t = Table();
    ASSERT_EQ(t.Count(), 1358);
    EXPECT_EQ(t.Item(1).clNumber, 1000);
    EXPECT_EQ(Columns(t.Item(t.Count())), rulepaths::ClosingRowColumns());
}

TEST_F(Versie21TableTest, RecordTypesStandInContiguousBlocksInOrder) {
    std::vector<std::pair<std::string, int>> blocks;
    for (const clValidate& r : Table()) {
        if (blocks.empty() || blocks.back().first != r.clRecordType)
            blocks.push_back({r.clRecordType, 0});
        ++blocks.back().second;
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"*ALGE", 19}, {"*PUT", 108}, {"*RIOO", 145}, {"*MEET", 44}, {"*WAAR", 1042}};
    EXPECT_EQ(blocks, expected);
}

// Totals over all 1358 rows. Where the summary of the rule record states other totals (error
// types "G" 627 and "F" 547, 510 messages with "<VALUE>", 190 True gotos 99999999, three
// type-5 rows with a key in clField2), the rows themselves give the numbers below.
TEST_F(Versie21TableTest, ColumnTotals) {
    const colValidate& t = Table();
    EXPECT_EQ(CountBy(t, &clValidate::clCheckType), (std::map<std::string, int>{
                                                        {"1", 398},
                                                        {"2", 161},
                                                        {"3", 377},
                                                        {"4", 39},
                                                        {"5", 45},
                                                        {"6", 75},
                                                        {"7", 90},
                                                        {"8", 5},
                                                        {"9", 117},
                                                        {"10", 51},
                                                    }));
    EXPECT_EQ(CountBy(t, &clValidate::clErrorType),
              (std::map<std::string, int>{{"G", 628}, {"F", 546}, {"KF", 184}}));

    int withValue = 0, gotoTrueEnd = 0, gotoFalseEnd = 0, trailingBlankOperators = 0;
    int keyedCodeLists = 0;
    std::set<std::string> masks, relatedChecks;
    const std::set<std::string> operators = {"=", "<>", ">", "> ", " ", "0", ""};
    for (const clValidate& r : t) {
        SCOPED_TRACE(r.clNumber);
        const size_t value = r.clMessage.find("<VALUE>");
        withValue += value != std::string::npos ? 1 : 0;
        EXPECT_TRUE(value == std::string::npos ||
                    r.clMessage.find("<VALUE>", value + 1) == std::string::npos);
        EXPECT_TRUE(!r.clMessage.empty() || r.clErrorType == "G");
        gotoTrueEnd += r.clGotoTrue == kEndOfWalk ? 1 : 0;
        gotoFalseEnd += r.clGotoFalse == kEndOfWalk ? 1 : 0;
        trailingBlankOperators += r.clOperator == "> " ? 1 : 0;
        EXPECT_TRUE(operators.contains(r.clOperator));
        if (r.clCheckType == "7" || r.clCheckType == "9") {
            EXPECT_NE(r.clField2, "");
        }
        keyedCodeLists += r.clCheckType == "5" && !r.clField2.empty() ? 1 : 0;
        if (!r.clFormat.empty()) masks.insert(r.clFormat);
        if (r.clCheckType == "8")
            relatedChecks.insert(r.clTabel + "/" + r.clField + "/" + std::to_string(r.clNumber));
    }
    EXPECT_EQ(withValue, 509);
    EXPECT_EQ(gotoTrueEnd, 188);
    EXPECT_EQ(gotoFalseEnd, 189);
    EXPECT_EQ(trailingBlankOperators, 16);
    EXPECT_EQ(keyedCodeLists, 4);  // AED twice, AEE, and CED
    EXPECT_EQ(masks.size(), 16u);
    EXPECT_EQ(relatedChecks,
              (std::set<std::string>{"*PUT/AAD/127425", "*PUT/AAF/127625", "*ALGE/ABE/160000",
                                     "*ALGE/ABE/160100", "*ALGE/ABE/1000000"}));
}

// Every number stands once (the DAN and DBG dispatch rows have numbers of their own), from 1000
// to 3024100 in the record-type blocks and 99999999 on the closing row.
TEST_F(Versie21TableTest, NumbersAreUnique) {
    std::set<int32_t> seen;
    for (const clValidate& r : Table()) {
        EXPECT_TRUE(seen.insert(r.clNumber).second) << "number twice: " << r.clNumber;
    }
    EXPECT_EQ(*seen.begin(), 1000);
    EXPECT_EQ(*std::prev(seen.end(), 2), 3024100);
}

// Every goto names 99999999 or a later row of its own block; the only gotos that leave their
// block are the last rules of "*ALGE", "*PUT", "*RIOO" and "*MEET", and each names the first
// row of the block that follows, where the walk of the line ends.
TEST_F(Versie21TableTest, EveryGotoIsResolvedByTheWalk) {
    const colValidate& t = Table();
    std::set<std::string> leaving;
    for (int64_t p = 1; p < t.Count(); ++p) {
        const clValidate& r = t.Item(p);
        for (bool outcome : {true, false}) {
            const int32_t target = outcome ? r.clGotoTrue : r.clGotoFalse;
            GotoResolution g = ResolveGoto(t, p, target);
            if (g.kind == GotoResolution::kLeavesBlock) {
                EXPECT_EQ(t.Item(g.position).clNumber, target) << "rule " << r.clNumber;
                leaving.insert(std::to_string(r.clNumber) + (outcome ? " True" : " False"));
            } else {
                EXPECT_TRUE(g.kind == GotoResolution::kEnd || g.kind == GotoResolution::kRow)
                    << "rule " << r.clNumber << " goto " << target;
            }
        }
    }
    const std::set<std::string> expected = {
        "15500 True",  "15500 False",  "78700 False",  "78900 False", "80000 True",
        "80000 False", "163500 False", "163600 False", "163700 True", "163700 False",
        "504000 True", "504100 False", "504200 True",  "504200 False"};
    EXPECT_EQ(leaving, expected);
}

TEST_F(Versie21TableTest, OnlyTheListedRowsAreBeyondEveryWalk) {
    const colValidate& t = Table();
    std::vector<int64_t> entries;  // a walk starts at the first rule of the line's record type
    for (int64_t p = 1; p <= t.Count(); ++p) {
        if (p == 1 || t.Item(p).clRecordType != t.Item(p - 1).clRecordType) entries.push_back(p);
    }
    // 227: the second range test of AAI (146600); 410-415: the bands and clock rule of the
    // first BAE block (1003800 to 1004210); 503, 697, 960, 1055-1060 and the closing row 1358
    // as the rows 502 to 1358 give them.
    const std::vector<int64_t> expected = {227, 410,  411,  412,  413,  414,  415,  503, 697,
                                           960, 1055, 1056, 1057, 1058, 1059, 1060, 1358};
    EXPECT_EQ(rulepaths::UnreachableRows(t, entries), expected);
}

}  // namespace
}  // namespace zovjak
