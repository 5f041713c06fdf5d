#pragma once
// The appendix-B class table and the BAJ A check of phase 3.

namespace zovjak {

struct ProgramState;

// Fills the appendix-B table the first time it is called in a program run; always true.
bool VulBijlageB(ProgramState& s);
// True exactly when the check wrote no error line.
bool ControleBajA(ProgramState& s);

}  // namespace zovjak
