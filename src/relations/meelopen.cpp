// Continuous-defect spans: the observations that share a reference, a continuous-defect ID and
// a main code form one span, with its start ("A"), its end ("B") and intermediate observations.
#include "core/program_state.h"
#include "core/text.h"
#include "relations/distance_text.h"
#include "relations/relation_steps.h"

namespace zovjak {

namespace {

// Stands for "no distance"; compared exactly.
constexpr double kGeenAfstand = 999999;

// Folds a further observation into an existing span. For "A" and "B" it keeps the lowest distance
// and that observation's line number, and it counts every one so duplicates can be reported later.
// Any other observation widens the range from the lowest to the highest intermediate distance.
void NeemOp(clMeeLopen& span, const clWaarInfo& waar) {
    const double afstand = waar.nWaarAfstand;
    if (waar.cBeginEindMeelopen == "A") {
        if (afstand < span.nStartAfstand) {
            span.nStartAfstand = afstand;
            span.nStartRegelNr = waar.nRegelNr;
        }
        ++span.nStartMeeLopen;
    } else if (waar.cBeginEindMeelopen == "B") {
        if (afstand < span.nEindAfstand) {
            span.nEindAfstand = afstand;
            span.nEindRegelNr = waar.nRegelNr;
        }
        ++span.nEindMeeLopen;
    } else {
        if (afstand < span.nStartAfstTussen) span.nStartAfstTussen = afstand;
        if (afstand > span.nEindAfstTussen) span.nEindAfstTussen = afstand;
    }
}

// A new span opened by one observation. The distance of an intermediate observation that
// opens a span is not recorded.
clMeeLopen NieuweMeeLopen(const clWaarInfo& waar) {
    // The sentinels make the first real distance always win: start and end begin at kGeenAfstand,
    // the intermediate minimum at kGeenAfstand and the intermediate maximum at -kGeenAfstand.
    clMeeLopen span{
        .cStrengReferentie = std::string(Trim(waar.cWaarReferentie)),
        .cCodeMeelopen = waar.cCodeMeelopen,
        .cWaarToestAspect = waar.cWaarToestAspect,
        .nStartRegelNr = 0,
        .nStartAfstand = kGeenAfstand,
        .nStartMeeLopen = 0,
        .nEindRegelNr = 0,
        .nEindAfstand = kGeenAfstand,
        .nEindMeeLopen = 0,
        .nStartAfstTussen = kGeenAfstand,
        .nEindAfstTussen = -kGeenAfstand,
    };
    if (waar.cBeginEindMeelopen == "A") {
        span.nStartRegelNr = waar.nRegelNr;
        span.nStartAfstand = waar.nWaarAfstand;
        span.nStartMeeLopen = 1;
    } else if (waar.cBeginEindMeelopen == "B") {
        span.nEindRegelNr = waar.nRegelNr;
        span.nEindAfstand = waar.nWaarAfstand;
        span.nEindMeeLopen = 1;
    }
    return span;
}

// Writes one error line for each broken rule of a finished span, using the given separator for any
// distance in the text.
void ControleerMeeLopen(ProgramState& s, const clMeeLopen& m, std::string_view sep) {
    RunState& run = s.run;
    std::string_view ref = Trim(m.cStrengReferentie);
    const std::string naam = Concat(";Bij *RIOO met ReferentieID = ", ref,
                                    ", en MeelopendeschadeID = ", m.cCodeMeelopen);
    // A side that was never seen still has line number 0, so this text can read, for example, "12
    // en 0".
    const std::string beideRegels = Concat(m.nStartRegelNr, " en ", m.nEindRegelNr);

    if (m.nStartMeeLopen > 1) {
        run.SchrijfFoutregel(Concat(kKritiekVerplicht, beideRegels, naam,
                                    " zijn er meerdere 'START meelopende schade' opgegeven !"));
    }
    if (m.nEindMeeLopen > 1) {
        run.SchrijfFoutregel(Concat(kKritiekVerplicht, beideRegels, naam,
                                    " zijn er meerdere 'EIND meelopende schade' opgegeven !"));
    }
    // An end without a start, and below a start without an end, are each reported on the line of
    // the side that exists.
    if (m.nEindMeeLopen == 1 && m.nStartMeeLopen == 0) {
        run.SchrijfFoutregel(Concat(kKritiekVerplicht, m.nEindRegelNr, naam,
                                    ", is er GEEN BEGIN meelopende schade doch WEL een EIND "
                                    "meelopende schade !"));
    }
    if (m.nEindMeeLopen == 0 && m.nStartMeeLopen >= 1) {
        run.SchrijfFoutregel(Concat(kKritiekVerplicht, m.nStartRegelNr, naam,
                                    " is er WEL een BEGIN meelopende schade doch GEEN EIND "
                                    "meelopende schade !"));
    }
    // The order of start and end is checked only when both distances were actually recorded.
    if (m.nStartAfstand != kGeenAfstand && m.nEindAfstand != kGeenAfstand &&
        m.nStartAfstand > m.nEindAfstand) {
        run.SchrijfFoutregel(Concat(
            kKritiekVerplicht, beideRegels, naam, ", op de afstanden ",
            AfstandTekst(m.nStartAfstand, sep), " en ", AfstandTekst(m.nEindAfstand, sep),
            " is de afstand van het BEGIN meelopende schade GROTER dan de afstand van het EIND "
            "meelopende schade !"));
    }
    // Outside means below the start distance or above the end distance. When a side is unset, its
    // value is the sentinel 999999 and is compared as it stands.
    auto buiten = [&](double afstand) {
        return afstand < m.nStartAfstand || afstand > m.nEindAfstand;
    };
    auto tussenRegel = [&](double afstand) {
        run.SchrijfFoutregel(Concat(
            kKritiekVerplicht, "_", naam, " is op de afstand ", AfstandTekst(afstand, sep),
            " een tussenliggende toestandsverandering waargenomen die buiten de Start of het "
            "Einde van de meelopende schade ligt !"));
    };
    // Each intermediate bound is checked only when it moved off its sentinel, that is, when an
    // intermediate observation was folded in.
    if (m.nStartAfstTussen != kGeenAfstand && buiten(m.nStartAfstTussen)) {
        tussenRegel(m.nStartAfstTussen);
    }
    if (m.nEindAfstTussen != -kGeenAfstand && buiten(m.nEindAfstTussen)) {
        tussenRegel(m.nEindAfstTussen);
    }
}

}  // namespace

// Works in two passes. The first groups the first nWaar observations into spans by trimmed
// reference, span ID and aspect. The second checks every span once all of them are complete.
void ControleMeeLopen(ProgramState& s, int64_t nWaar, std::string_view decimalSeparator) {
    RelationState& rel = s.relations;
    for (int64_t i = 1; i <= nWaar; ++i) {
        const clWaarInfo& waar = rel.gcolWaarInfo.Item(i);
        // Observations with no span ID belong to no span.
        if (waar.cCodeMeelopen.empty()) continue;
        clMeeLopen* span =
            rel.FindMeeLopen(waar.cWaarReferentie, waar.cCodeMeelopen, waar.cWaarToestAspect);
        if (span != nullptr) {
            NeemOp(*span, waar);
        } else {
            // The new span is appended, and the span index takes it in on the next FindMeeLopen,
            // so later observations with the same key join it.
            rel.gcolMeeLopen.Add(NieuweMeeLopen(waar));
        }
    }

    // The count is read after the first pass so that spans created there are included.
    const int64_t nMeeLopen = rel.gcolMeeLopen.Count();
    for (int64_t i = 1; i <= nMeeLopen; ++i) {
        ControleerMeeLopen(s, rel.gcolMeeLopen.Item(i), decimalSeparator);
    }
}

}  // namespace zovjak
