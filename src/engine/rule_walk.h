#pragma once
// The rule walk: one record line through the rule table of its version.
#include <string_view>

#include "model/cl_validate.h"

namespace zovjak {

struct ProgramState;
class RuleIndex;

void ControleValidatie21(ProgramState& s, std::string_view vRecordType, std::string_view vRegel);
void ControleValidatie20(ProgramState& s, std::string_view vRecordType, std::string_view vRegel);

// The two versions walk alike and differ only in how the field-not-found line names the rule.
enum class WalkVersie { k20, k21 };

// Walks the line through every block of its record type in table order, rule by rule along
// the gotos, until a goto of 99999999 or the end of the last block. The index must be the one
// built from this table.
void WalkRuleTable(ProgramState& s, const colValidate& table, const RuleIndex& index,
                   WalkVersie versie, std::string_view vRecordType, std::string_view vRegel);

}  // namespace zovjak
