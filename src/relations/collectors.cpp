#include "relations/collectors.h"

#include "app/program_state.h"

namespace zovjak {

// The collectors are not built yet: they gather nothing.
void VulPutInfo(ProgramState&, std::string_view) {}
void VulRioolInfo(ProgramState&, std::string_view) {}
void VulWaarInfo(ProgramState&, std::string_view) {}
void VulMeetInfoPut(ProgramState&, std::string_view) {}
void VulMeetInfoRiool(ProgramState&, std::string_view) {}

}  // namespace zovjak
