#include "relations/baj_a.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/text.h"
#include "relations/relation_steps.h"

namespace zovjak {

namespace {

// Rows of circular pipes and of egg-shaped pipes, the ranges of the nearest-height search.
constexpr int64_t kRondEerste = 1, kRondLaatste = 14;
constexpr int64_t kEivormEerste = 15, kEivormLaatste = 24;

// The quantification as a 32-bit whole number, halves to even; false when it lies outside.
bool Kwantificering(std::string_view text, double& value) {
    value = RoundHalfEven(Val(text));
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

void KlasseGrenzen(const clBijlageB& row, char groep, double (&k)[5]) {
    if (groep == 'P') {
        k[0] = row.nPvcKlasse1, k[1] = row.nPvcKlasse2, k[2] = row.nPvcKlasse3;
        k[3] = row.nPvcKlasse4, k[4] = row.nPvcKlasse5;
    } else if (groep == 'B') {
        k[0] = row.nMsKlasse1, k[1] = row.nMsKlasse2, k[2] = row.nMsKlasse3;
        k[3] = row.nMsKlasse4, k[4] = row.nMsKlasse5;
    } else {
        k[0] = row.nVmKlasse1, k[1] = row.nVmKlasse2, k[2] = row.nVmKlasse3;
        k[3] = row.nVmKlasse4, k[4] = row.nVmKlasse5;
    }
}

// Whether the record's quantifications pass the class test of its pipe. Only called when both
// quantifications are numbers.
bool ConformBijlageB(const colBijlageB& table, const clBajInfo& baj) {
    std::string_view hoogteTekst = baj.cBuisHoogte;
    std::string_view breedteTekst = baj.cBuisBreedte;
    if (hoogteTekst.empty() != breedteTekst.empty()) {
        if (hoogteTekst.empty()) {
            hoogteTekst = breedteTekst;
        } else {
            breedteTekst = hoogteTekst;
        }
    }
    const double hoogte = Val(hoogteTekst);
    const double breedte = Val(breedteTekst);

    const char groep = MateriaalGroep(baj.cBuisMateriaal);
    // A plain substring search: the empty profile (and a ":") passes the filter as well.
    if (groep == 'A' && std::string_view(":A:C:").find(baj.cBuisVorm) == std::string_view::npos) {
        return true;
    }

    int64_t rij = ZoekBijlageB(table, breedte, hoogte);
    if (rij == 0) rij = ZoekDichtstbijzijndeHoogte(table, baj.cBuisVorm, hoogte);
    if (rij == 0) return false;  // no row to test against

    double k[5];
    KlasseGrenzen(table.Item(rij), groep, k);
    double q1, q2;
    if (!Kwantificering(baj.cKwa1, q1) || !Kwantificering(baj.cKwa2, q2)) return false;
    return KlasseConform(q1, q2, k);
}

}  // namespace

// Rows at the same whole-number distance: the first wins; but the running distance is kept
// rounded, so a distance ending in .5 lets a later row win.
int64_t ZoekDichtstbijzijndeHoogte(const colBijlageB& table, std::string_view cBuisVorm,
                                   double hoogte) {
    const bool rond = cBuisVorm == "A";
    const int64_t eerste = rond ? kRondEerste : kEivormEerste;
    const int64_t laatste = std::min(rond ? kRondLaatste : kEivormLaatste, table.Count());
    double kleinste = 999999999;
    int64_t rij = 0;
    for (int64_t i = eerste; i <= laatste; ++i) {
        double afstand = std::fabs(hoogte - table.Item(i).nBuisHoogte);
        if (afstand < kleinste) {
            rij = i;
            kleinste = RoundHalfEven(afstand);
        }
    }
    return rij;
}

char MateriaalGroep(std::string_view cBuisMateriaal) {
    // A plain substring search: the empty text, and parts of the list such as "G:A", count as
    // stone-like.
    if (std::string_view(":AG:AH:AI:AJ:AK:").find(cBuisMateriaal) != std::string_view::npos) {
        return 'B';
    }
    return cBuisMateriaal == "AX" ? 'P' : 'A';
}

bool KlasseConform(double q1, double q2, const double (&k)[5]) {
    return (q1 == k[0] && q2 == k[1]) || (q1 == k[1] && q2 == k[2]) || (q1 == k[2] && q2 == k[3]) ||
           (q1 == k[3] && q2 == k[4]) || (q1 == k[4] && q2 > k[4]);
}

bool ControleBajA(ProgramState& s) {
    RelationState& rel = s.relations;
    RunState& run = s.run;
    const int64_t foutenBijStart = run.gnAantalFouten;

    // Pass 1: the data of the observed pipe.
    const int64_t nBaj = rel.gcolBajInfo.Count();
    for (int64_t i = 1; i <= nBaj; ++i) {
        clBajInfo& baj = rel.gcolBajInfo.Item(i);
        std::string_view ref = Trim(baj.cWaarReferentie);
        if (const clRioolInfo* pipe = rel.FindRiool(ref)) {
            baj.cBuisVorm = pipe->cBuisVorm;
            baj.cBuisHoogte = pipe->cBuisHoogte;
            baj.cBuisBreedte = pipe->cBuisBreedte;
            baj.cBuisMateriaal = pipe->cBuisMateriaal;
            baj.cBuisVerbinding = pipe->cBuisVerbinding;
        } else {
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, baj.nRegelNr,
                                        ";Er is bij een *WAAR, met strengreferentie ", ref,
                                        ", een BAJ A geconstateerd, die bij geen enkele *RIOO "
                                        "voorkomt !"));
        }
        ToonAantalFouten(s);
    }

    // Pass 2: the quantifications against the class table.
    const int64_t nBaj2 = rel.gcolBajInfo.Count();
    const colBijlageB& table = s.bijlageB.mcolBijlageB;
    for (int64_t i = 1; i <= nBaj2; ++i) {
        const clBajInfo& baj = rel.gcolBajInfo.Item(i);
        const bool getal1 = IsGetal(baj.cKwa1);
        const bool getal2 = IsGetal(baj.cKwa2);
        if (!getal1) {
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, baj.nRegelNr,
                                        ";Van een verplaatste verbinding, axiaal [BAJ A] is de "
                                        "kwantifiseringen '",
                                        baj.cKwa1, "' - '", baj.cKwa2, "' niet numeriek !"));
        } else if (getal2 && !ConformBijlageB(table, baj)) {
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, baj.nRegelNr,
                                        ";Van een verplaatste verbinding, axiaal [BAJ A] is de "
                                        "kwantifiseringen '",
                                        baj.cKwa1, "' - '", baj.cKwa2,
                                        "' niet conform de Bijlage B ingevuld !"));
        }
        ToonAantalFouten(s);
    }

    return run.gnAantalFouten == foutenBijStart;
}

}  // namespace zovjak
