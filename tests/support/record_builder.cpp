/*
 * Builds fixture lines from the field rows of a LayoutTable for the version. BuildLine sizes the
 * line to the farthest field end of the record type, writes the tag, puts '|' at each SCH field
 * start, and then places the values. WithField reuses the same placement on an existing line.
 */
#include "support/record_builder.h"

#include <stdexcept>

#include "layouts/layout_table.h"

namespace zovjak::test {

namespace {

// Each table is filled once, on first use; any version other than "ZOVJAK2.0" gets the 2.1 table.
const LayoutTable& Layout(const std::string& version) {
    static LayoutTable v20 = [] {
        LayoutTable t;
        t.VulVeldIndeling("ZOVJAK2.0");
        return t;
    }();
    static LayoutTable v21 = [] {
        LayoutTable t;
        t.VulVeldIndeling("ZOVJAK2.1");
        return t;
    }();
    return version == "ZOVJAK2.0" ? v20 : v21;
}

// *MPUT and *MRIO are laid out as *MEET, but the line still starts with the tag as given.
std::string RecordType(const std::string& tag) {
    return tag == "*MPUT" || tag == "*MRIO" ? "*MEET" : tag;
}

void Place(const LayoutTable& layout, const std::string& type, std::string& line,
           const char* field, const std::string& value) {
    for (const clRowFields& row : layout.gcolRowFields()) {
        if (row.clRecordType == type && row.clField == field) {
            // clStartPos counts from 1 and a shorter value is padded with blanks: "P1" in a
            // width-3 field at position 6 fills indexes 5 to 7 with "P1 ".
            if (value.size() > static_cast<size_t>(row.clLength)) {
                throw std::invalid_argument(std::string("value too long for field ") + field);
            }
            std::string cell = value;
            cell.resize(static_cast<size_t>(row.clLength), ' ');
            line.replace(static_cast<size_t>(row.clStartPos - 1), cell.size(), cell);
            return;
        }
    }
    throw std::invalid_argument(std::string("unknown field ") + field + " of " + type);
}

}  // namespace

std::string BuildLine(const std::string& version, const std::string& tag, Fields fields) {
    const LayoutTable& layout = Layout(version);
    const std::string type = RecordType(tag);
    size_t length = 0;
    for (const clRowFields& row : layout.gcolRowFields()) {
        if (row.clRecordType == type) {
            // A field at position 493 with width 6 ends at 498, so the line is 498 long.
            length = std::max(length, static_cast<size_t>(row.clStartPos + row.clLength - 1));
        }
    }
    if (length == 0) throw std::invalid_argument("no layout for " + type + " in " + version);
    std::string line(length, ' ');
    line.replace(0, tag.size(), tag);
    for (const clRowFields& row : layout.gcolRowFields()) {
        // rfind at offset 0 tests whether the field ID starts with "SCH".
        if (row.clRecordType == type && row.clField.rfind("SCH", 0) == 0) {
            line[static_cast<size_t>(row.clStartPos - 1)] = '|';
        }
    }
    // Values go in after the separators and in the given order, so a field named twice keeps its
    // last value.
    for (const auto& [field, value] : fields) Place(layout, type, line, field, value);
    return line;
}

std::string WithField(const std::string& version, const std::string& tag, std::string line,
                      const char* field, const std::string& value) {
    Place(Layout(version), RecordType(tag), line, field, value);
    return line;
}

std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string out;
    // The last line also ends in CR LF.
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

}  // namespace zovjak::test
