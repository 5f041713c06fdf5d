// Companion codes at one spot: where an observation carries one of eleven main codes, one or
// two companion codes must stand on observations with the same reference and distance.
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/program_state.h"
#include "core/text.h"
#include "relations/relation_steps.h"

namespace zovjak {

namespace {

enum class RegelAls { kBeideNul, kEersteNul, kEenVanBeideNul };

struct RelatieRegel {
    std::string_view code;
    bool alleenKar2A;  // only when characterisation 2 is "A"
    std::string_view eerste;
    std::string_view tweede;  // empty: the rule has one companion
    RegelAls regelAls;
    std::string_view tekst;
};

constexpr std::array<RelatieRegel, 11> kRelatieRegels = {{
    {"BAD", true, "BAO", "BAP", RegelAls::kBeideNul,
     ";Er staat een toestandsaspect BAD-Defectief metselwerk en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect BAO-Grond zichtbaar of BAP-Holle ruimte zichtbaar gevonden !"},
    {"BAG", false, "BCA", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect BAG-Instekende inlaat en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect BCA-Aansluiting gevonden !"},
    {"BAH", false, "BCA", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect BAH-Defectieve aansluiting en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect BCA-Aansluiting gevonden !"},
    {"BAL", false, "BCB", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect BAL-Defectieve reparatie en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect BCB-Plaatselijke reparatie gevonden !"},
    {"BDE", false, "BCA", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect BDE-Voeistofstroom in binnenkomende buis en is op dezelfde "
     "afstand GEEN verplicht toestandsaspect BCA-Aansluiting gevonden !"},
    {"DAD", true, "DAO", "DAP", RegelAls::kBeideNul,
     ";Er staat een toestandsaspect DAD-Defectief metselwerk en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect DAO-Grond zichtbaar of DAP-Holle ruimte zichtbaar gevonden !"},
    {"DAG", false, "DCA", "DCG", RegelAls::kEenVanBeideNul,
     ";Er staat een toestandsaspect DAG-Instekende inlaat en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding gevonden !"},
    {"DAH", false, "DCA", "DCG", RegelAls::kEenVanBeideNul,
     ";Er staat een toestandsaspect DAH-Defectieve aansluiting en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding gevonden !"},
    {"DAL", false, "DCB", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect DAL-Defectieve reparatie en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect DCB-Plaatselijke reparatie gevonden !"},
    {"DCA", false, "DCG", "", RegelAls::kEersteNul,
     ";Er staat een toestandsaspect DCA-Soort aansluiting en is op dezelfde afstand GEEN "
     "verplicht toestandsaspect DCG-Aansluitende leiding gevonden !"},
    {"DDE", false, "DCA", "DCG", RegelAls::kEenVanBeideNul,
     ";Er staat een toestandsaspect DDE-Voeistofstroom in binnenkomende buis en is op dezelfde "
     "afstand GEEN verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding "
     "gevonden !"},
}};

// The rule of an observation, or nullptr when its main code has none or its condition fails.
const RelatieRegel* RegelVan(const clWaarInfo& waar) {
    for (const RelatieRegel& regel : kRelatieRegels) {
        if (waar.cWaarToestAspect == regel.code) {
            if (regel.alleenKar2A && waar.cWaarKar2 != "A") return nullptr;
            return &regel;
        }
    }
    return nullptr;
}

bool IsMetgezel(std::string_view code) {
    for (const RelatieRegel& regel : kRelatieRegels) {
        if (code == regel.eerste || (!regel.tweede.empty() && code == regel.tweede)) return true;
    }
    return false;
}

// One spot and main code: trimmed reference, distance and main code of an observation.
struct Plek {
    std::string_view referentie;
    double afstand;
    std::string_view code;
    bool operator==(const Plek&) const = default;
};

struct PlekHash {
    size_t operator()(const Plek& p) const {
        size_t h = std::hash<std::string_view>{}(p.referentie);
        h ^= std::hash<double>{}(p.afstand) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<std::string_view>{}(p.code) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

// Counts the observations at a spot with a given main code, as a walk of all observations
// would, and reproduces that walk's side effect: every observation counted gets 1 added to its
// nTelRel1. The additions are gathered per spot and handed out by Afronden(), which keeps them
// linear in the number of observations; an observation whose nTelRel1 is assigned in between
// keeps only the additions made after its assignment.
class TelRelatiesIndex {
  public:
    explicit TelRelatiesIndex(colWaarInfo& waarnemingen) : waar_(waarnemingen) {
        const int64_t n = waar_.Count();
        groep_.assign(static_cast<size_t>(n) + 1, -1);
        for (int64_t j = 1; j <= n; ++j) {
            const clWaarInfo& w = waar_.Item(j);
            // Only companion codes are ever looked for; a NaN distance equals nothing.
            if (!IsMetgezel(w.cWaarToestAspect) || std::isnan(w.nWaarAfstand)) continue;
            auto [it, nieuw] = groepen_.try_emplace(
                Plek{Trim(w.cWaarReferentie), Normaal(w.nWaarAfstand), w.cWaarToestAspect},
                static_cast<int64_t>(grootte_.size()));
            if (nieuw) {
                grootte_.push_back(0);
                aanroepen_.push_back(0);
            }
            groep_[static_cast<size_t>(j)] = it->second;
            ++grootte_[static_cast<size_t>(it->second)];
        }
        stand_.assign(static_cast<size_t>(n) + 1, 0);
    }

    int64_t TelRelaties(std::string_view vReferentie, double vAfstand,
                        std::string_view vToestAspect) {
        if (std::isnan(vAfstand)) return 0;
        auto it = groepen_.find(Plek{Trim(vReferentie), Normaal(vAfstand), vToestAspect});
        if (it == groepen_.end()) return 0;
        const size_t g = static_cast<size_t>(it->second);
        ++aanroepen_[g];
        return grootte_[g];
    }

    // Observation j's nTelRel1 has just been assigned: from now on it gets the additions of
    // later calls only.
    void Toegewezen(int64_t j) {
        const int64_t g = groep_[static_cast<size_t>(j)];
        if (g >= 0) stand_[static_cast<size_t>(j)] = aanroepen_[static_cast<size_t>(g)];
    }

    void Afronden() {
        for (int64_t j = 1; j < static_cast<int64_t>(groep_.size()); ++j) {
            const int64_t g = groep_[static_cast<size_t>(j)];
            if (g < 0) continue;
            waar_.Item(j).nTelRel1 +=
                aanroepen_[static_cast<size_t>(g)] - stand_[static_cast<size_t>(j)];
        }
    }

  private:
    // 0 and -0 are the same distance.
    static double Normaal(double afstand) { return afstand == 0 ? 0.0 : afstand; }

    colWaarInfo& waar_;
    std::unordered_map<Plek, int64_t, PlekHash> groepen_;
    std::vector<int64_t> grootte_;    // observations per group
    std::vector<int64_t> aanroepen_;  // calls that counted the group so far
    std::vector<int64_t> groep_;      // group of observation j, -1 for none
    std::vector<int64_t> stand_;      // calls of its group when j's nTelRel1 was assigned
};

}  // namespace

void ControleRelatieCodes(ProgramState& s) {
    colWaarInfo& waar = s.relations.gcolWaarInfo;
    const int64_t nWaar = waar.Count();

    TelRelatiesIndex index(waar);
    for (int64_t i = 1; i <= nWaar; ++i) {
        clWaarInfo& w = waar.Item(i);
        const RelatieRegel* regel = RegelVan(w);
        if (regel == nullptr) continue;
        std::string_view ref = Trim(w.cWaarReferentie);
        w.nTelRel1 = index.TelRelaties(ref, w.nWaarAfstand, regel->eerste);
        index.Toegewezen(i);
        if (!regel->tweede.empty()) {
            w.nTelRel2 = index.TelRelaties(ref, w.nWaarAfstand, regel->tweede);
        }
    }
    index.Afronden();

    for (int64_t i = 1; i <= nWaar; ++i) {
        const clWaarInfo& w = waar.Item(i);
        const RelatieRegel* regel = RegelVan(w);
        if (regel == nullptr) continue;
        bool regelSchrijven = false;
        switch (regel->regelAls) {
            case RegelAls::kBeideNul:
                regelSchrijven = w.nTelRel1 == 0 && w.nTelRel2 == 0;
                break;
            case RegelAls::kEersteNul:
                regelSchrijven = w.nTelRel1 == 0;
                break;
            case RegelAls::kEenVanBeideNul:
                regelSchrijven = w.nTelRel1 == 0 || w.nTelRel2 == 0;
                break;
        }
        if (regelSchrijven) {
            s.run.SchrijfFoutregel(Concat("Kritieke fout;EN13508;", w.nRegelNr, regel->tekst));
        }
    }
}

}  // namespace zovjak
