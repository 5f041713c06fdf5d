#include "engine/rule_walk.h"

#include "app/program_state.h"

namespace zovjak {

// The walk is not built yet: it writes nothing, as the walk of an empty table does.
void ControleValidatie21(ProgramState&, std::string_view, std::string_view) {}
void ControleValidatie20(ProgramState&, std::string_view, std::string_view) {}

}  // namespace zovjak
