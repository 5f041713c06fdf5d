// The whole version 2.0 rule table, as the loader fills it from its six procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/cl_validate.h"
#include "rules/fill_procedures.h"
#include "rules/rule_table_walk.h"
#include "rules/rule_tables.h"

namespace zovjak {
namespace {

using namespace table_walk;

const char* const kBlocks[] = {"*ALGE", "*PUT", "*RIOO", "*MEET", "*WAAR"};

class Versie20TableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new RuleTables;
        tables_->VulValidatieTabel("ZOVJAK2.0");
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }
    void SetUp() override {
        colValidate first;
        VulValidatie20Deel1(first);
        if (first.Count() == 0) {
            GTEST_SKIP() << "rows 1 to 501 (VulValidatie20Deel1 and Deel2) are not in this build "
                            "yet; the whole-table checks need them";
        }
    }
    static const colValidate& Table() { return tables_->gcolValidate20(); }

    static RuleTables* tables_;
};

RuleTables* Versie20TableTest::tables_ = nullptr;

bool IsSeparatorRow(const clValidate& row) {
    return row.clCheckType == "1" && row.clField1.starts_with("SCH") && row.clOperator == "=" &&
           row.clCheck1 == "|";
}

TEST_F(Versie20TableTest, FrameOfTheTable) {
    const colValidate& table = Table();
    ASSERT_EQ(table.Count(), 1344);
    EXPECT_EQ(table.Item(1).clNumber, 1000);
    const clValidate& last = table.Item(1344);
    EXPECT_EQ(last.clNumber, 99999999);
    EXPECT_EQ(last.clCheck1, "STOP");
    EXPECT_EQ(last.clGotoTrue, 0);
    EXPECT_EQ(last.clGotoFalse, 0);
    EXPECT_EQ(last.clMessage, "EINDE VALIDATIETABEL");

    // Each record type stands together, in this order, opening with its separator run; the
    // first four end in a row whose gotos both name the first number of the next block.
    struct Block {
        const char* type;
        int64_t firstRow, lastRow;
        int32_t firstNumber, lastNumber;
        int64_t separators;
    };
    const Block blocks[] = {
        {"*ALGE", 1, 17, 1000, 15500, 10},
        {"*PUT", 18, 121, 16000, 80000, 38},
        {"*RIOO", 122, 258, 82000, 163100, 46},
        {"*MEET", 259, 302, 500000, 504200, 19},
        {"*WAAR", 303, 1344, 900000, 99999999, 22},
    };
    int64_t allSeparators = 0;
    for (size_t b = 0; b < std::size(blocks); ++b) {
        const Block& block = blocks[b];
        SCOPED_TRACE(block.type);
        for (int64_t p = block.firstRow; p <= block.lastRow; ++p) {
            ASSERT_EQ(table.Item(p).clRecordType, block.type) << "row " << p;
        }
        EXPECT_EQ(table.Item(block.firstRow).clNumber, block.firstNumber);
        EXPECT_EQ(table.Item(block.lastRow).clNumber, block.lastNumber);
        int64_t run = 0;
        while (IsSeparatorRow(table.Item(block.firstRow + run))) ++run;
        EXPECT_EQ(run, block.separators);
        for (int64_t p = block.firstRow; p <= block.lastRow; ++p) {
            const clValidate& row = table.Item(p);
            if (!IsSeparatorRow(row)) continue;
            ++allSeparators;
            EXPECT_EQ(row.clErrorType, "F") << row.clNumber;
            EXPECT_EQ(row.clBron, "ZOVJAK-Verplicht") << row.clNumber;
        }
        if (b + 1 < std::size(blocks)) {
            const clValidate& end = table.Item(block.lastRow);
            EXPECT_EQ(end.clGotoTrue, blocks[b + 1].firstNumber);
            EXPECT_EQ(end.clGotoFalse, blocks[b + 1].firstNumber);
        }
    }
    EXPECT_EQ(allSeparators, 135);

    // The stretches of the "*WAAR" block: general rows and AE blocks, the method switch, the
    // two sets of B-code blocks, the C and D blocks.
    const Block stretches[] = {
        {"general and AE", 303, 352, 900000, 904300, 0},
        {"method switch", 353, 353, 1000000, 1000000, 0},
        {"B codes, method B", 354, 678, 1000370, 1026920, 0},
        {"B codes, other methods", 679, 1018, 2000000, 2021700, 0},
        {"C and D codes", 1019, 1343, 3000000, 3024100, 0},
    };
    for (const Block& stretch : stretches) {
        EXPECT_EQ(table.Item(stretch.firstRow).clNumber, stretch.firstNumber) << stretch.type;
        EXPECT_EQ(table.Item(stretch.lastRow).clNumber, stretch.lastNumber) << stretch.type;
    }
    const clValidate& methodSwitch = table.Item(353);
    EXPECT_EQ(methodSwitch.clCheckType, "8");
    EXPECT_EQ(methodSwitch.clGotoTrue, 1000370);
    EXPECT_EQ(methodSwitch.clGotoFalse, 2000000);
}

TEST_F(Versie20TableTest, CountsByCheckTypeAndErrorType) {
    // Per block, in the order of kBlocks.
    const std::map<std::string, std::vector<int64_t>> byCheckType = {
        {"1", {12, 40, 49, 19, 273}}, {"2", {0, 1, 3, 0, 157}},  {"3", {3, 30, 41, 7, 293}},
        {"4", {0, 10, 13, 8, 5}},     {"5", {2, 17, 17, 3, 6}},  {"6", {0, 6, 10, 6, 50}},
        {"7", {0, 0, 0, 0, 90}},      {"8", {0, 0, 4, 0, 1}},    {"9", {0, 0, 0, 1, 116}},
        {"10", {0, 0, 0, 0, 51}},
    };
    const std::map<std::string, std::vector<int64_t>> byErrorType = {
        {"KF", {3, 17, 17, 3, 7}},
        {"F", {13, 60, 84, 37, 479}},
        {"G", {1, 27, 36, 4, 556}},
    };
    std::map<std::string, std::vector<int64_t>> checkTypes, errorTypes;
    int64_t withValue = 0, emptyMessage = 0;
    for (const clValidate& row : Table()) {
        const auto block = std::find_if(std::begin(kBlocks), std::end(kBlocks),
                                        [&](const char* t) { return row.clRecordType == t; });
        ASSERT_NE(block, std::end(kBlocks)) << row.clNumber;
        const size_t b = static_cast<size_t>(block - std::begin(kBlocks));
        checkTypes.try_emplace(row.clCheckType, 5, 0).first->second[b]++;
        errorTypes.try_emplace(row.clErrorType, 5, 0).first->second[b]++;
        withValue += row.clMessage.find("<VALUE>") != std::string::npos;
        emptyMessage += row.clMessage.empty();
    }
    EXPECT_EQ(checkTypes, byCheckType);
    EXPECT_EQ(errorTypes, byErrorType);
    EXPECT_EQ(withValue, 503);
    EXPECT_EQ(emptyMessage, 466);
}

TEST_F(Versie20TableTest, NumbersAreUniqueAndRiseButAtFourRows) {
    const colValidate& table = Table();
    std::vector<int32_t> numbers;
    for (const clValidate& row : table) numbers.push_back(row.clNumber);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end())
        << "a number stands on two rows";

    // The DAN dispatch row once repeated the number before it (3007010); with its own number
    // 3007015 it rises like its neighbours, and the DBG dispatch row (3012440) still follows
    // the higher 3012610.
    std::vector<int64_t> fallingRows;
    for (int64_t p = 2; p <= table.Count(); ++p) {
        if (table.Item(p).clNumber <= table.Item(p - 1).clNumber) fallingRows.push_back(p);
    }
    EXPECT_EQ(fallingRows, (std::vector<int64_t>{396, 1062, 1214, 1298}));
    EXPECT_EQ(table.Item(396).clNumber, 1003800);
    EXPECT_EQ(table.Item(1062).clNumber, 3001100);
    EXPECT_EQ(table.Item(1214).clNumber, 3012440);
    EXPECT_EQ(table.Item(1298).clNumber, 3020120);
}

// A goto names 99999999, a later row of its own block, or the first row of the next block
// (which ends the walk of the line), as the forward search from the row itself finds them.
TEST_F(Versie20TableTest, EveryGotoResolvesWithinItsBlock) {
    const colValidate& table = Table();
    for (int64_t p = 1; p < table.Count(); ++p) {
        const clValidate& row = table.Item(p);
        for (int32_t target : {row.clGotoTrue, row.clGotoFalse}) {
            if (target == kEndOfWalk) continue;
            const int64_t next = FindForward(table, p, target);
            ASSERT_GT(next, p) << row.clNumber << " -> " << target;
            const clValidate& landing = table.Item(next);
            if (landing.clRecordType == row.clRecordType) continue;
            EXPECT_NE(table.Item(next - 1).clRecordType, landing.clRecordType)
                << row.clNumber << " -> " << target << " is not the first row of its block";
            EXPECT_EQ(table.Item(next - 1).clRecordType, row.clRecordType)
                << row.clNumber << " -> " << target << " skips a block";
        }
    }
}

TEST_F(Versie20TableTest, DispatchChainRunsFromAeaToDdg) {
    const colValidate& table = Table();
    std::vector<std::string> chain;
    int64_t dispatchRows = 0;
    for (const clValidate& row : table) dispatchRows += IsDispatchRow(row);
    EXPECT_EQ(dispatchRows, 130);

    // Following False gotos from the AEA dispatch row: the AE codes, the method switch and,
    // from each of its targets, one set of B codes and then the C and D codes.
    for (int32_t setStart : {1000370, 2000000}) {
        chain.clear();
        int64_t p = 1;
        while (p <= table.Count() && !IsDispatchRow(table.Item(p))) ++p;
        while (p != 0 && table.Item(p).clNumber != 1000000) {
            chain.push_back(table.Item(p).clCheck1);
            p = FindForward(table, p, table.Item(p).clGotoFalse);
        }
        ASSERT_NE(p, 0);
        p = FindForward(table, p, setStart);
        while (p != 0) {
            const clValidate& row = table.Item(p);
            ASSERT_TRUE(IsDispatchRow(row)) << row.clNumber;
            chain.push_back(row.clCheck1);
            if (row.clGotoFalse == kEndOfWalk) break;
            p = FindForward(table, p, row.clGotoFalse);
        }
        ASSERT_EQ(chain.size(), 7u + 36u + 51u) << setStart;
        EXPECT_EQ(chain.front(), "AEA");
        EXPECT_EQ(chain[7], "BAA");
        EXPECT_EQ(chain[43], "CEA");
        EXPECT_EQ(chain.back(), "DDG");
    }
}

// The walk starts a line at the first row of its record type; no line of a version 2.0 file
// is walked as "*MEET". The rows that no line can reach are the known dead rows.
TEST_F(Versie20TableTest, OnlyTheKnownDeadRowsAreOutOfReach) {
    const colValidate& table = Table();
    std::vector<WalkEntry> entries;
    for (const char* type : {"*ALGE", "*PUT", "*RIOO", "*WAAR"}) {
        for (int64_t p = 1; p <= table.Count(); ++p) {
            if (table.Item(p).clRecordType == type) {
                entries.push_back({p, "*"});
                break;
            }
        }
    }
    std::vector<int32_t> expected = {146600};  // "*RIOO": the AAI range row
    for (const clValidate& row : table) {
        if (row.clRecordType == "*MEET") expected.push_back(row.clNumber);
    }
    const std::vector<int32_t> waar = {
        1003800, 1003900, 1004000, 1004100, 1004200, 1004210,  // BAE, method B: band and clock
        1013300,                                               // BAN, method B
        2000190,                                               // BAA, other methods
        2016350,                                               // BCC, other methods
        2019400, 2019500,                                      // BDD, other methods
        3000220, 3000230, 3000240, 3000250, 3000260, 3000270,  // second CEF block
        3021810, 3021820,                                      // DDD: characterisation 3
        99999999,                                              // closing row
    };
    expected.insert(expected.end(), waar.begin(), waar.end());
    EXPECT_EQ(UnreachedNumbers(table, entries, 1, table.Count()), expected);
}

}  // namespace
}  // namespace zovjak
