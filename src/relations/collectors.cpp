/*
 * Turns check-run lines into relation records. Manhole and pipe lines are keyed by their trimmed
 * reference. The first line with a reference adds a record, and later lines with that reference
 * only raise its count. Observation lines always add a record. A BAJ observation with
 * characterisation A also adds a BAJ record, whose pipe fields the BAJ A check fills later.
 * Measurement lines go to one of two collections, chosen by the entry point. Every new record
 * stores s.run.gnRegelNr, so that counter must already hold the current line's number.
 */
#include "relations/collectors.h"

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/text.h"

namespace zovjak {

namespace {

// The trimmed text of one field of the line, as a view into the line.
std::string_view Veld(const LayoutTable& layout, std::string_view tag, std::string_view line,
                      std::string_view field) {
    return Trim(layout.GeefVeldWaarde(tag, line, field));
}

}  // namespace

std::string GeefVolgNr(const LayoutTable& layout, std::string_view vRegel) {
    std::string_view remark = Veld(layout, "*RIOO", vRegel, "ADE");
    std::string_view number;
    // Only the first "AAA:" counts. A remark such as AAA:12"x gives "12". A remark AAA: 12 gives "
    // 12", leading blank kept. With no quote the rest of the remark is taken.
    size_t p = remark.find("AAA:");
    if (p != std::string_view::npos) {
        std::string_view rest = remark.substr(p + 4);
        number = rest.substr(0, rest.find('"'));
    }
    // The number is kept as taken, blanks included: the number test trims only for itself.
    if (!number.empty() && IsGetal(number)) return std::string(number);
    // Reached when the remark has no "AAA:", nothing follows it, or the text is not a number.
    return "  ";
}

void VulPutInfo(ProgramState& s, std::string_view vRegel) {
    const LayoutTable& layout = s.layout;
    std::string_view key = Veld(layout, "*PUT", vRegel, "CAA");
    // On a repeated reference only the count grows: the line number and coordinates of the first
    // line stay.
    if (clPutInfo* put = s.relations.FindPut(key)) {
        ++put->nAantalPut;
        return;
    }
    // Designated initializers must follow the declaration order of clPutInfo, or the code does not
    // compile.
    s.relations.gcolPutInfo.Add(clPutInfo{
        .cPutReferentie = std::string(key),
        .nAantalPut = 1,
        .nAantalMeet = 0,
        .nAantalWaar = 0,
        .nRegelNr = s.run.gnRegelNr,
        .cCoordinaten = std::string(Veld(layout, "*PUT", vRegel, "CAB")),
    });
}

void VulRioolInfo(ProgramState& s, std::string_view vRegel) {
    const LayoutTable& layout = s.layout;
    auto veld = [&](std::string_view field) {
        return std::string(Veld(layout, "*RIOO", vRegel, field));
    };
    std::string_view key = Veld(layout, "*RIOO", vRegel, "AAA");
    // As with manholes, a repeated pipe reference keeps the pipe data of its first line and only
    // adds to nAantalRioo.
    if (clRioolInfo* riool = s.relations.FindRiool(key)) {
        ++riool->nAantalRioo;
        return;
    }
    s.relations.gcolRioolInfo.Add(clRioolInfo{
        .cStrengReferentie = std::string(key),
        .cKnoop1Referentie = veld("AAD"),
        .cKnoop2Referentie = veld("AAF"),
        .nVanUitPut1 = 0,
        .nVanUitPut2 = 0,
        .nAantalRioo = 1,
        .nAantalWaar = 0,
        .nAantalMeet = 0,
        .cVolgNr = GeefVolgNr(layout, vRegel),
        .nRegelNr = s.run.gnRegelNr,
        .cBuisVorm = veld("ACA"),
        .cBuisHoogte = veld("ACC"),   // the height is field ACC
        .cBuisBreedte = veld("ACB"),  // the width is field ACB
        .cBuisMateriaal = veld("ACD"),
        .cBuisVerbinding = veld("ACO"),
    });
}

void VulWaarInfo(ProgramState& s, std::string_view vRegel) {
    const LayoutTable& layout = s.layout;
    auto veld = [&](std::string_view field) { return Veld(layout, "*WAAR", vRegel, field); };
    std::string_view reference = veld("ZZE");
    std::string_view code = veld("ZZF");
    std::string_view kar1 = veld("ZZG");
    s.relations.gcolWaarInfo.Add(clWaarInfo{
        .cWaarReferentie = std::string(reference),
        .cVanUitPut = std::string(veld("ZZB")),
        .nWaarAfstand = Val(veld("ZZA")),
        .cWaarToestAspect = std::string(code),
        .cWaarKar1 = std::string(kar1),
        .cWaarKar2 = std::string(veld("ZZH")),
        .cBeginEindMeelopen = std::string(veld("ZZC")),
        .cCodeMeelopen = std::string(veld("ZZD")),
        .nRegelNr = s.run.gnRegelNr,
        .nTelRel1 = 0,
        .nTelRel2 = 0,
    });
    // Both values are trimmed by Veld, so trailing blanks in the fields still match.
    if (code == "BAJ" && kar1 == "A") {
        // The pipe fields hold placeholders until the BAJ A check finds the observed pipe.
        s.relations.gcolBajInfo.Add(clBajInfo{
            .nRegelNr = s.run.gnRegelNr,
            .cWaarReferentie = std::string(reference),
            .cKar1 = std::string(kar1),
            .cKar2 = std::string(veld("ZZH")),
            .cKwa1 = std::string(veld("ZZI")),
            .cKwa2 = std::string(veld("ZZJ")),
            .cKwa3 = std::string(veld("ZZR")),
            .cBuisVorm = " ",
            .cBuisHoogte = "     ",
            .cBuisBreedte = "     ",
            .cBuisMateriaal = "     ",
            .cBuisVerbinding = "     ",
        });
    }
}

namespace {

// Unlike manholes and pipes, measurement lines are never merged: each line adds a record, starting
// with both counts at zero.
void VulMeetInfo(ProgramState& s, std::string_view vRegel, colMeetInfo& target) {
    target.Add(clMeetInfo{
        .cMeetReferentie = std::string(Veld(s.layout, "*MEET", vRegel, "ZYE")),
        .nAantalPut = 0,
        .nAantalRioo = 0,
        .nRegelNr = s.run.gnRegelNr,
    });
}

}  // namespace

void VulMeetInfoPut(ProgramState& s, std::string_view vRegel) {
    VulMeetInfo(s, vRegel, s.relations.gcolMeetInfoPut);
}

void VulMeetInfoRiool(ProgramState& s, std::string_view vRegel) {
    VulMeetInfo(s, vRegel, s.relations.gcolMeetInfoRiool);
}

}  // namespace zovjak
