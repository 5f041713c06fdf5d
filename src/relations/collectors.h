#pragma once
// Per-line collectors: called by the check run for every allowed line of their record type.
#include <string_view>

namespace zovjak {

struct ProgramState;

void VulPutInfo(ProgramState& s, std::string_view vRegel);
void VulRioolInfo(ProgramState& s, std::string_view vRegel);
void VulWaarInfo(ProgramState& s, std::string_view vRegel);
void VulMeetInfoPut(ProgramState& s, std::string_view vRegel);
void VulMeetInfoRiool(ProgramState& s, std::string_view vRegel);

}  // namespace zovjak
