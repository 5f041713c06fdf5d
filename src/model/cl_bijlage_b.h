#pragma once
// One row of the appendix-B class table: the bounds of the five classes of axial joint
// displacement for one pipe size, in the three column groups Pvc, Vm and Ms.
#include <cstdint>
#include <string>
#include <utility>

#include "model/collection.h"

namespace zovjak {

struct clBijlageB {
    double nPvcKlasse5 = 0;
    double nPvcKlasse4 = 0;
    double nPvcKlasse3 = 0;
    double nPvcKlasse2 = 0;
    double nPvcKlasse1 = 0;
    double nVmKlasse5 = 0;
    double nVmKlasse4 = 0;
    double nVmKlasse3 = 0;
    double nVmKlasse2 = 0;
    double nVmKlasse1 = 0;
    double nMsKlasse5 = 0;
    double nMsKlasse4 = 0;
    double nMsKlasse3 = 0;
    double nMsKlasse2 = 0;
    double nMsKlasse1 = 0;
    int32_t nBuisHoogte = 0;
    std::string cBuisVorm;  // " " on circular rows, "/" on egg-shaped rows
    int32_t nBuisBreedte = 0;
};

// The table's collection. Its Add takes the fields in the reverse of their declaration order,
// the numbers as 16-bit values: width and height are widened, the bounds become doubles.
class colBijlageB : public Collection<clBijlageB> {
  public:
    clBijlageB& Add(int16_t nBuisBreedte, std::string cBuisVorm, int16_t nBuisHoogte,
                    int16_t nMsKlasse1, int16_t nMsKlasse2, int16_t nMsKlasse3, int16_t nMsKlasse4,
                    int16_t nMsKlasse5, int16_t nVmKlasse1, int16_t nVmKlasse2, int16_t nVmKlasse3,
                    int16_t nVmKlasse4, int16_t nVmKlasse5, int16_t nPvcKlasse1,
                    int16_t nPvcKlasse2, int16_t nPvcKlasse3, int16_t nPvcKlasse4,
                    int16_t nPvcKlasse5) {
        clBijlageB row;
        row.nPvcKlasse5 = nPvcKlasse5;
        row.nPvcKlasse4 = nPvcKlasse4;
        row.nPvcKlasse3 = nPvcKlasse3;
        row.nPvcKlasse2 = nPvcKlasse2;
        row.nPvcKlasse1 = nPvcKlasse1;
        row.nVmKlasse5 = nVmKlasse5;
        row.nVmKlasse4 = nVmKlasse4;
        row.nVmKlasse3 = nVmKlasse3;
        row.nVmKlasse2 = nVmKlasse2;
        row.nVmKlasse1 = nVmKlasse1;
        row.nMsKlasse5 = nMsKlasse5;
        row.nMsKlasse4 = nMsKlasse4;
        row.nMsKlasse3 = nMsKlasse3;
        row.nMsKlasse2 = nMsKlasse2;
        row.nMsKlasse1 = nMsKlasse1;
        row.nBuisHoogte = nBuisHoogte;
        row.cBuisVorm = std::move(cBuisVorm);
        row.nBuisBreedte = nBuisBreedte;
        return Collection<clBijlageB>::Add(std::move(row));
    }
};

}  // namespace zovjak
