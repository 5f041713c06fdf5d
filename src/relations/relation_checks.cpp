#include "relations/relation_checks.h"

#include "app/program_state.h"

namespace zovjak {

// The relation checks are not built yet: they find nothing.
bool ControleRelatiesInspectie(ProgramState&) { return true; }
bool ControleRelatiesMeting(ProgramState&) { return true; }

}  // namespace zovjak
