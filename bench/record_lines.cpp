/*
 * Turns the field layout rows of a version's LayoutTable into one blank template per record type,
 * then hands out copies of those templates and writes values into them by field name. The
 * constructor builds every template up front. NewLine, Put, Where and Separators only read the
 * templates, each finding its layout by a linear search on the record type, with *MPUT and *MRIO
 * looked up as *MEET.
 */
#include "record_lines.h"

#include <algorithm>
#include <stdexcept>

#include "layouts/layout_table.h"

namespace zovjak::bench {

namespace {

// *MPUT and *MRIO have no layout of their own; any other tag is its own record type.
std::string_view RecordTypeOf(std::string_view tag) {
    return tag == "*MPUT" || tag == "*MRIO" ? std::string_view("*MEET") : tag;
}

}  // namespace

RecordLines::RecordLines(std::string_view version) {
    if (version != "ZOVJAK2.0" && version != "ZOVJAK2.1") {
        throw std::invalid_argument("unknown version " + std::string(version));
    }
    LayoutTable table;
    table.VulVeldIndeling(version);
    for (const clRowFields& row : table.gcolRowFields()) {
        auto it = std::find_if(layouts_.begin(), layouts_.end(),
                               [&](const Layout& l) { return l.recordType == row.clRecordType; });
        // The first row of a record type opens its layout; later rows of that type add to it.
        if (it == layouts_.end()) {
            layouts_.push_back(Layout{row.clRecordType, {}, {}, {}});
            it = layouts_.end() - 1;
        }
        Field field{row.clStartPos, row.clLength};
        // The first row of a field wins, as it does for the checker's field reads.
        auto known = std::find_if(it->fields.begin(), it->fields.end(),
                                  [&](const auto& f) { return f.first == row.clField; });
        if (known == it->fields.end()) it->fields.emplace_back(row.clField, field);
        // A field whose id starts with SCH marks a separator at its start position, whatever its
        // width.
        if (row.clField.rfind("SCH", 0) == 0) it->separators.push_back(row.clStartPos);
        // A field at start 5 with length 3 ends at position 7, so the template grows to at least 7
        // characters; it ends up as long as the furthest field end.
        auto end = static_cast<size_t>(row.clStartPos + row.clLength - 1);
        if (it->blank.size() < end) it->blank.resize(end, ' ');
    }
    // Separators are placed only once all rows are read, because the template can still grow until
    // then.
    for (Layout& layout : layouts_) {
        std::sort(layout.separators.begin(), layout.separators.end());
        // Position p is 1-based, so its character sits at index p - 1.
        for (int32_t p : layout.separators) layout.blank[static_cast<size_t>(p - 1)] = '|';
    }
}

const RecordLines::Layout& RecordLines::Find(std::string_view tag) const {
    std::string_view type = RecordTypeOf(tag);
    for (const Layout& layout : layouts_) {
        if (layout.recordType == type) return layout;
    }
    throw std::invalid_argument("no layout for " + std::string(tag));
}

std::string RecordLines::NewLine(std::string_view tag) const {
    std::string line = Find(tag).blank;
    // The tag itself goes at the start, not its record type, so a *MPUT line begins with *MPUT
    // over the *MEET template.
    line.replace(0, tag.size(), tag);
    return line;
}

RecordLines::Field RecordLines::Where(std::string_view tag, std::string_view field) const {
    const Layout& layout = Find(tag);
    for (const auto& [id, where] : layout.fields) {
        if (id == field) return where;
    }
    throw std::invalid_argument("no field " + std::string(field) + " in " + std::string(tag));
}

void RecordLines::Put(std::string& line, std::string_view tag, std::string_view field,
                      std::string_view value) const {
    Field where = Where(tag, field);
    auto start = static_cast<size_t>(where.start - 1);
    auto width = static_cast<size_t>(where.length);
    // A line shorter than the field's end is padded first, so a line not made by NewLine can still
    // take the value.
    if (line.size() < start + width) line.resize(start + width, ' ');
    // For a field at start 7 with width 4, "AB" gives "AB  " at indexes 6 to 9 and "ABCDEF" gives
    // "ABCD"; the fill clears what an earlier, longer value left.
    std::string_view cell = value.substr(0, width);
    line.replace(start, cell.size(), cell);
    std::fill(line.begin() + static_cast<std::ptrdiff_t>(start + cell.size()),
              line.begin() + static_cast<std::ptrdiff_t>(start + width), ' ');
}

const std::vector<int32_t>& RecordLines::Separators(std::string_view tag) const {
    return Find(tag).separators;
}

}  // namespace zovjak::bench
