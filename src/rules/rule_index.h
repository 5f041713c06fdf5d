#pragma once
// What the rule walk needs to know of a table, worked out once when the table is filled: where
// the rules of each record type stand, and for every rule the row its gotos lead to. The walk
// then never searches the table per line, yet takes exactly the rows a forward search would.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/cl_validate.h"

namespace zovjak {

class RuleIndex {
  public:
    // The number that ends the walk of a line when a goto names it.
    static constexpr int32_t kEindeRegelNummer = 99999999;
    // Goto outcomes that are not a row: the walk of the line ends (a goto of 99999999), or
    // the block ends because no later row of the block carries the number.
    static constexpr int64_t kEindeRegel = -2;
    static constexpr int64_t kEindeBlok = -1;

    // A maximal run of rows with one record type: 0-based rows begin..end-1.
    struct Block {
        int64_t begin;
        int64_t end;
    };
    // Where a rule's gotos lead: a 0-based row, kEindeBlok or kEindeRegel.
    struct Gotos {
        int64_t onTrue;
        int64_t onFalse;
    };

    RuleIndex() = default;
    explicit RuleIndex(const colValidate& table);

    // The blocks of a record type (compared exactly) in table order; empty when it has none.
    std::span<const Block> Blocks(std::string_view recordType) const;
    // The resolved gotos of the rule at a 0-based row.
    const Gotos& Next(int64_t row) const { return gotos_[static_cast<size_t>(row)]; }
    int64_t Count() const { return static_cast<int64_t>(gotos_.size()); }

  private:
    struct RecordBlocks {
        std::string recordType;
        std::vector<Block> blocks;
    };
    std::vector<RecordBlocks> byRecordType_;
    std::vector<Gotos> gotos_;
};

}  // namespace zovjak
