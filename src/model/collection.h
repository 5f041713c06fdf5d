#pragma once
// The one record-and-collection pattern of the system: records kept in insertion order,
// addressed by 1-based position. Add and Item hand out the stored record itself, so a field
// written through the returned reference changes the record in its collection.
//
// Records live in chunks of 2 MB that never move, so those references stay valid while records
// are appended, and Remove(1) runs in constant time. A collection that outgrows its first chunk
// asks for huge pages for the chunks after it: the records of a file of a million lines then
// cost a few hundred page faults instead of some sixty thousand.
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace zovjak {

namespace detail {

inline constexpr size_t kChunkBytes = size_t{1} << 21;

// A chunk of kChunkBytes aligned to its size; huge asks the system to back it with huge pages
// (advice only: where that is not possible the chunk is ordinary memory).
void* NewChunk(bool huge);
void DeleteChunk(void* chunk);

}  // namespace detail

template <typename Record>
class Collection {
    static_assert(sizeof(Record) <= detail::kChunkBytes);
    // A power of two, so a position splits into chunk and slot by shift and mask.
    static constexpr size_t kPerChunk = std::bit_floor(detail::kChunkBytes / sizeof(Record));

    template <bool kConst>
    class Iterator {
        using Owner = std::conditional_t<kConst, const Collection, Collection>;

      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<kConst, const Record*, Record*>;
        using reference = std::conditional_t<kConst, const Record&, Record&>;

        Iterator() = default;
        Iterator(Owner* owner, size_t index) : owner_(owner), index_(index) {}
        operator Iterator<true>() const requires(!kConst) { return Iterator<true>(owner_, index_); }

        reference operator*() const { return *owner_->At(index_); }
        pointer operator->() const { return owner_->At(index_); }
        reference operator[](difference_type n) const { return *owner_->At(Moved(n)); }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) {
            Iterator was = *this;
            --*this;
            return was;
        }
        Iterator& operator+=(difference_type n) {
            index_ = Moved(n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const Iterator& a, const Iterator& b) {
            return a.index_ <=> b.index_;
        }

      private:
        size_t Moved(difference_type n) const {
            return static_cast<size_t>(static_cast<difference_type>(index_) + n);
        }
        Owner* owner_ = nullptr;
        size_t index_ = 0;  // 0-based position
    };

  public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Collection() = default;
    Collection(const Collection& other) {
        for (const Record& record : other) Add(record);
    }
    Collection(Collection&& other) noexcept { Swap(other); }
    Collection& operator=(Collection other) noexcept {
        Swap(other);
        return *this;
    }
    ~Collection() { Clear(); }

    Record& Add(Record record) {
        const size_t slot = first_ + count_;
        if (slot == chunks_.size() * kPerChunk) {
            chunks_.reserve(chunks_.size() + 1);
            chunks_.push_back(static_cast<Record*>(detail::NewChunk(!chunks_.empty())));
        }
        Record* stored = new (Slot(slot)) Record(std::move(record));
        ++count_;
        return *stored;
    }
    Record& Item(int64_t position) { return *At(static_cast<size_t>(position - 1)); }
    const Record& Item(int64_t position) const { return *At(static_cast<size_t>(position - 1)); }
    int64_t Count() const { return static_cast<int64_t>(count_); }
    void Remove(int64_t position) {
        const auto index = static_cast<size_t>(position - 1);
        if (index == 0) {
            // The first record is taken from the front; the others stay where they are.
            At(0)->~Record();
            ++first_;
        } else {
            // Later records move up one place.
            for (size_t i = index; i + 1 < count_; ++i) *At(i) = std::move(*At(i + 1));
            At(count_ - 1)->~Record();
        }
        --count_;
        if (count_ == 0) {
            Release();
        } else if (first_ == kPerChunk) {
            detail::DeleteChunk(chunks_.front());
            chunks_.erase(chunks_.begin());
            first_ = 0;
        }
    }
    // Empties the collection the way a run does: position 1 removed while Count is at least 1.
    void Clear() {
        for (size_t i = 0; i < count_; ++i) At(i)->~Record();
        count_ = 0;
        Release();
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, count_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_); }

  private:
    Record* Slot(size_t slot) const { return chunks_[slot / kPerChunk] + slot % kPerChunk; }
    Record* At(size_t index) const { return Slot(first_ + index); }
    void Release() {
        for (Record* chunk : chunks_) detail::DeleteChunk(chunk);
        chunks_.clear();
        first_ = 0;
    }
    void Swap(Collection& other) noexcept {
        std::swap(chunks_, other.chunks_);
        std::swap(first_, other.first_);
        std::swap(count_, other.count_);
    }

    std::vector<Record*> chunks_;
    size_t first_ = 0;  // slot of position 1 in the first chunk
    size_t count_ = 0;
};

}  // namespace zovjak
