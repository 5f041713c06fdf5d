/*
 * Turns a failed rule into one LOG line through RunState::SchrijfFoutregel. SchrijfFout picks the
 * label from the error type, fills in the message and puts the rule's source and the current line
 * number in front. SchrijfProgrammaFout writes the engine's own error line in the same
 * semicolon-separated shape.
 */
#include "engine/schrijf_fout.h"

#include <string>

#include "core/run_state.h"
#include "core/text.h"

namespace zovjak {

namespace {
constexpr std::string_view kValue = "<VALUE>";
}

bool SchrijfFout(RunState& r, std::string_view cFoutType, std::string_view waarde,
                 std::string_view cMelding, std::string_view cBron) {
    std::string_view soort;
    // "G" is tested first, so a "G" rule writes nothing at all, not even the unknown-type line.
    if (cFoutType == "G") return true;
    if (cFoutType == "F") {
        soort = "Fout;";
    } else if (cFoutType == "KF") {
        soort = "Kritieke fout;";
    } else {
        SchrijfProgrammaFout(r, Concat("Er is een onbekend FOUTTYPE '", cFoutType));
        return true;
    }
    // Only the first "<VALUE>" is replaced; a second one stays in the text.
    std::string melding;
    if (size_t p = cMelding.find(kValue); p != std::string_view::npos) {
        melding = Concat(cMelding.substr(0, p), waarde, cMelding.substr(p + kValue.size()));
    } else {
        melding = std::string(cMelding);
    }
    r.SchrijfFoutregel(Concat(soort, cBron, ";", r.gnRegelNr, ";", melding));
    return true;
}

void SchrijfProgrammaFout(RunState& r, std::string_view omschrijving) {
    r.SchrijfFoutregel(Concat("Kritieke fout;PROGRAMMA;", r.gnRegelNr, ";", omschrijving,
                              "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"));
}

}  // namespace zovjak
