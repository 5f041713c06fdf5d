/*
 * Runs the relation checks at the end of a run. Records of one kind are counted against records of
 * another through the reference lookups of RelationState, and an error line is written for each
 * record without partner, each duplicated reference and each pipe that repeats between the same
 * manholes. For inspection files, the span and companion-code steps follow. After each step the
 * error read-out is refreshed. Each entry point returns whether its own steps added no error.
 */
#include "relations/relation_checks.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/program_state.h"
#include "core/text.h"
#include "relations/distance_text.h"
#include "relations/relation_steps.h"

namespace zovjak {

namespace {

// Mixes the second hash with shifted copies of the first, so the ordered pairs (a, b) and (b, a)
// generally hash differently.
struct NodePairHash {
    size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
        size_t h = std::hash<std::string_view>{}(p.first);
        return h ^ (std::hash<std::string_view>{}(p.second) + 0x9e3779b97f4a7c15ULL + (h << 6) +
                    (h >> 2));
    }
};

// Pipe i is counted against every other pipe j without sequence number that runs between the
// same two manholes, once for the same direction and once for the reverse direction. A count
// per ordered node pair gives the same sum as comparing every pair of pipes.
void ControleZelfdePutten(ProgramState& s, int64_t nRiool) {
    colRioolInfo& pipes = s.relations.gcolRioolInfo;
    // The keys are views into the trimmed references of the records, so the pipe records must not
    // change while the map is in use.
    std::unordered_map<std::pair<std::string_view, std::string_view>, int64_t, NodePairHash>
        withoutNumber;
    for (int64_t j = 1; j <= nRiool; ++j) {
        const clRioolInfo& pipe = pipes.Item(j);
        if (Trim(pipe.cVolgNr).empty()) {
            ++withoutNumber[{Trim(pipe.cKnoop1Referentie), Trim(pipe.cKnoop2Referentie)}];
        }
    }
    for (int64_t i = 1; i <= nRiool; ++i) {
        const clRioolInfo& pipe = pipes.Item(i);
        if (!Trim(pipe.cVolgNr).empty()) continue;
        std::string_view k1 = Trim(pipe.cKnoop1Referentie);
        std::string_view k2 = Trim(pipe.cKnoop2Referentie);
        // Pipe i itself stands in the count of its own direction, and also in that of the
        // reverse direction when it runs from a manhole to the same manhole.
        int64_t teller = withoutNumber[{k1, k2}] - 1;
        // find rather than operator[], so a missing reverse pair adds no entry to the map.
        auto reverse = withoutNumber.find({k2, k1});
        if (reverse != withoutNumber.end()) teller += reverse->second - (k1 == k2 ? 1 : 0);
        if (teller > 0) {
            s.run.SchrijfFoutregel(Concat(kKritiekVerplicht, pipe.nRegelNr,
                                          ";Er komt een *RIOO voor tussen de putten ", k1, " - ",
                                          k2, " die ", teller + 1, " maal voorkomt !"));
        }
    }
}

// A line for every pipe whose count of partner lines (observations or "*MRIO" lines) is 0. The
// pipe is named by its two manholes.
void RioolZonder(ProgramState& s, int64_t nRiool, int64_t clRioolInfo::*aantal,
                 std::string_view partner) {
    // The member pointer picks which counter is tested, so one loop serves both the observation
    // check and the measurement check.
    for (int64_t i = 1; i <= nRiool; ++i) {
        const clRioolInfo& pipe = s.relations.gcolRioolInfo.Item(i);
        if (pipe.*aantal == 0) {
            s.run.SchrijfFoutregel(
                Concat(kKritiekVerplicht, pipe.nRegelNr, ";Er is een *RIOO [",
                       Trim(pipe.cKnoop1Referentie), "-", Trim(pipe.cKnoop2Referentie),
                       "] gevonden die bij geen enkele ", partner, " voorkomt !"));
        }
    }
}

}  // namespace

// Passes the running error count to the main window and repaints it, so the user sees the count
// grow step by step.
void ToonAantalFouten(ProgramState& s) {
    s.view->SetErrors(s.run.gnAantalFouten);
    s.view->Refresh();
}

// Reports pipes with nAantalRioo above 1, then repeated pipes between the same manholes, then
// manholes with nAantalPut above 1, in that order of lines.
void ControleDubbeleReferenties(ProgramState& s, int64_t nRiool, int64_t nPut) {
    RelationState& rel = s.relations;
    for (int64_t i = 1; i <= nRiool; ++i) {
        const clRioolInfo& pipe = rel.gcolRioolInfo.Item(i);
        if (pipe.nAantalRioo > 1) {
            s.run.SchrijfFoutregel(Concat(kKritiekVerplicht, pipe.nRegelNr,
                                          ";Er komt een *RIOO voor met een ReferentieID dat ",
                                          pipe.nAantalRioo, " maal voorkomt !"));
        }
    }
    ControleZelfdePutten(s, nRiool);
    for (int64_t i = 1; i <= nPut; ++i) {
        const clPutInfo& put = rel.gcolPutInfo.Item(i);
        if (put.nAantalPut > 1) {
            s.run.SchrijfFoutregel(Concat(kKritiekVerplicht, put.nRegelNr,
                                          ";Er komt een *PUT voor die ", put.nAantalPut,
                                          " maal voorkomt !"));
        }
    }
}

bool ControleRelatiesInspectie(ProgramState& s) {
    RelationState& rel = s.relations;
    RunState& run = s.run;
    const int64_t foutenBijStart = run.gnAantalFouten;
    // The separator is taken once per call, from the test setting if present and otherwise from
    // the locale.
    const std::string decimalSeparator =
        rel.decimalSeparator ? *rel.decimalSeparator : LocaleDecimalSeparator();

    const int64_t nWaar = rel.gcolWaarInfo.Count();
    const int64_t nRiool = rel.gcolRioolInfo.Count();
    const int64_t nPut = rel.gcolPutInfo.Count();

    // Observations per pipe. One pipe record per reference, so the first match is the only.
    for (int64_t i = 1; i <= nWaar; ++i) {
        const clWaarInfo& waar = rel.gcolWaarInfo.Item(i);
        // An observation counts only for the first pipe with its trimmed reference. A "from
        // manhole" value of "1" or empty counts toward manhole 1, and any other value toward
        // manhole 2.
        if (clRioolInfo* pipe = rel.FindRiool(waar.cWaarReferentie)) {
            ++pipe->nAantalWaar;
            if (waar.cVanUitPut == "1" || waar.cVanUitPut.empty()) {
                ++pipe->nVanUitPut1;
            } else {
                ++pipe->nVanUitPut2;
            }
        }
    }

    // This must follow the counting loop, since it reports pipes whose nAantalWaar is still 0.
    RioolZonder(s, nRiool, &clRioolInfo::nAantalWaar, "*WAAR");
    ToonAantalFouten(s);

    // Observations without pipe or manhole.
    for (int64_t i = 1; i <= nWaar; ++i) {
        const clWaarInfo& waar = rel.gcolWaarInfo.Item(i);
        // An observation is an orphan only when its reference matches neither a pipe nor a
        // manhole.
        if (rel.FindRiool(waar.cWaarReferentie) == nullptr &&
            rel.FindPut(waar.cWaarReferentie) == nullptr) {
            run.SchrijfFoutregel(
                Concat(kKritiekVerplicht, waar.nRegelNr,
                       ";Er is een *WAAR gevonden die bij geen enkele *RIOO of *PUT voorkomt !"));
        }
    }
    ToonAantalFouten(s);

    // Manholes without pipe or observation.
    std::unordered_set<std::string_view> knopen;
    // A manhole counts as used when it is either end of a pipe. The views point into the pipe and
    // observation records.
    for (int64_t i = 1; i <= nRiool; ++i) {
        const clRioolInfo& pipe = rel.gcolRioolInfo.Item(i);
        knopen.insert(Trim(pipe.cKnoop1Referentie));
        knopen.insert(Trim(pipe.cKnoop2Referentie));
    }
    std::unordered_set<std::string_view> waarReferenties;
    for (int64_t i = 1; i <= nWaar; ++i) {
        waarReferenties.insert(Trim(rel.gcolWaarInfo.Item(i).cWaarReferentie));
    }
    for (int64_t i = 1; i <= nPut; ++i) {
        clPutInfo& put = rel.gcolPutInfo.Item(i);
        std::string_view ref = Trim(put.cPutReferentie);
        bool gevonden = knopen.contains(ref);
        if (waarReferenties.contains(ref)) {
            // A manhole's nAantalWaar grows by one per call however many observations name it,
            // because the set holds each reference once.
            ++put.nAantalWaar;
            gevonden = true;
        }
        if (!gevonden) {
            run.SchrijfFoutregel(
                Concat(kKritiekVerplicht, put.nRegelNr,
                       ";Er is een *PUT gevonden die bij geen enkele *RIOO of *WAAR voorkomt !"));
        }
    }
    ToonAantalFouten(s);

    ControleDubbeleReferenties(s, nRiool, nPut);
    ToonAantalFouten(s);

    // The span check receives the same observation count and the separator chosen above.
    ControleMeeLopen(s, nWaar, decimalSeparator);
    ToonAantalFouten(s);

    ControleRelatieCodes(s);
    ToonAantalFouten(s);

    // True only when no step of this call wrote an error line.
    return run.gnAantalFouten == foutenBijStart;
}

// Does the same for measurement files: counts *MRIO and *MPUT lines per pipe and manhole, reports
// either side without partner, then the duplicate checks.
bool ControleRelatiesMeting(ProgramState& s) {
    RelationState& rel = s.relations;
    RunState& run = s.run;
    const int64_t foutenBijStart = run.gnAantalFouten;

    const int64_t nPut = rel.gcolPutInfo.Count();
    const int64_t nRiool = rel.gcolRioolInfo.Count();
    const int64_t nMeetPut = rel.gcolMeetInfoPut.Count();
    const int64_t nMeetRiool = rel.gcolMeetInfoRiool.Count();

    // Measurement lines per pipe and per manhole (one record per reference: the first match
    // is the only one).
    for (int64_t i = 1; i <= nMeetRiool; ++i) {
        // Measurement lines whose reference matches no pipe are skipped here and reported by the
        // loop further down.
        if (clRioolInfo* pipe = rel.FindRiool(rel.gcolMeetInfoRiool.Item(i).cMeetReferentie)) {
            ++pipe->nAantalMeet;
        }
    }
    for (int64_t i = 1; i <= nMeetPut; ++i) {
        if (clPutInfo* put = rel.FindPut(rel.gcolMeetInfoPut.Item(i).cMeetReferentie)) {
            ++put->nAantalMeet;
        }
    }

    RioolZonder(s, nRiool, &clRioolInfo::nAantalMeet, "*MRIO");
    for (int64_t i = 1; i <= nPut; ++i) {
        const clPutInfo& put = rel.gcolPutInfo.Item(i);
        if (put.nAantalMeet == 0) {
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, put.nRegelNr, ";Er is een *PUT [",
                                        Trim(put.cPutReferentie),
                                        "] gevonden die bij geen enkele *MPUT voorkomt !"));
        }
    }
    ToonAantalFouten(s);

    for (int64_t i = 1; i <= nMeetPut; ++i) {
        const clMeetInfo& meet = rel.gcolMeetInfoPut.Item(i);
        // This is the reverse direction: a measurement line whose reference has no manhole record.
        if (rel.FindPut(meet.cMeetReferentie) == nullptr) {
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, meet.nRegelNr, ";Er is een *MPUT [",
                                        Trim(meet.cMeetReferentie),
                                        "] gevonden die bij geen enkele *PUT voorkomt !"));
        }
    }
    for (int64_t i = 1; i <= nMeetRiool; ++i) {
        const clMeetInfo& meet = rel.gcolMeetInfoRiool.Item(i);
        if (rel.FindRiool(meet.cMeetReferentie) == nullptr) {
            // No blank between "]" and "gevonden" in this line.
            run.SchrijfFoutregel(Concat(kKritiekVerplicht, meet.nRegelNr, ";Er is een *MRIO [",
                                        Trim(meet.cMeetReferentie),
                                        "]gevonden die bij geen enkele *RIOO voorkomt !"));
        }
    }
    ToonAantalFouten(s);

    ControleDubbeleReferenties(s, nRiool, nPut);
    ToonAantalFouten(s);

    return run.gnAantalFouten == foutenBijStart;
}

}  // namespace zovjak
