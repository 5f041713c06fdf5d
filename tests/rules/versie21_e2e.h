#pragma once
// Helpers of the version 2.1 end-to-end tests: the valid fixtures, variants of them with
// fields of one line changed, and the findings section of a LOG.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e.h"
#include "support/record_builder.h"

namespace zovjak::test {

inline const std::string kV21 = "ZOVJAK2.1";

// The line written when phase 1 counted nothing.
inline const std::string kGeenFouten =
    "Geen fouten;ALLE NORMEN;0;Er zijn GEEN fouten bij de toetsing m.b.v. de Validatietabel "
    "gevonden !";

// The lines of a fixture under versie21/, without their CR LF.
inline std::vector<std::string> FixtureLines(const std::string& name) {
    return SplitCrlf(ReadFixture("versie21/" + name));
}

// The tag that the record builder takes for a line: "*PUT|" is a manhole line.
inline std::string BuilderTag(const std::string& line) {
    std::string tag = line.substr(0, 5);
    return tag == "*PUT|" ? "*PUT" : tag;
}

struct FieldChange {
    const char* field;  // a field ID, or "SCHn" for the separator at position n
    std::string value;
};

// The fixture with the given fields of line `lineNr` (1-based) replaced.
inline std::string Variant(const std::string& fixture, int lineNr,
                           const std::vector<FieldChange>& changes) {
    std::vector<std::string> lines = FixtureLines(fixture);
    std::string& line = lines.at(static_cast<size_t>(lineNr - 1));
    for (const FieldChange& c : changes) {
        line = WithField(kV21, BuilderTag(line), line, c.field, c.value);
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The lines between "CONTROLE VALIDATIES" and the three empty lines that close phase 1.
inline std::vector<std::string> ValidatiesSection(const std::string& log) {
    const std::string open = "\r\nCONTROLE VALIDATIES\r\n\r\n";
    const std::string close = "\r\n\r\n\r\n\r\nCONTROLE RELATIES\r\n";
    size_t begin = log.find(open);
    size_t end = log.find(close);
    if (begin == std::string::npos || end == std::string::npos || end < begin + open.size()) {
        return {"<no CONTROLE VALIDATIES section>"};
    }
    std::vector<std::string> lines;
    size_t start = begin + open.size();
    while (start < end + 2) {
        size_t stop = log.find("\r\n", start);
        lines.push_back(log.substr(start, stop - start));
        start = stop + 2;
    }
    return lines;
}

// One variant: fields of one line of a valid fixture changed, and the exact lines the findings
// section must then hold (empty: the run counts nothing in phase 1).
struct VariantCase {
    const char* name;
    const char* fixture;
    int line;
    std::vector<FieldChange> changes;
    std::vector<std::string> findings;
};

// gtest prints a failing case by its name.
inline void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class Versie21VariantTest : public ::testing::TestWithParam<VariantCase> {};

inline std::string CaseName(const ::testing::TestParamInfo<VariantCase>& info) {
    return info.param.name;
}

}  // namespace zovjak::test
