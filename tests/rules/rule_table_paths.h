#pragma once
// Test helpers for the rule tables: rules as columns, column counts, and the gotos followed the
// way the rule walk follows them: a goto names the first later row of the same record type that
// carries its number, 99999999 ends the walk, and the search stops at the first row of another
// record type.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/cl_validate.h"

namespace zovjak::rulepaths {

inline constexpr int32_t kEndOfWalk = 99999999;

// The sixteen columns of a rule as texts, so that two rules compare column by column.
inline std::vector<std::string> Columns(const clValidate& r) {
    return {std::to_string(r.clNumber),
            r.clRecordType,
            r.clCheckType,
            r.clField1,
            r.clField2,
            r.clOperator,
            r.clCheck1,
            r.clCheck2,
            r.clFormat,
            r.clTabel,
            r.clField,
            std::to_string(r.clGotoTrue),
            std::to_string(r.clGotoFalse),
            r.clErrorType,
            r.clMessage,
            r.clBron};
}

// The row that closes a table; no goto names it.
inline std::vector<std::string> ClosingRowColumns() {
    return Columns(clValidate{.clNumber = kEndOfWalk,
                              .clRecordType = "*WAAR",
                              .clCheckType = "1",
                              .clField1 = "ZZG",
                              .clOperator = "=",
                              .clCheck1 = "STOP",
                              .clGotoTrue = 0,
                              .clGotoFalse = 0,
                              .clErrorType = "G",
                              .clMessage = "EINDE VALIDATIETABEL",
                              .clBron = "STOP"});
}

// How many rows hold each value of one text column.
inline std::map<std::string, int> CountBy(const colValidate& t, std::string clValidate::*column) {
    std::map<std::string, int> counts;
    for (const clValidate& r : t) ++counts[r.*column];
    return counts;
}

struct GotoResolution {
    enum Kind {
        kEnd,          // 99999999: the walk of the line ends
        kRow,          // found: position holds the row the walk goes on with
        kLeavesBlock,  // the search met a row of another record type first; position is that row
        kNotFound,     // the table ended before any match
    };
    Kind kind;
    int64_t position;  // 1-based
};

inline GotoResolution ResolveGoto(const colValidate& table, int64_t from, int32_t target) {
    if (target == kEndOfWalk) return {GotoResolution::kEnd, 0};
    const std::string& recordType = table.Item(from).clRecordType;
    for (int64_t p = from + 1; p <= table.Count(); ++p) {
        if (table.Item(p).clRecordType != recordType) return {GotoResolution::kLeavesBlock, p};
        if (table.Item(p).clNumber == target) return {GotoResolution::kRow, p};
    }
    return {GotoResolution::kNotFound, 0};
}

// Positions (1-based, ascending) of the rows that no walk starting at one of `entries` runs.
// Besides following both gotos of every row, it remembers which main codes (ZZF) the dispatch
// rows on the way have already ruled out or matched, so that a dispatch row testing a code
// that an earlier dispatch row already took never leads into its block.
inline std::vector<int64_t> UnreachableRows(const colValidate& table,
                                            const std::vector<int64_t>& entries) {
    struct MainCode {
        bool known = false;  // true: the main code equals `value`
        std::string value;
        std::set<std::string> ruledOut;  // otherwise: the codes it is known not to be
        std::string Key() const {
            std::string key = known ? "=" + value : "!";
            for (const std::string& c : ruledOut) key += c + ":";
            return key;
        }
    };
    std::set<std::pair<int64_t, std::string>> seen;
    std::vector<bool> reached(static_cast<size_t>(table.Count()) + 1, false);
    std::vector<std::pair<int64_t, MainCode>> pending;
    for (int64_t e : entries) pending.push_back({e, MainCode{}});

    while (!pending.empty()) {
        auto [pos, code] = pending.back();
        pending.pop_back();
        if (!seen.insert({pos, code.Key()}).second) continue;
        reached[static_cast<size_t>(pos)] = true;
        const clValidate& r = table.Item(pos);
        if (r.clNumber == kEndOfWalk) continue;  // the closing row

        std::vector<std::pair<int32_t, MainCode>> next;
        const bool dispatch = r.clCheckType == "1" && r.clField1 == "ZZF" && r.clOperator == "=";
        if (!dispatch) {
            next = {{r.clGotoTrue, code}, {r.clGotoFalse, code}};
        } else if (code.known) {
            next = {{code.value == r.clCheck1 ? r.clGotoTrue : r.clGotoFalse, code}};
        } else {
            if (!code.ruledOut.contains(r.clCheck1)) {
                next.push_back({r.clGotoTrue, MainCode{true, r.clCheck1, {}}});
            }
            MainCode notThis = code;
            notThis.ruledOut.insert(r.clCheck1);
            next.push_back({r.clGotoFalse, notThis});
        }
        for (auto& [target, state] : next) {
            GotoResolution g = ResolveGoto(table, pos, target);
            if (g.kind == GotoResolution::kRow) pending.push_back({g.position, std::move(state)});
        }
    }
    std::vector<int64_t> unreached;
    for (int64_t p = 1; p <= table.Count(); ++p) {
        if (!reached[static_cast<size_t>(p)]) unreached.push_back(p);
    }
    return unreached;
}

}  // namespace zovjak::rulepaths
