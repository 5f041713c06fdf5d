#pragma once
// The appendix-B class table and the BAJ A check of phase 3.
#include <string_view>

#include "relations/bijlage_b.h"  // VulBijlageB, ZoekBijlageB

namespace zovjak {

struct ProgramState;

// True exactly when the check wrote no error line.
bool ControleBajA(ProgramState& s);

// Material group of a pipe material: "B" (stone-like, the empty text included), "P" (AX) or
// "A" (any other).
char MateriaalGroep(std::string_view cBuisMateriaal);

// Whether the rounded quantifications name one class of the five bounds: q1 on the lower
// bound of a class and q2 on the bound of the next, or q1 on the bound of class 5 and q2 above.
bool KlasseConform(double q1, double q2, const double (&k)[5]);

}  // namespace zovjak
