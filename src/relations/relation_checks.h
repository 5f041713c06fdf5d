#pragma once
// End-of-run relation checks; each returns true exactly when it wrote no error line.

namespace zovjak {

struct ProgramState;

bool ControleRelatiesInspectie(ProgramState& s);
bool ControleRelatiesMeting(ProgramState& s);

}  // namespace zovjak
