#pragma once
// The field-layout table: where every separator and data field of a record line lies, for the
// version being checked. Field reads go through an index by (record type, field ID) that keeps
// the first row in table order; the separator check uses a position set per record type.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/cl_row_fields.h"

namespace zovjak {

struct LayoutRow;

inline constexpr std::string_view kNotFound = "<NOT FOUND>";

class LayoutTable {
public:
    // Loads the rows of "ZOVJAK2.0" or "ZOVJAK2.1" unless the table already holds them; any
    // other text changes nothing.
    void VulVeldIndeling(std::string_view vVersie);

    // The field's text cut from the line, untrimmed (shorter or empty when the line is), or
    // kNotFound when the layout of the record type has no such field.
    std::string_view GeefVeldWaarde(std::string_view vRecordType, std::string_view vRegel,
                                    std::string_view vVeld) const;

    // The fields of one record type, to read many fields of one line with the record type
    // looked up once. Valid until the table is loaded again.
    class RecordFields;
    RecordFields VeldenVan(std::string_view vRecordType) const;

    // Position of the first "|" that stands where the record type has no separator; 0 if none.
    int64_t ControleScheidingsteken(std::string_view vRegel, std::string_view vRecordType) const;

    const colRowFields& gcolRowFields() const { return rows_; }
    bool bVeldIndeling20() const { return loaded20_; }
    bool bVeldIndeling21() const { return loaded21_; }

private:
    struct FieldPos {
        int32_t start = 0;
        int32_t length = 0;
        bool known = false;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Where the fields of one record type lie, first row of a field ID winning. Every rule
    // reads a field, so the common IDs are found by index: three capital letters ("ZZF") and
    // a separator name ("SCH" and its position, "SCH102"); any other ID by hash.
    class FieldIndex {
    public:
        void Add(std::string_view id, FieldPos pos);
        const FieldPos* Find(std::string_view id) const;

    private:
        std::vector<FieldPos> byCode_;
        std::vector<FieldPos> bySeparator_;
        std::unordered_map<std::string, FieldPos, StringHash, std::equal_to<>> others_;
    };
    struct RecordLayout {
        std::string recordType;
        FieldIndex fields;
        std::vector<bool> separatorAt;  // indexed by 1-based position
    };

public:
    class RecordFields {
    public:
        // GeefVeldWaarde for the record type these fields were taken for.
        std::string_view Get(std::string_view vRegel, std::string_view vVeld) const;

    private:
        friend class LayoutTable;
        explicit RecordFields(const RecordLayout* layout) : layout_(layout) {}
        const RecordLayout* layout_;
    };

private:
    void Load(const LayoutRow* rows, size_t count);
    const RecordLayout* Find(std::string_view recordType) const;

    colRowFields rows_;
    std::vector<RecordLayout> layouts_;
    bool loaded20_ = false;
    bool loaded21_ = false;
};

}  // namespace zovjak
