/*
 * Implements check type "8", choosing its work by the rule's field ID. "ABE" compares the file's
 * inspection method held in RunState with the expected value. "AAD" and "AAF" read the node
 * reference of a "*RIOO" line through the layout and look it up among the manholes collected so
 * far in the relations. Only the "ABE" path reports through SchrijfFout; the node paths write
 * their own counted "Fout" line.
 */
#include "engine/related_check.h"

#include "core/program_state.h"
#include "core/text.h"
#include "engine/compare.h"
#include "engine/schrijf_fout.h"

namespace zovjak {

bool Check8InAlge(ProgramState& s, std::string_view value, std::string_view op,
                  std::string_view errorType, std::string_view /*tabel: never read*/,
                  std::string_view field, std::string_view message, std::string_view bron,
                  std::string_view vRegel) {
    RunState& r = s.run;
    if (field == "ABE") {
        // Both sides are trimmed, so "A " in the file equals " A" in the rule under "="; the
        // method is the left operand, so ">" means the method sorts after the expected text.
        std::string_view methode = Trim(r.gcInspectieMethode);
        std::string_view verwacht = Trim(value);
        bool holds = VergelijkMet(op, methode, verwacht);
        if (!holds) SchrijfFout(r, errorType, value, message, bron);
        return holds;
    }

    if (field == "AAD" || field == "AAF") {
        // Only manholes of "*PUT" lines read so far are known; no match is no finding.
        if (s.relations.gcolPutInfo.Count() == 0) return false;
        // The reference is read with the "*RIOO" layout, whatever record type the line has.
        std::string_view referentie = Trim(s.layout.GeefVeldWaarde("*RIOO", vRegel, field));
        const clPutInfo* put = s.relations.FindPut(referentie);
        // An unknown manhole also ends the check silently: false without any line.
        if (put == nullptr) return false;
        // A blank coordinate on the manhole picks the text saying the value belongs at *PUT field
        // CAB; a filled one picks the text saying CAB already holds a value.
        const bool leeg = Trim(put->cCoordinaten).empty();
        std::string_view tekst;
        if (field == "AAD") {
            tekst = leeg ? ";Het toestandsaspect AAE-Knooppunt coordinaat knooppunt 1 is ten "
                           "onrechte ingevuld, dit dient bij *PUT toestandsaspect CAB te staan !"
                         : ";Het toestandsaspect AAE-Knooppunt coordinaat knooppunt 1 is ten "
                           "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets "
                           "ingevuld !";
        } else {
            tekst = leeg ? ";Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
                           "onrechte ingevuld, dit dient bij *PUT, toestandsaspect CAB te "
                           "staan !"
                         : ";Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
                           "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets "
                           "ingevuld !";
        }
        // Written as "Fout", not "Kritieke fout", with the current line number; false is returned
        // after it.
        r.SchrijfFoutregel(Concat("Fout;ZOVJAK-Verplicht;", r.gnRegelNr, tekst));
        return false;
    }

    // Only the program error is written here; the rule's own error line is not.
    SchrijfProgrammaFout(r,
                         Concat("Er is een onbekend GERELATEERDE CONTROLE geconstateerd '", field));
    return false;
}

}  // namespace zovjak
