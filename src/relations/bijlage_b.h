#pragma once
// The appendix-B class table: 24 pipe sizes with the class bounds of axial joint displacement,
// filled once per program run, the first time a run gets past line 1, and never emptied.
#include <cstdint>

#include "model/cl_bijlage_b.h"

namespace zovjak {

struct ProgramState;

struct BijlageBTable {
    colBijlageB mcolBijlageB;
    bool bBijlageB = false;

    bool filled() const { return bBijlageB; }
};

// Adds the 24 rows the first time it is called in a program run; later calls do nothing.
// Always true.
bool VulBijlageB(ProgramState& s);

// Position (1-based) of the first row whose width and height equal the given ones, compared
// exactly as numbers; 0 when no row has them.
int32_t ZoekBijlageB(const colBijlageB& table, double breedte, double hoogte);

}  // namespace zovjak
