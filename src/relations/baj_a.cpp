#include "relations/baj_a.h"

#include "app/program_state.h"

namespace zovjak {

// The appendix-B table and the BAJ A check are not built yet.
bool VulBijlageB(ProgramState& s) {
    s.bijlageB.filled_ = true;
    return true;
}
bool ControleBajA(ProgramState&) { return true; }

}  // namespace zovjak
