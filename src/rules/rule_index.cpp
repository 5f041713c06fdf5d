#include "rules/rule_index.h"

#include <algorithm>
#include <unordered_map>

#include "core/numbers.h"
#include "core/text.h"

namespace zovjak {

namespace {

// Whether the rule, walked on any value of its field, only compares the trimmed value with its
// trimmed text and writes nothing: check type "1", operator "=", error type "G", a text that
// is no number (so the comparison is one of texts) and that is not the new code "Z" (whose
// match reads the remarks).
bool IsKeuze(const clValidate& rule) {
    std::string_view check = Trim(rule.clCheck1);
    return rule.clCheckType == "1" && Trim(rule.clOperator) == "=" && rule.clErrorType == "G" &&
           !IsGetal(check) && check != "Z" && rule.clCheck1 != "Z";
}

}  // namespace

RuleIndex::RuleIndex(const colValidate& table) {
    const int64_t count = table.Count();
    gotos_.resize(static_cast<size_t>(count));
    keuzeOf_.assign(static_cast<size_t>(count), -1);

    // number -> nearest row after the current one within the block, filled walking backwards,
    // so a number that stands twice leads to its first row after the goto's own row.
    std::unordered_map<int32_t, int64_t> nearest;
    auto resolve = [&](int32_t target) -> int64_t {
        if (target == kEindeRegelNummer) return kEindeRegel;
        auto it = nearest.find(target);
        return it == nearest.end() ? kEindeBlok : it->second;
    };

    int64_t begin = 0;
    while (begin < count) {
        const std::string& recordType = table.Item(begin + 1).clRecordType;
        int64_t end = begin + 1;
        while (end < count && table.Item(end + 1).clRecordType == recordType) ++end;

        auto it = std::find_if(byRecordType_.begin(), byRecordType_.end(),
                               [&](const RecordBlocks& b) { return b.recordType == recordType; });
        if (it == byRecordType_.end()) {
            byRecordType_.push_back(RecordBlocks{recordType, {}});
            it = byRecordType_.end() - 1;
        }
        it->blocks.push_back(Block{begin, end});

        nearest.clear();
        for (int64_t row = end - 1; row >= begin; --row) {
            const clValidate& rule = table.Item(row + 1);
            gotos_[static_cast<size_t>(row)] =
                Gotos{resolve(rule.clGotoTrue), resolve(rule.clGotoFalse)};
            nearest[rule.clNumber] = row;
        }
        AddKeuzes(table, Block{begin, end});
        begin = end;
    }
}

void RuleIndex::AddKeuzes(const colValidate& table, const Block& block) {
    // Backwards, so the run that follows a rule is known when the rule is reached: a rule's
    // run is the run of the rule its false goto leads to, with its own text put in front.
    for (int64_t row = block.end - 1; row >= block.begin; --row) {
        const clValidate& rule = table.Item(row + 1);
        if (!IsKeuze(rule)) continue;
        const Gotos& next = gotos_[static_cast<size_t>(row)];
        Keuze keuze;
        keuze.field = rule.clField1;
        keuze.otherwise = next.onFalse;
        if (next.onFalse >= 0) {
            int32_t k = keuzeOf_[static_cast<size_t>(next.onFalse)];
            if (k >= 0 && keuzes_[static_cast<size_t>(k)].field == rule.clField1) {
                keuze = keuzes_[static_cast<size_t>(k)];
            }
        }
        keuze.onValue.insert_or_assign(std::string(Trim(rule.clCheck1)), next.onTrue);
        keuzeOf_[static_cast<size_t>(row)] = static_cast<int32_t>(keuzes_.size());
        keuzes_.push_back(std::move(keuze));
    }
}

std::span<const RuleIndex::Block> RuleIndex::Blocks(std::string_view recordType) const {
    for (const RecordBlocks& b : byRecordType_) {
        if (b.recordType == recordType) return b.blocks;
    }
    return {};
}

}  // namespace zovjak
