/*
 * Tests how rule tables are loaded and indexed. VulValidatieTabel accepts only the exact texts
 * "ZOVJAK2.1" and "ZOVJAK2.0", fills each version's table and index once, and leaves the other
 * version alone. FillTable runs fill procedures in order, but a throw leaves the table, index and
 * filled flag as they were. RuleIndex splits the rows into blocks of consecutive rows with the
 * same record type and resolves each goto forward within its block.
 */
#include "rules/rule_tables.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace zovjak {
namespace {

TEST(VulValidatieTabelTest, FillsEachVersionOnce) {
    RuleTables rules;
    // Texts that differ only in case, a leading or trailing blank, the minor version, or that are
    // empty are all rejected, and none of them marks a table as filled.
    for (const char* other : {"zovjak2.1", "ZOVJAK2.1 ", " ZOVJAK2.1", "ZOVJAK2.2", "?", ""}) {
        EXPECT_FALSE(rules.VulValidatieTabel(other)) << "[" << other << "]";
    }
    EXPECT_FALSE(rules.bValidatie21());
    EXPECT_FALSE(rules.bValidatie20());

    const std::string versie = "ZOVJAK2.1";
    EXPECT_TRUE(rules.VulValidatieTabel(versie));
    // The argument is a const string, so the call can't change it; this check confirms it still
    // reads the same afterwards.
    EXPECT_EQ(versie, "ZOVJAK2.1");
    EXPECT_TRUE(rules.bValidatie21());
    EXPECT_FALSE(rules.bValidatie20());
    const int64_t rows21 = rules.gcolValidate21().Count();
    EXPECT_EQ(rules.index21().Count(), rows21);
    EXPECT_EQ(rules.gcolValidate20().Count(), 0);

    // A second call adds nothing.
    EXPECT_TRUE(rules.VulValidatieTabel("ZOVJAK2.1"));
    EXPECT_EQ(rules.gcolValidate21().Count(), rows21);

    EXPECT_TRUE(rules.VulValidatieTabel("ZOVJAK2.0"));
    EXPECT_TRUE(rules.bValidatie20());
    EXPECT_EQ(rules.index20().Count(), rules.gcolValidate20().Count());
    EXPECT_EQ(rules.gcolValidate21().Count(), rows21);
    // Once every row is transcribed, each table runs from rule 1000 to the closing row.
    for (const colValidate* table : {&rules.gcolValidate21(), &rules.gcolValidate20()}) {
        const int64_t n = table->Count();
        if (n == 1358 || n == 1344) {
            EXPECT_EQ(table->Item(1).clNumber, 1000);
            EXPECT_EQ(table->Item(n).clNumber, 99999999);
        }
    }
}

void TwoRows(colValidate& t) {
    t.Add(clValidate{10, "*PUT"});
    t.Add(clValidate{20, "*PUT"});
}
void OneRow(colValidate& t) { t.Add(clValidate{30, "*WAAR"}); }
// The row is added before the throw, so the test sees whether rows added before a failure survive
// it.
void OutOfMemory(colValidate& t) {
    t.Add(clValidate{40, "*WAAR"});
    throw std::bad_alloc();
}

TEST(FillTableTest, APartlyFilledTableIsNeverTakenForComplete) {
    colValidate table;
    RuleIndex index;
    bool filled = false;
    // OneRow never runs. TwoRows and OutOfMemory had already added three rows, yet the table and
    // the index must end up empty.
    EXPECT_THROW(FillTable(table, index, filled, {TwoRows, OutOfMemory, OneRow}), std::bad_alloc);
    EXPECT_FALSE(filled);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(index.Count(), 0);

    // The next attempt fills it whole, in the order of the procedures.
    FillTable(table, index, filled, {TwoRows, OneRow});
    EXPECT_TRUE(filled);
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Item(1).clNumber, 10);
    EXPECT_EQ(table.Item(3).clNumber, 30);
    EXPECT_EQ(index.Count(), 3);
    EXPECT_EQ(index.Blocks("*PUT").size(), 1u);
    EXPECT_EQ(index.Blocks("*WAAR").size(), 1u);
}

TEST(RuleIndexTest, BlocksAndGotos) {
    colValidate table;
    auto add = [&](int32_t nr, const char* type, int32_t onTrue, int32_t onFalse) {
        clValidate r;
        r.clNumber = nr;
        r.clRecordType = type;
        r.clGotoTrue = onTrue;
        r.clGotoFalse = onFalse;
        table.Add(r);
    };
    // Next and Blocks use 0-based positions. Numbers 30 and 40 each appear twice, so the
    // expectations show which copy a goto lands on.
    add(10, "*WAAR", 30, 20);        // row 0
    add(30, "*WAAR", 30, 99999999);  // row 1
    add(20, "*WAAR", 30, 10);        // row 2
    add(30, "*WAAR", 20, 40);        // row 3
    add(40, "*PUT", 40, 40);         // row 4
    add(40, "*WAAR", 40, 99999999);  // row 5
    RuleIndex index(table);

    auto waar = index.Blocks("*WAAR");
    ASSERT_EQ(waar.size(), 2u);
    // Blocks are half-open ranges. The *PUT row 4 splits the *WAAR rows into [0,4) and [5,6).
    EXPECT_EQ(waar[0].begin, 0);
    EXPECT_EQ(waar[0].end, 4);
    EXPECT_EQ(waar[1].begin, 5);
    EXPECT_EQ(waar[1].end, 6);
    EXPECT_EQ(index.Blocks("*PUT").size(), 1u);
    EXPECT_TRUE(index.Blocks("*RIOO").empty());

    constexpr int64_t kBlok = RuleIndex::kEindeBlok;
    constexpr int64_t kRegel = RuleIndex::kEindeRegel;
    EXPECT_EQ(index.Next(0).onTrue, 1);  // the first of the two rows numbered 30
    EXPECT_EQ(index.Next(0).onFalse, 2);
    EXPECT_EQ(index.Next(1).onTrue, 3);  // its own number: the later row
    EXPECT_EQ(index.Next(1).onFalse, kRegel);
    EXPECT_EQ(index.Next(2).onTrue, 3);
    // Number 10 stands only at row 0, before row 2. The forward search finds nothing in the block,
    // so it gives kEindeBlok, not a backward jump.
    EXPECT_EQ(index.Next(2).onFalse, kBlok);  // earlier number
    EXPECT_EQ(index.Next(3).onTrue, kBlok);
    EXPECT_EQ(index.Next(3).onFalse, kBlok);  // 40 stands only in another block
    EXPECT_EQ(index.Next(4).onTrue, kBlok);
    EXPECT_EQ(index.Next(5).onFalse, kRegel);
}

}  // namespace
}  // namespace zovjak
