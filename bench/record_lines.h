#pragma once
// Builds record lines of a given version from the field layouts of the core: a line of the
// record type's full length, blank but for the record tag and a "|" at every separator
// position, into which field values are placed at their layout positions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zovjak::bench {

class RecordLines {
  public:
    // version "ZOVJAK2.0" or "ZOVJAK2.1"; throws std::invalid_argument for any other text.
    explicit RecordLines(std::string_view version);

    // A new line of the tag: "*ALGE", "*PUT", "*RIOO", "*WAAR", "*MPUT" or "*MRIO" (the last
    // two share the "*MEET" layout), blank but for the tag and the separators. Throws for a
    // tag the version has no layout for.
    std::string NewLine(std::string_view tag) const;

    // Writes value into the field of the line, padded with blanks or cut to the field's width.
    // Throws for a field the tag's layout lacks.
    void Put(std::string& line, std::string_view tag, std::string_view field,
             std::string_view value) const;

    // The 1-based start and the width of a field; throws for a field the layout lacks.
    struct Field {
        int32_t start = 0;
        int32_t length = 0;
    };
    Field Where(std::string_view tag, std::string_view field) const;

    // The 1-based positions of the separators of the tag's layout, in increasing order.
    const std::vector<int32_t>& Separators(std::string_view tag) const;

  private:
    struct Layout {
        std::string recordType;
        std::string blank;
        std::vector<std::pair<std::string, Field>> fields;
        std::vector<int32_t> separators;
    };
    const Layout& Find(std::string_view tag) const;

    std::vector<Layout> layouts_;
};

}  // namespace zovjak::bench
