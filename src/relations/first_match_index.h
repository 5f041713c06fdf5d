#pragma once
// An index that answers "the first record, in insertion order, with this key" as a walk of the
// collection from position 1 would, without the walk. It follows a collection that only grows
// between two emptyings: records appended since the last question are taken in on the next
// one, and a collection from which records were taken out since is indexed anew.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/relation_records.h"

namespace zovjak {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Appends one field of a composite key so that no two different lists of fields give the
// same key: the length of the field, a colon, then the field.
inline void AppendKeyField(std::string& key, std::string_view field) {
    key += std::to_string(field.size());
    key += ':';
    key += field;
}

template <typename Record>
class FirstMatchIndex {
  public:
    // Writes the key of a record into `key` (which it first empties).
    using KeyOf = void (*)(const Record& record, std::string& key);

    explicit FirstMatchIndex(KeyOf keyOf) : keyOf_(keyOf) {}

    // 1-based position of the first record whose key is `key`; 0 when there is none.
    int64_t Find(const RelationCollection<Record>& records, std::string_view key) const {
        Sync(records);
        auto it = first_.find(key);
        return it == first_.end() ? 0 : it->second;
    }

    void Clear() {
        first_.clear();
        indexed_ = 0;
        removals_ = 0;
    }

  private:
    void Sync(const RelationCollection<Record>& records) const {
        const int64_t count = records.Count();
        if (records.Removals() != removals_ || count < indexed_) {
            first_.clear();
            indexed_ = 0;
            removals_ = records.Removals();
        }
        while (indexed_ < count) {
            keyOf_(records.Item(indexed_ + 1), buffer_);
            first_.try_emplace(buffer_, indexed_ + 1);  // keeps the earlier record of a key
            ++indexed_;  // only once taken in, so a failed insert is tried again
        }
    }

    KeyOf keyOf_;
    mutable std::unordered_map<std::string, int64_t, TextHash, std::equal_to<>> first_;
    mutable int64_t indexed_ = 0;
    mutable uint64_t removals_ = 0;
    mutable std::string buffer_;
};

}  // namespace zovjak
