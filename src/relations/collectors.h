#pragma once
// Per-line collectors: called by the check run for every allowed line of their record type.
// They read fields through the layout table, store every text trimmed and write nothing.
#include <string>
#include <string_view>

namespace zovjak {

struct ProgramState;
class LayoutTable;

void VulPutInfo(ProgramState& s, std::string_view vRegel);
void VulRioolInfo(ProgramState& s, std::string_view vRegel);
void VulWaarInfo(ProgramState& s, std::string_view vRegel);
void VulMeetInfoPut(ProgramState& s, std::string_view vRegel);
void VulMeetInfoRiool(ProgramState& s, std::string_view vRegel);

// The sequence number that the remark field ADE of a "*RIOO" line gives after "AAA:" (up to a
// double quote or the end of the remark), or "  " (two blanks) when that is no number.
std::string GeefVolgNr(const LayoutTable& layout, std::string_view vRegel);

}  // namespace zovjak
