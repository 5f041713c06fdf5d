#pragma once
// The rule walk: one record line through the rule table of its version.
#include <string_view>

namespace zovjak {

struct ProgramState;

void ControleValidatie21(ProgramState& s, std::string_view vRecordType, std::string_view vRegel);
void ControleValidatie20(ProgramState& s, std::string_view vRecordType, std::string_view vRegel);

}  // namespace zovjak
