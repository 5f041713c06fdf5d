#include "rules/rule_index.h"

#include <algorithm>
#include <unordered_map>

namespace zovjak {

RuleIndex::RuleIndex(const colValidate& table) {
    const int64_t count = table.Count();
    gotos_.resize(static_cast<size_t>(count));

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
        begin = end;
    }
}

std::span<const RuleIndex::Block> RuleIndex::Blocks(std::string_view recordType) const {
    for (const RecordBlocks& b : byRecordType_) {
        if (b.recordType == recordType) return b.blocks;
    }
    return {};
}

}  // namespace zovjak
