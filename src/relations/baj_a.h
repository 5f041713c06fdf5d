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

// The row of the nearest height when no row has the pipe's exact size: rows 1 to 14 for the
// profile "A", rows 15 to 24 for any other; 0 when no row is nearer than 999999999.
int64_t ZoekDichtstbijzijndeHoogte(const colBijlageB& table, std::string_view cBuisVorm,
                                   double hoogte);

// Whether the rounded quantifications name one class of the five bounds: q1 on the lower
// bound of a class and q2 on the bound of the next, or q1 on the bound of class 5 and q2 above.
bool KlasseConform(double q1, double q2, const double (&k)[5]);

}  // namespace zovjak
