#include "layouts/layout_table.h"

#include <algorithm>
#include <utility>

#include "layouts/layout_rows.h"

namespace zovjak {

namespace {

constexpr int kLetters = 26;

// 0 to 26^3 - 1 for an ID of three capital letters; -1 for any other.
int CodeSlot(std::string_view id) {
    if (id.size() != 3) return -1;
    int slot = 0;
    for (char c : id) {
        if (c < 'A' || c > 'Z') return -1;
        slot = slot * kLetters + (c - 'A');
    }
    return slot;
}

// The number of a separator name "SCH" + a decimal number written without leading zeros (at
// most five digits); -1 for any other ID.
int SeparatorSlot(std::string_view id) {
    if (id.size() < 4 || id.size() > 8 || id.substr(0, 3) != "SCH") return -1;
    std::string_view digits = id.substr(3);
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void LayoutTable::FieldIndex::Add(std::string_view id, FieldPos pos) {
    pos.known = true;
    if (int slot = CodeSlot(id); slot >= 0) {
        if (byCode_.empty()) byCode_.resize(kLetters * kLetters * kLetters);
        FieldPos& entry = byCode_[static_cast<size_t>(slot)];
        if (!entry.known) entry = pos;
    } else if (int n = SeparatorSlot(id); n >= 0) {
        if (bySeparator_.size() <= static_cast<size_t>(n)) bySeparator_.resize(n + 1);
        FieldPos& entry = bySeparator_[static_cast<size_t>(n)];
        if (!entry.known) entry = pos;
    } else {
        others_.emplace(std::string(id), pos);
    }
}

const LayoutTable::FieldPos* LayoutTable::FieldIndex::Find(std::string_view id) const {
    const FieldPos* found = nullptr;
    if (int slot = CodeSlot(id); slot >= 0) {
        if (!byCode_.empty()) found = &byCode_[static_cast<size_t>(slot)];
    } else if (int n = SeparatorSlot(id); n >= 0) {
        if (static_cast<size_t>(n) < bySeparator_.size()) {
            found = &bySeparator_[static_cast<size_t>(n)];
        }
    } else if (auto it = others_.find(id); it != others_.end()) {
        found = &it->second;
    }
    return found != nullptr && found->known ? found : nullptr;
}

void LayoutTable::VulVeldIndeling(std::string_view vVersie) {
    // The flags change only after a load is complete: one that fails leaves them as they were.
    if (vVersie == "ZOVJAK2.0" && !loaded20_) {
        Load(kLayout20, kLayout20Count);
        loaded20_ = true;
        loaded21_ = false;
    } else if (vVersie == "ZOVJAK2.1" && !loaded21_) {
        Load(kLayout21, kLayout21Count);
        loaded21_ = true;
        loaded20_ = false;
    }
}

// The rows and their indexes are built aside and take the place of the other version's only
// when complete: a load that fails half-way (memory exhausted) leaves the table whole, holding
// the rows it had.
void LayoutTable::Load(const LayoutRow* rows, size_t count) {
    colRowFields newRows;
    std::vector<RecordLayout> newLayouts;
    for (size_t i = 0; i < count; ++i) {
        const LayoutRow& row = rows[i];
        newRows.Add(clRowFields{row.clRecordType, row.clField, row.clStartPos, row.clLength});

        auto it = std::find_if(newLayouts.begin(), newLayouts.end(), [&](const RecordLayout& l) {
            return l.recordType == row.clRecordType;
        });
        if (it == newLayouts.end()) {
            newLayouts.push_back(RecordLayout{row.clRecordType, {}, {}});
            it = newLayouts.end() - 1;
        }
        // The first row of a (record type, field) pair is kept, as a walk in table order would
        // find it.
        it->fields.Add(row.clField, FieldPos{row.clStartPos, row.clLength});
        if (std::string_view(row.clField).substr(0, 3) == "SCH") {
            auto pos = static_cast<size_t>(row.clStartPos);
            if (it->separatorAt.size() <= pos) it->separatorAt.resize(pos + 1, false);
            it->separatorAt[pos] = true;
        }
    }
    rows_ = std::move(newRows);
    layouts_ = std::move(newLayouts);
}

const LayoutTable::RecordLayout* LayoutTable::Find(std::string_view recordType) const {
    for (const RecordLayout& layout : layouts_) {
        if (layout.recordType == recordType) return &layout;
    }
    return nullptr;
}

LayoutTable::RecordFields LayoutTable::VeldenVan(std::string_view vRecordType) const {
    return RecordFields(Find(vRecordType));
}

std::string_view LayoutTable::RecordFields::Get(std::string_view vRegel,
                                                std::string_view vVeld) const {
    if (layout_ == nullptr) return kNotFound;
    const FieldPos* field = layout_->fields.Find(vVeld);
    if (field == nullptr) return kNotFound;
    auto start = static_cast<size_t>(field->start - 1);
    if (start >= vRegel.size()) return {};
    return vRegel.substr(start, static_cast<size_t>(field->length));
}

std::string_view LayoutTable::GeefVeldWaarde(std::string_view vRecordType, std::string_view vRegel,
                                             std::string_view vVeld) const {
    return VeldenVan(vRecordType).Get(vRegel, vVeld);
}

int64_t LayoutTable::ControleScheidingsteken(std::string_view vRegel,
                                             std::string_view vRecordType) const {
    const RecordLayout* layout = Find(vRecordType);
    for (size_t i = vRegel.find('|'); i != std::string_view::npos; i = vRegel.find('|', i + 1)) {
        size_t position = i + 1;
        bool allowed = layout != nullptr && position < layout->separatorAt.size() &&
                       layout->separatorAt[position];
        if (!allowed) return static_cast<int64_t>(position);
    }
    return 0;
}

}  // namespace zovjak
