#pragma once
// The one record-and-collection pattern of the system: records kept in insertion order,
// addressed by 1-based position. Add and Item hand out the stored record itself, so a field
// written through the returned reference changes the record in its collection. A deque keeps
// those references valid while records are appended and lets Remove(1) run in constant time.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace zovjak {

template <typename Record>
class Collection {
public:
    Record& Add(Record record) {
        items_.push_back(std::move(record));
        return items_.back();
    }
    Record& Item(int64_t position) { return items_[static_cast<size_t>(position - 1)]; }
    const Record& Item(int64_t position) const { return items_[static_cast<size_t>(position - 1)]; }
    int64_t Count() const { return static_cast<int64_t>(items_.size()); }
    void Remove(int64_t position) {
        if (position == 1) {
            items_.pop_front();
        } else {
            items_.erase(items_.begin() + (position - 1));
        }
    }
    // Empties the collection the way a run does: position 1 removed while Count is at least 1.
    void Clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::deque<Record> items_;
};

}  // namespace zovjak
