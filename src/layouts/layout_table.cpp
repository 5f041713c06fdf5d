#include "layouts/layout_table.h"

#include <algorithm>

#include "layouts/layout_rows.h"

namespace zovjak {

void LayoutTable::VulVeldIndeling(std::string_view vVersie) {
    if (vVersie == "ZOVJAK2.0") {
        if (!loaded20_) Load(kLayout20, kLayout20Count);
        loaded20_ = true;
        loaded21_ = false;
    } else if (vVersie == "ZOVJAK2.1") {
        if (!loaded21_) Load(kLayout21, kLayout21Count);
        loaded21_ = true;
        loaded20_ = false;
    }
}

void LayoutTable::Load(const LayoutRow* rows, size_t count) {
    rows_.Clear();
    layouts_.clear();
    for (size_t i = 0; i < count; ++i) {
        const LayoutRow& row = rows[i];
        rows_.Add(clRowFields{row.clRecordType, row.clField, row.clStartPos, row.clLength});

        auto it = std::find_if(layouts_.begin(), layouts_.end(), [&](const RecordLayout& l) {
            return l.recordType == row.clRecordType;
        });
        if (it == layouts_.end()) {
            layouts_.push_back(RecordLayout{row.clRecordType, {}, {}});
            it = layouts_.end() - 1;
        }
        // emplace keeps the first row of a (record type, field) pair, as a walk in table
        // order would find it.
        it->fields.emplace(row.clField, FieldPos{row.clStartPos, row.clLength});
        if (std::string_view(row.clField).substr(0, 3) == "SCH") {
            auto pos = static_cast<size_t>(row.clStartPos);
            if (it->separatorAt.size() <= pos) it->separatorAt.resize(pos + 1, false);
            it->separatorAt[pos] = true;
        }
    }
}

const LayoutTable::RecordLayout* LayoutTable::Find(std::string_view recordType) const {
    for (const RecordLayout& layout : layouts_) {
        if (layout.recordType == recordType) return &layout;
    }
    return nullptr;
}

std::string_view LayoutTable::GeefVeldWaarde(std::string_view vRecordType, std::string_view vRegel,
                                             std::string_view vVeld) const {
    const RecordLayout* layout = Find(vRecordType);
    if (layout == nullptr) return kNotFound;
    auto it = layout->fields.find(vVeld);
    if (it == layout->fields.end()) return kNotFound;
    auto start = static_cast<size_t>(it->second.start - 1);
    if (start >= vRegel.size()) return {};
    return vRegel.substr(start, static_cast<size_t>(it->second.length));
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
