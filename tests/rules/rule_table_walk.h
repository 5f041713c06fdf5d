#pragma once
// Test helpers that follow a rule table's gotos the way the rule walk does, without running any
// check: a goto names a number, found by searching forward from the current row, and 99999999
// ends the walk of the line. Dispatch rows (type "1" on ZZF with "=") are the one place where
// the outcome depends on the line, and only on its main code; every other row may go either way.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/cl_validate.h"

namespace zovjak::table_walk {

inline constexpr int32_t kEndOfWalk = 99999999;

inline bool IsDispatchRow(const clValidate& row) {
    return row.clCheckType == "1" && row.clField1 == "ZZF" && row.clOperator == "=";
}

// 1-based position of the first row at or after `from` that bears `number`; 0 when none does.
inline int64_t FindForward(const colValidate& table, int64_t from, int32_t number) {
    for (int64_t p = from; p <= table.Count(); ++p) {
        if (table.Item(p).clNumber == number) return p;
    }
    return 0;
}

inline int64_t PositionOf(const colValidate& table, int32_t number) {
    return FindForward(table, 1, number);
}

// Where a walk starts: a row position and the main code of the line there ("*" for any code).
struct WalkEntry {
    int64_t position;
    std::string code;
};

// Positions of every row that some line can reach from the entries. A line is modelled by its
// main code alone: each dispatch code of the table, and one code that no dispatch row names.
// The walk of a line stops at 99999999, at a number that no later row bears, and at a row of
// another record type than the one it started in.
inline std::set<int64_t> ReachablePositions(const colValidate& table,
                                            const std::vector<WalkEntry>& entries) {
    std::set<std::string> codes{""};
    for (const clValidate& row : table) {
        if (IsDispatchRow(row)) codes.insert(row.clCheck1);
    }
    std::set<int64_t> reached;
    for (const std::string& code : codes) {
        for (const WalkEntry& entry : entries) {
            if (entry.code != "*" && entry.code != code) continue;
            const std::string& recordType = table.Item(entry.position).clRecordType;
            std::set<int64_t> seen;
            std::vector<int64_t> todo{entry.position};
            while (!todo.empty()) {
                const int64_t p = todo.back();
                todo.pop_back();
                if (!seen.insert(p).second) continue;
                const clValidate& row = table.Item(p);
                std::vector<int32_t> targets;
                if (IsDispatchRow(row)) {
                    targets.push_back(row.clCheck1 == code ? row.clGotoTrue : row.clGotoFalse);
                } else {
                    targets = {row.clGotoTrue, row.clGotoFalse};
                }
                for (int32_t target : targets) {
                    if (target == kEndOfWalk) continue;
                    const int64_t next = FindForward(table, p, target);
                    if (next == 0 || table.Item(next).clRecordType != recordType) continue;
                    todo.push_back(next);
                }
            }
            reached.insert(seen.begin(), seen.end());
        }
    }
    return reached;
}

// Numbers of the rows in [first, last] (positions) that no walk from the entries reaches.
inline std::vector<int32_t> UnreachedNumbers(const colValidate& table,
                                             const std::vector<WalkEntry>& entries,
                                             int64_t first, int64_t last) {
    const std::set<int64_t> reached = ReachablePositions(table, entries);
    std::vector<int32_t> numbers;
    for (int64_t p = first; p <= last; ++p) {
        if (!reached.contains(p)) numbers.push_back(table.Item(p).clNumber);
    }
    return numbers;
}

}  // namespace zovjak::table_walk
