#pragma once
// What the rule walk needs to know of a table, worked out once when the table is filled: where
// the rules of each record type stand, and for every rule the row its gotos lead to. The walk
// then never searches the table per line, yet takes exactly the rows a forward search would.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // A run of choices: rules "field = text" of check type "1" and error type "G" whose
    // false goto leads to the next rule of the run on the same field. Walked one by one, such
    // a run writes nothing and ends at the true goto of the first rule whose text equals the
    // trimmed field value, or at the false goto of its last rule; Kies gives that row at once.
    struct Keuze {
        struct TextHash {
            using is_transparent = void;
            size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        std::string field;
        std::unordered_map<std::string, int64_t, TextHash, std::equal_to<>> onValue;
        int64_t otherwise = kEindeBlok;

        // Where the walk goes on for the trimmed field value: a row, kEindeBlok or kEindeRegel.
        int64_t Kies(std::string_view value) const {
            auto it = onValue.find(value);
            return it == onValue.end() ? otherwise : it->second;
        }
    };

    RuleIndex() = default;
    explicit RuleIndex(const colValidate& table);

    // The blocks of a record type (compared exactly) in table order; empty when it has none.
    std::span<const Block> Blocks(std::string_view recordType) const;
    // The resolved gotos of the rule at a 0-based row.
    const Gotos& Next(int64_t row) const { return gotos_[static_cast<size_t>(row)]; }
    int64_t Count() const { return static_cast<int64_t>(gotos_.size()); }
    // The run of choices that begins at a 0-based row, or nullptr when the rule there is none.
    const Keuze* KeuzeAt(int64_t row) const {
        int32_t k = keuzeOf_[static_cast<size_t>(row)];
        return k < 0 ? nullptr : &keuzes_[static_cast<size_t>(k)];
    }

  private:
    struct RecordBlocks {
        std::string recordType;
        std::vector<Block> blocks;
    };
    void AddKeuzes(const colValidate& table, const Block& block);

    std::vector<RecordBlocks> byRecordType_;
    std::vector<Gotos> gotos_;
    std::vector<int32_t> keuzeOf_;  // per row: its run of choices in keuzes_, or -1
    std::vector<Keuze> keuzes_;
};

}  // namespace zovjak
