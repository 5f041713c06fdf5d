#pragma once
// Check type "8": relates the line to something outside it, chosen by the rule's clField.
#include <string_view>

namespace zovjak {

struct ProgramState;

// "ABE": the file's method of inspection against the expected value (value, the rule's
// trimmed clCheck1) by the operator. "AAD"/"AAF": a node coordinate filled on the pipe line
// whose manhole is already known writes its own counted line; the check never holds. Any
// other clField is a program error.
bool Check8InAlge(ProgramState& s, std::string_view value, std::string_view op,
                  std::string_view errorType, std::string_view tabel, std::string_view field,
                  std::string_view message, std::string_view bron, std::string_view vRegel);

}  // namespace zovjak
