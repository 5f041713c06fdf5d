// Rows 1 to 501 of the version 2.1 rule table, checked against the structure they must have:
// block boundaries, separator rows against the 2.1 layout, goto targets, the few rows that
// carry blanks on purpose, and the dispatch chain of the observation codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "layouts/layout_table.h"
#include "model/cl_validate.h"
#include "rules/fill_procedures.h"

namespace zovjak {
namespace {

// Goto target that ends the walk; the tests expect it only on *WAAR rows, and never among the
// first 251 rows.
constexpr int32_t kEnd = 99999999;

// The first 501 rows as the loader builds them: the first procedure, then the second.
std::vector<clValidate> FirstRows() {
    // The table appends, so Deel1 must run before Deel2 for row k of the result to be table row k.
    colValidate table;
    VulValidatie21Deel1(table);
    VulValidatie21Deel2(table);
    // Copies the rows into a vector so the tests can index from 0 and use size_t positions.
    return {table.begin(), table.end()};
}

const std::vector<clValidate>& Rows() {
    // Built once, on first use, and shared by every test through a const reference, so no test can
    // change what another sees.
    static const std::vector<clValidate> rows = FirstRows();
    return rows;
}

// Index (0-based) of the first row numbered n at or after position from, or -1.
int64_t FindForward(const std::vector<clValidate>& rows, int32_t n, size_t from) {
    // The search starts at from, never earlier, so it resolves a goto only forward. Of two rows
    // with the same number it finds the first one at or after from.
    for (size_t i = from; i < rows.size(); ++i) {
        if (rows[i].clNumber == n) return static_cast<int64_t>(i);
    }
    // Reached for numbers that are not among these 501 rows, such as targets in rows of the third
    // procedure or kEnd.
    return -1;
}

// A prefix test: rfind from position 0 matches only at the start, so "SCH12" counts and "XSCH12"
// does not.
bool IsSeparatorRow(const clValidate& r) { return r.clField1.rfind("SCH", 0) == 0; }

TEST(VulValidatie21Deel12Test, EachProcedureAppendsItsRowsInOrder) {
    colValidate table;
    VulValidatie21Deel1(table);
    // Item is 1-based, so Item(1) is the first row and Item(Count()) the last.
    ASSERT_EQ(table.Count(), 251);
    EXPECT_EQ(table.Item(1).clNumber, 1000);
    EXPECT_EQ(table.Item(251).clNumber, 161700);

    VulValidatie21Deel2(table);
    ASSERT_EQ(table.Count(), 501);
    EXPECT_EQ(table.Item(1).clNumber, 1000);  // appended behind, nothing replaced
    EXPECT_EQ(table.Item(252).clNumber, 162000);
    EXPECT_EQ(table.Item(501).clNumber, 1013210);

    // A fresh table given only Deel2 gets its 250 rows too, so Deel2 does not depend on the rows
    // Deel1 added.
    colValidate second;
    VulValidatie21Deel2(second);
    EXPECT_EQ(second.Count(), 250);
}

TEST(VulValidatie21Deel12Test, RecordTypeBlocksAreContiguousWithTheirSeparatorsFirst) {
    struct Block {
        const char* recordType;
        // Counted from 1, as Item counts, hence the "- 1" when indexing the vector.
        int64_t firstRow, lastRow;  // 1-based table rows
        int32_t firstNumber, lastNumber;
        int64_t separators;  // leading separator rows
    };
    const Block blocks[] = {
        {"*ALGE", 1, 19, 1000, 15500, 11},       {"*PUT", 20, 127, 16000, 80000, 39},
        {"*RIOO", 128, 272, 82000, 163700, 48},  // 128-251 first part, 252-272 second
        {"*MEET", 273, 316, 500000, 504200, 19}, {"*WAAR", 317, 501, 900000, 1013210, 22},
    };
    const auto& rows = Rows();
    ASSERT_EQ(rows.size(), 501u);
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.recordType);
        EXPECT_EQ(rows[b.firstRow - 1].clNumber, b.firstNumber);
        EXPECT_EQ(rows[b.lastRow - 1].clNumber, b.lastNumber);
        for (int64_t row = b.firstRow; row <= b.lastRow; ++row) {
            const clValidate& r = rows[row - 1];
            EXPECT_EQ(r.clRecordType, b.recordType) << "table row " << row;
            // Separators must form an unbroken prefix of the block. For *ALGE, rows 1 to 11 must
            // be separators and rows 12 to 19 must not.
            EXPECT_EQ(IsSeparatorRow(r), row < b.firstRow + b.separators) << "table row " << row;
        }
    }
    std::map<std::string, int> perType;
    for (const clValidate& r : rows) ++perType[r.clRecordType];
    // Five entries mean that no row carries a record type outside the five blocks.
    EXPECT_EQ(perType.size(), 5u);

    // The first procedure ends inside the pipe block after 124 of its rows.
    int pipeRowsOfFirst = 0;
    // The bool adds as 0 or 1. Table rows 128 to 251 make the 124 pipe rows of the first
    // procedure.
    for (size_t i = 0; i < 251; ++i) pipeRowsOfFirst += rows[i].clRecordType == "*RIOO";
    EXPECT_EQ(pipeRowsOfFirst, 124);
}

TEST(VulValidatie21Deel12Test, SeparatorRowsMatchTheLayoutPositionsInOrder) {
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.1");
    std::map<std::string, std::vector<int32_t>> layoutPositions;
    for (const clRowFields& f : layout.gcolRowFields()) {
        if (f.clField.rfind("SCH", 0) == 0) {
            // The layout names each separator field by its start position, so a start of 12 must
            // give "SCH12". The rule rows are parsed the same way below.
            ASSERT_EQ(f.clField, "SCH" + std::to_string(f.clStartPos));
            layoutPositions[f.clRecordType].push_back(f.clStartPos);
        }
    }

    const auto& rows = Rows();
    std::map<std::string, std::vector<int32_t>> rulePositions;
    int separators = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const clValidate& r = rows[i];
        if (!IsSeparatorRow(r)) continue;
        ++separators;
        SCOPED_TRACE(r.clNumber);
        // Strips "SCH", leaving the position text that is also spliced into the expected message.
        const std::string p = r.clField1.substr(3);
        ASSERT_FALSE(p.empty());
        // Digits only, so stoi neither throws nor silently drops trailing characters.
        ASSERT_EQ(p.find_first_not_of("0123456789"), std::string::npos);
        rulePositions[r.clRecordType].push_back(std::stoi(p));
        EXPECT_EQ(r.clCheckType, "1");
        EXPECT_EQ(r.clField2, "");
        EXPECT_EQ(r.clOperator, "=");
        EXPECT_EQ(r.clCheck1, "|");
        EXPECT_EQ(r.clCheck2 + r.clFormat + r.clTabel + r.clField, "");
        // Both gotos name the next row, so a separator check never changes the path. rows[i + 1]
        // exists because each block also holds non-separator rows after its separators.
        EXPECT_EQ(r.clGotoTrue, rows[i + 1].clNumber);
        EXPECT_EQ(r.clGotoFalse, rows[i + 1].clNumber);
        EXPECT_EQ(r.clErrorType, "KF");
        EXPECT_EQ(r.clBron, "ZOVJAK-Verplicht");
        EXPECT_EQ(r.clMessage, "Het scheidingsteken '|' staat niet op positie " + p + "  !");
    }
    // 98 separators in the first procedure's rows and 41 in the second. Per block this is 11 + 39
    // + 48 + 19 + 22.
    EXPECT_EQ(separators, 98 + 41);
    // Vectors compare in order, so the separators must follow the layout positions in sequence per
    // record type, not just as a set.
    EXPECT_EQ(rulePositions, layoutPositions);
}

TEST(VulValidatie21Deel12Test, NumbersAreUniqueAndRiseExceptTheTwoBaeRules) {
    const auto& rows = Rows();
    std::set<int32_t> seen;
    std::vector<int64_t> descents;  // 1-based table rows followed by a lower number
    for (size_t i = 0; i < rows.size(); ++i) {
        // insert reports false for a number already seen, which flags a duplicate.
        EXPECT_TRUE(seen.insert(rows[i].clNumber).second) << rows[i].clNumber;
        if (i + 1 < rows.size() && rows[i + 1].clNumber <= rows[i].clNumber) {
            // Stores the 1-based row of i, which is the row just before the drop. Row 409 (index
            // 408, 1007370) is followed by 1003800.
            descents.push_back(static_cast<int64_t>(i) + 1);
        }
    }
    // 1007360 and 1007370 stand between 1003750 and 1003800.
    EXPECT_EQ(descents, std::vector<int64_t>{409});
    EXPECT_EQ(rows[407].clNumber, 1007360);
    EXPECT_EQ(rows[408].clNumber, 1007370);
    EXPECT_EQ(rows[406].clNumber, 1003750);
    EXPECT_EQ(rows[409].clNumber, 1003800);
}

TEST(VulValidatie21Deel12Test, EveryGotoLeadsForward) {
    // Maps each block to the number of the first row of the next block, the only exit a block may
    // take besides its own later rows.
    const std::map<std::string, int32_t> nextEntry = {
        {"*ALGE", 16000}, {"*PUT", 82000}, {"*RIOO", 500000}, {"*MEET", 900000}};
    std::set<std::pair<int32_t, int32_t>> blockExits;  // (rule, target)
    std::set<std::pair<int32_t, int32_t>> intoLaterRows;
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const clValidate& r = rows[i];
        for (int32_t target : {r.clGotoTrue, r.clGotoFalse}) {
            SCOPED_TRACE(testing::Message() << r.clNumber << " -> " << target);
            if (target == kEnd) {
                EXPECT_EQ(r.clRecordType, "*WAAR");
                continue;
            }
            const int64_t at = FindForward(rows, target, i + 1);
            // Found forward in the same block. A backward goto or a self-goto is not found here
            // and falls through to the checks below.
            if (at >= 0 && rows[at].clRecordType == r.clRecordType) continue;
            auto entry = nextEntry.find(r.clRecordType);
            if (entry != nextEntry.end() && entry->second == target) {
                blockExits.insert({r.clNumber, target});
                continue;
            }
            // Rules of the observation block that the third procedure adds.
            EXPECT_EQ(r.clRecordType, "*WAAR");
            EXPECT_EQ(FindForward(rows, target, 0), -1);
            EXPECT_GE(target, 1013220);
            EXPECT_LE(target, 2003500);
            intoLaterRows.insert({r.clNumber, target});
        }
    }
    const std::set<std::pair<int32_t, int32_t>> expectedExits = {
        {15500, 16000},   {78700, 82000},   {78900, 82000},   {80000, 82000},   {163500, 500000},
        {163600, 500000}, {163700, 500000}, {504000, 900000}, {504100, 900000}, {504200, 900000}};
    EXPECT_EQ(blockExits, expectedExits);
    const std::set<std::pair<int32_t, int32_t>> expectedLater = {
        {1000000, 2000000}, {1013100, 1013800}, {1013200, 1013400}, {1013210, 1013220}};
    EXPECT_EQ(intoLaterRows, expectedLater);
}

TEST(VulValidatie21Deel12Test, GotosOfTheFirstRowsKeepToTheirStatedShape) {
    const auto& rows = Rows();
    int nextRowGotos = 0;
    int otherGotos = 0;
    for (size_t i = 0; i < 251; ++i) {
        const clValidate& r = rows[i];
        EXPECT_NE(r.clGotoTrue, kEnd) << r.clNumber;
        EXPECT_NE(r.clGotoFalse, kEnd) << r.clNumber;
        if (IsSeparatorRow(r)) continue;
        // Two gotos per non-separator row. 306 means 153 such rows, and so 98 separators among the
        // 251 rows, matching the count checked earlier.
        otherGotos += 2;
        nextRowGotos +=
            (r.clGotoTrue == rows[i + 1].clNumber) + (r.clGotoFalse == rows[i + 1].clNumber);
    }
    EXPECT_EQ(otherGotos, 306);
    EXPECT_EQ(nextRowGotos, 221);
}

// Follows the gotos from the entry rows with the walk's forward search; rows of the third
// procedure and beyond are outside these rows and not followed.
TEST(VulValidatie21Deel12Test, OnlyTheStatedRowsAreUnreachable) {
    const auto& rows = Rows();
    // A depth-first search with an explicit stack, seeded with the first row of each of the five
    // blocks.
    std::vector<bool> reached(rows.size(), false);
    std::vector<size_t> todo;
    for (int32_t entry : {1000, 16000, 82000, 500000, 900000}) {
        const int64_t at = FindForward(rows, entry, 0);
        ASSERT_GE(at, 0);
        todo.push_back(static_cast<size_t>(at));
    }
    while (!todo.empty()) {
        const size_t i = todo.back();
        todo.pop_back();
        // A row can be pushed more than once, so visited rows are skipped; this also stops the
        // walk on cycles.
        if (reached[i]) continue;
        reached[i] = true;
        for (int32_t target : {rows[i].clGotoTrue, rows[i].clGotoFalse}) {
            // The walk's own forward search from the next row. Targets it cannot find, kEnd and
            // rows of later procedures, are dropped.
            const int64_t at = FindForward(rows, target, i + 1);
            if (at >= 0) todo.push_back(static_cast<size_t>(at));
        }
    }
    std::vector<int32_t> unreached;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!reached[i]) unreached.push_back(rows[i].clNumber);
    }
    const std::vector<int32_t> expected = {146600,  1003800, 1003900, 1004000,
                                           1004100, 1004200, 1004210};
    EXPECT_EQ(unreached, expected);
}

TEST(VulValidatie21Deel12Test, ColumnsHoldOnlyTheirKindsOfValue) {
    const std::set<std::string> checkTypes = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::set<std::string> errorTypes = {"KF", "F", "G"};
    const std::set<std::string> sources = {
        "ZOVJAK-Verplicht",  "ZOVJAK-Informatief",  "ZOVJAK-Soms Verplicht",
        "NEN3399-Verplicht", "NEN3399-Informatief", "NEN3399",
        "EN13508",           "Informatief-EN13508", "Informatief"};
    std::set<std::string> masks;
    std::multiset<std::string> relatedBy;
    for (const clValidate& r : Rows()) {
        SCOPED_TRACE(r.clNumber);
        EXPECT_TRUE(checkTypes.count(r.clCheckType));
        EXPECT_TRUE(errorTypes.count(r.clErrorType));
        // 1003110 is the one rule whose clBron has a blank, as the blank test below records.
        if (r.clNumber != 1003110) {
            EXPECT_TRUE(sources.count(r.clBron)) << r.clBron;
        }
        // Only rows of error type "G" may leave the message empty.
        if (r.clErrorType != "G") {
            EXPECT_FALSE(r.clMessage.empty());
        }
        const size_t value = r.clMessage.find("<VALUE>");
        if (value != std::string::npos) {
            // A second "<VALUE>", searched for from just after the first, must not exist.
            EXPECT_EQ(r.clMessage.find("<VALUE>", value + 1), std::string::npos);
        }
        // A format mask is present exactly when the check type is "4". The 16 distinct masks are
        // counted after the loop.
        EXPECT_EQ(r.clCheckType == "4", !r.clFormat.empty());
        if (r.clCheckType == "4") masks.insert(r.clFormat);
        if (r.clCheckType == "7" || r.clCheckType == "9") {
            EXPECT_FALSE(r.clField2.empty());
        }
        if (r.clCheckType == "10") {
            EXPECT_EQ(r.clField1, "");
        }
        if (r.clCheckType == "3") {
            EXPECT_TRUE(r.clOperator == "=" || r.clOperator == "<>");
        }
        if (r.clCheckType == "8") {
            relatedBy.insert(r.clField);
            EXPECT_TRUE(r.clTabel == "*ALGE" || r.clTabel == "*PUT");
        } else {
            // Only type "8" rows may name another table and field; every other row leaves both
            // empty.
            EXPECT_EQ(r.clTabel + r.clField, "");
        }
    }
    EXPECT_EQ(masks.size(), 16u);
    // A multiset, so the three rows related by ABE all count.
    const std::multiset<std::string> expectedRelated = {"ABE", "ABE", "ABE", "AAD", "AAF"};
    EXPECT_EQ(relatedBy, expectedRelated);
}

// Texts that begin or end in a blank are few and deliberate; a slip in transcription that
// drops or adds one shows up here.
TEST(VulValidatie21Deel12Test, BlanksStandExactlyWhereTheyBelong) {
    using Rules = std::set<int32_t>;
    std::map<std::string, Rules> found;
    for (const clValidate& r : Rows()) {
        const std::pair<const char*, const std::string*> columns[] = {
            {"clField1", &r.clField1}, {"clField2", &r.clField2}, {"clOperator", &r.clOperator},
            {"clCheck1", &r.clCheck1}, {"clCheck2", &r.clCheck2}, {"clFormat", &r.clFormat},
            {"clBron", &r.clBron}};
        for (const auto& [name, text] : columns) {
            // Flags text whose first or last character is a blank. Empty text is skipped, so
            // front() and back() are never called on it.
            if (!text->empty() && (text->front() == ' ' || text->back() == ' ')) {
                found[name].insert(r.clNumber);
            }
        }
        if (!r.clMessage.empty() && (r.clMessage.front() == ' ' || r.clMessage.back() == ' ')) {
            // A message may touch a blank only by being a single blank, and then only on a "G"
            // row.
            EXPECT_EQ(r.clMessage, " ") << r.clNumber;
            EXPECT_EQ(r.clErrorType, "G") << r.clNumber;
        }
    }
    const Rules blankChecks = {903110,  903120,  903200,  903300,  903400,  904100,
                               1006910, 1008300, 1009500, 1009510, 1010110, 1010120};
    // The twelve shared rules carry a blank in both check columns. Each column then adds its own
    // few.
    Rules check1 = blankChecks;
    check1.insert({58000, 160900, 58100, 78600, 160950, 903100});
    Rules check2 = blankChecks;
    check2.insert(903800);
    const std::map<std::string, Rules> expected = {{"clField1", {160000, 160100}},
                                                   {"clField2", {1009500, 1010110}},
                                                   {"clOperator", {73100, 1002260}},
                                                   {"clCheck1", check1},
                                                   {"clCheck2", check2},
                                                   {"clFormat", {75010, 149000}},
                                                   {"clBron", {1003110}}};
    EXPECT_EQ(found, expected);
}

TEST(VulValidatie21Deel12Test, DispatchChainOfTheObservationCodes) {
    const std::vector<std::string> codes = {"AEA", "AEB", "AEC", "AED", "AEE", "AEF", "AEG",
                                            "BAA", "BAB", "BAC", "BAD", "BAE", "BAF", "BAG",
                                            "BAH", "BAI", "BAJ", "BAK", "BAL", "BAM", "BAN"};
    const auto& rows = Rows();
    std::vector<size_t> dispatch;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Dispatch rows are the type "1" tests on main code field ZZF. The k-th one must test the
        // k-th code listed.
        if (rows[i].clCheckType == "1" && rows[i].clField1 == "ZZF") dispatch.push_back(i);
    }
    ASSERT_EQ(dispatch.size(), codes.size());
    for (size_t k = 0; k < dispatch.size(); ++k) {
        const size_t i = dispatch[k];
        const clValidate& r = rows[i];
        SCOPED_TRACE(r.clNumber);
        EXPECT_EQ(r.clRecordType, "*WAAR");
        EXPECT_EQ(r.clOperator, "=");
        EXPECT_EQ(r.clCheck1, codes[k]);
        EXPECT_EQ(r.clErrorType, "G");
        // Codes starting with "A" cite EN13508; the B codes cite NEN3399-Verplicht.
        EXPECT_EQ(r.clBron, codes[k][0] == 'A' ? "EN13508" : "NEN3399-Verplicht");
        EXPECT_FALSE(r.clMessage.empty());
        // On a match the walk goes on into the code's block, which starts on the next row.
        EXPECT_EQ(r.clGotoTrue, rows[i + 1].clNumber);
        // The chain passes the choice of B-code set after AEG; BAN's False leads on to BAO.
        const int32_t next = codes[k] == "AEG"   ? 1000000
                             : codes[k] == "BAN" ? 1013800
                                                 : rows[dispatch[k + 1]].clNumber;
        // Each False leads to the next dispatch row. For example AEG leaves the chain for the
        // choice row 1000000, and BAN for 1013800 in the third procedure's rows.
        EXPECT_EQ(r.clGotoFalse, next);
    }

    const int64_t choice = FindForward(rows, 1000000, 0);
    ASSERT_GE(choice, 0);
    const clValidate& c = rows[choice];
    // A type "8" test of field ABE of the *ALGE record against "B". On True it enters the
    // method-"B" set at BAA; on False it goes to 2000000 beyond these rows.
    EXPECT_EQ(c.clCheckType, "8");
    EXPECT_EQ(c.clField1 + c.clField2, "");
    EXPECT_EQ(c.clOperator, "=");
    EXPECT_EQ(c.clCheck1, "B");
    EXPECT_EQ(c.clTabel, "*ALGE");
    EXPECT_EQ(c.clField, "ABE");
    EXPECT_EQ(c.clGotoTrue, rows[dispatch[7]].clNumber);  // BAA of the set for method "B"
    EXPECT_EQ(c.clGotoFalse, 2000000);

    const int64_t mainCode = FindForward(rows, 902400, 0);
    ASSERT_GE(mainCode, 0);
    const clValidate& z = rows[mainCode];
    // When this "<>" test holds, the walk enters the chain at AEA. Otherwise it ends at kEnd with
    // the KF message that the main code is empty.
    EXPECT_EQ(z.clCheckType, "3");
    EXPECT_EQ(z.clField1, "ZZF");
    EXPECT_EQ(z.clOperator, "<>");
    EXPECT_EQ(z.clGotoTrue, rows[dispatch[0]].clNumber);
    EXPECT_EQ(z.clGotoFalse, kEnd);
    EXPECT_EQ(z.clErrorType, "KF");
    EXPECT_EQ(z.clBron, "NEN3399-Verplicht");
    EXPECT_EQ(z.clMessage, "De hoofdcode Van het toestandsaspect ZZF is niet gevuld  !");
}

}  // namespace
}  // namespace zovjak
