#pragma once
// What a check run remembers of the file it reads: one record per manhole reference, pipe
// reference, observation line, measurement line, continuous-defect span and BAJ A observation.
// Counters are wide so that files of any size count correctly.
#include <cstdint>
#include <string>

#include "model/collection.h"

namespace zovjak {

struct clPutInfo {
    std::string cPutReferentie;
    int64_t nAantalPut = 0;
    int64_t nAantalMeet = 0;
    int64_t nAantalWaar = 0;
    int64_t nRegelNr = 0;
    std::string cCoordinaten;
};

struct clRioolInfo {
    std::string cStrengReferentie;
    std::string cKnoop1Referentie;
    std::string cKnoop2Referentie;
    int64_t nVanUitPut1 = 0;
    int64_t nVanUitPut2 = 0;
    int64_t nAantalRioo = 0;
    int64_t nAantalWaar = 0;
    int64_t nAantalMeet = 0;
    std::string cVolgNr;
    int64_t nRegelNr = 0;
    std::string cBuisVorm;
    std::string cBuisHoogte;
    std::string cBuisBreedte;
    std::string cBuisMateriaal;
    std::string cBuisVerbinding;
};

struct clWaarInfo {
    std::string cWaarReferentie;
    std::string cVanUitPut;
    double nWaarAfstand = 0;
    std::string cWaarToestAspect;
    std::string cWaarKar1;
    std::string cWaarKar2;
    std::string cBeginEindMeelopen;
    std::string cCodeMeelopen;
    int64_t nRegelNr = 0;
    int64_t nTelRel1 = 0;
    int64_t nTelRel2 = 0;
};

struct clMeetInfo {
    std::string cMeetReferentie;
    int64_t nAantalPut = 0;
    int64_t nAantalRioo = 0;
    int64_t nRegelNr = 0;
};

struct clMeeLopen {
    std::string cStrengReferentie;
    std::string cCodeMeelopen;
    std::string cWaarToestAspect;
    int64_t nStartRegelNr = 0;
    double nStartAfstand = 0;
    int64_t nStartMeeLopen = 0;
    int64_t nEindRegelNr = 0;
    double nEindAfstand = 0;
    int64_t nEindMeeLopen = 0;
    double nStartAfstTussen = 0;
    double nEindAfstTussen = 0;
};

struct clBajInfo {
    int64_t nRegelNr = 0;
    std::string cWaarReferentie;
    std::string cKar1;
    std::string cKar2;
    std::string cKwa1;
    std::string cKwa2;
    std::string cKwa3;
    std::string cBuisVorm;
    std::string cBuisHoogte;
    std::string cBuisBreedte;
    std::string cBuisMateriaal;
    std::string cBuisVerbinding;
};

// A relation collection also counts how often records were taken out of it, so that an index
// over it can tell that the records it knows may be gone.
template <typename Record>
class RelationCollection : public Collection<Record> {
  public:
    void Remove(int64_t position) {
        ++removals_;
        Collection<Record>::Remove(position);
    }
    void Clear() {
        ++removals_;
        Collection<Record>::Clear();
    }
    uint64_t Removals() const { return removals_; }

  private:
    uint64_t removals_ = 0;
};

using colPutInfo = RelationCollection<clPutInfo>;
using colRioolInfo = RelationCollection<clRioolInfo>;
using colWaarInfo = RelationCollection<clWaarInfo>;
using colMeetInfo = RelationCollection<clMeetInfo>;
using colMeeLopen = RelationCollection<clMeeLopen>;
using colBajInfo = RelationCollection<clBajInfo>;

}  // namespace zovjak
