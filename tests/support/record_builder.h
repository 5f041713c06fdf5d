#pragma once
// Builds well-formed record lines for fixtures: the right length, "|" at every separator
// position of the record type, and the given fields placed at their layout positions.
#include <initializer_list>
#include <string>
#include <utility>

namespace zovjak::test {

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// version "ZOVJAK2.0" or "ZOVJAK2.1"; tag "*ALGE", "*PUT", "*RIOO", "*WAAR", "*MPUT" or "*MRIO".
// A value longer than its field, or an unknown field ID, throws: a fixture never loses text.
std::string BuildLine(const std::string& version, const std::string& tag, Fields fields);

// Returns a copy of `line` with one field replaced (padded with blanks or cut to its width).
std::string WithField(const std::string& version, const std::string& tag, std::string line,
                      const char* field, const std::string& value);

// Joins lines with CR LF after every line.
std::string JoinLines(std::initializer_list<std::string> lines);

}  // namespace zovjak::test
