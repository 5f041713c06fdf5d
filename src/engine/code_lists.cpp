/*
 * Holds three fixed code sets and the checks that read them. Check5CodeLijst looks up the rule's
 * key in kCodeLijsten and tests the value against that list text with a substring search.
 * ControleOpmerkingenveld reads the line's remarks field through the layout in ProgramState and
 * writes its own counted critical line when a new code is not explained there. ControleHoofdcode
 * rewrites its argument in place and answers either from a set built once from kHoofdcodes or from
 * a substring search of those texts. Findings are written through the RunState of the run.
 */
#include "engine/code_lists.h"

#include <array>
#include <unordered_set>

#include "core/program_state.h"
#include "core/text.h"
#include "engine/schrijf_fout.h"

namespace zovjak {

namespace {

// One entry of kCodeLijsten: list is the colon-delimited text in which a value is searched.
struct CodeLijst {
    std::string_view key;
    std::string_view list;
};

// The code lists of check type "5", by key (a field ID). No key stands twice.
constexpr CodeLijst kCodeLijsten[] = {
    {"ABE", ":A:B:C:"},
    {"AAK", ":A:B:C:"},
    {"AAQ", ":A:B:C:"},
    {"CAQ", ":A:B:C:"},
    {"ADA", ":A:B:C:"},
    {"CDA", ":A:B:C:"},
    {"CEG", ":A:B:C:"},
    {"ABP", ":A:B:C:D:E:F:G:H:I:J:Z:"},
    {"AAL", ":A:B:C:D:E:F:G:H:I:J:K:X:Z:"},
    {"CAL", ":A:B:C:D:E:F:G:H:I:J:K:X:Z:"},
    {"ABC", ":A:B:C:D:Z:"},
    {"CBC", ":A:B:C:D:Z:"},
    {"ABK", ":A:B:Z:"},
    {"CBK", ":A:B:Z:"},
    {"ABL", ":A:B:Z:"},
    {"CBL", ":A:B:Z:"},
    {"ABM", ":A:B:Z:"},
    {"CBM", ":A:B:Z:"},
    {"ACO", ":A:B:Z:"},
    {"CEC", ":A:B:Z:"},
    {"ACA", ": A: B: C: D: E: F: X: Z:A :B :C :D :E :F :X :Z :"},
    {"ACD",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"ACF",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"AED",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"CCD",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"CCP",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"CED",
     ":AA:AB:AC:AD:AE:AF:AG:AH:AI:AJ:AK:AL:AM:AN:AO:AP:AQ:AR:AS:AT:AU:AV:AW:AX:AY:AZ: Z:Z :"},
    {"ACE", ":A:B:C:D:E:F:G:H:Z:"},
    {"AEE", ":A:B:C:D:E:F:G:H:Z:"},
    {"ACJ", ":A:B:"},
    {"ACM", ":A:B:"},
    {"CCM", ":A:B:"},
    {"ADB", ":A:B:"},
    {"CDB", ":A:B:"},
    {"BAJ", ":A:B:"},
    {"DAJ", ":A:B:"},
    {"ACK", ":A:B:C:D:E:Z:"},
    {"CCS", ":A:B:C:D:E:Z:"},
    {"CDD", ":A:B:C:D:E:Z:"},
    {"CEH", ":A:B:C:D:E:Z:"},
    {"ACQ", ":A:B:C:D:E:F:G:H:I:Z:"},
    {"ADC", ":A:B:C:Z:"},
    {"CDC", ":A:B:C:Z:"},
    {"CBD", ":A:B:C:Z:"},
    {"BAI", ":A:B:C:Z:"},
    {"DAI", ":A:B:C:Z:"},
    {"CAR", ":A:B:C:D:E:X:Z:"},
    {"CCA", ":A:B:C:D:E:F:Z:"},
    {"CCO", ":A:B:C:D:E:F:Z:"},
    {"CCT", ":A:B:C:D:E:F:Z:"},
    {"CCK", ":A:B:C:D:E:F:Z:"},
    {"BBD", ":A:B:C:D:E:F:Z:"},
    {"DBD", ":A:B:C:D:E:F:Z:"},
    {"ZZB", ":1:2:A:B:C:D:E:F:H:I:J:"},
    {"ZYB", ":1:2:A:B:C:D:E:F:H:I:J:"},
    {"ZZM", ": :A:"},
    {"BBA", ":A:B:C:D:E:F:G:"},
    {"DBA", ":A:B:C:D:E:F:G:"},
    {"BBF", ":A:B:C:D:E:F:G:H:I:J:"},
    {"DBF", ":A:B:C:D:E:F:G:H:I:J:"},
    {"???", ":A:B:C:D:E:F:G:H:I:J:"},
    {"BDB", ":A:B:C:D:E:F:G:H:I:J:K:L:M:N:O:P:Q:Z:"},
    {"DDB", ":A:B:C:D:E:F:G:H:I:J:K:L:M:N:O:P:Q:Z:"},
    {"BDD", ":A:B:C:D:E:F:"},
    {"DDD", ":A:B:C:D:E:F:"},
    {"ZYR", ":A:B:C:D:E:F:G:H:I:J:K:"},
    {"ZYS", ":A:B:C:D:E:F:G:H:I:J:K:L:"},
};

// Field IDs whose new code ("Z") must be named, as "ID:", in the remarks.
constexpr std::string_view kGemeldeVelden =
    ":AAL:ABC:ABK:ABL:ABM:ABP:ACA:ACD:ACE:ACF:ACK:ACO:ACQ:ADC:CAL:CAR:CBC:CBD:CBK:CBL:CBM:CCA:"
    "CCD:CCK:CCO:CCS:CCT:CDC:CDD:";

// The known main codes, four texts of colon-delimited pieces joined as they stand. Where two
// pieces meet the text holds "::", so the empty code counts as known.
constexpr std::array<std::string_view, 4> kHoofdcodes = {
    ":AAA:AAB:AAC:AAD:AAE:AAF:AAG:AAH:AAI:AAJ:AAK:AAL:AAM:AAN:AAO:AAP:AAQ:"
    ":ABA:ABB:ABC:ABE:ABF:ABG:ABH:ABI:ABJ:ABK:ABL:ABM:ABN:ABO:ABP:ABQ:"
    ":ACA:ACB:ACC:ACD:ACE:ACF:ACG:ACH:ACI:ACJ:ACK:ACL:ACM:ACN:"
    ":ADA:ADB:ADC:ADE:"
    ":AEA:AEB:AEC:AED:AEE:AEF:AEG:",
    ":BAA:BAB:BAC:BAD:BAE:BAF:BAG:BAH:BAI:BAJ:BAK:BAL:BAM:BAN:BAO:BAP:"
    ":BBA:BBB:BBC:BBD:BBE:BBF:BBG:BBH:"
    ":BCA:BCB:BCC:BCD:BCE:"
    ":BDA:BDB:BDC:BDD:BDE:BDF:BDG:",
    ":CAA:CAB:CAJ:CAL:CAM:CAN:CAO:CAP:CAQ:CAR:"
    ":CBA:CBB:CBC:CBD:CBE:CBF:CBG:CBH:CBI:CBJ:CBK:CBL:CBM:CBN:CBO:CBP:"
    ":CCA:CCB:CCC:CCD:CCG:CCK:CCL:CCM:CCN:CCO:CCP:CCQ:CCR:CCS:CCT:"
    ":CDA:CDB:CDC:CDD:CDE:"
    ":CEA:CEB:CEC:CED:CEF:CEG:CCH:",
    ":DAA:DAB:DAC:DAD:DAE:DAF:DAG:DAH:DAI:DAJ:DAK:DAL:DAM:DAN:DAO:DAP:DAQ:DAR:"
    ":DBA:DBB:DBC:DBD:DBE:DBF:DBG:DBH:"
    ":DCA:DCB:DCG:DCH:DCI:DCJ:DCK:DCL:DCM:DCN:DCO:"
    ":DDA:DDB:DDC:DDD:DDE:DDF:DDG:",
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The remarks field of a record type, trimmed; empty for a record type without one or a layout
// that lacks it.
std::string_view Opmerkingen(const ProgramState& s, std::string_view recordType,
                             std::string_view regel) {
    std::string_view veld;
    if (recordType == "*RIOO") {
        veld = "ADE";
    } else if (recordType == "*PUT") {
        veld = "CDE";
    } else if (recordType == "*WAAR") {
        veld = "ZZP";
    } else if (recordType == "*MEET") {
        veld = "ZYV";
    } else {
        return {};
    }
    // When the layout reports the field missing, the empty result makes the caller treat the
    // remarks as absent, just as an all-space field would be after Trim.
    std::string_view waarde = s.layout.GeefVeldWaarde(recordType, regel, veld);
    if (waarde == kNotFound) return {};
    return Trim(waarde);
}

}  // namespace

bool Check5CodeLijst(RunState& r, std::string_view value, std::string_view field1,
                     std::string_view field2, std::string_view errorType, std::string_view message,
                     std::string_view bron) {
    // field2 wins when it is not empty: field1 "ABE" with field2 "ABP" looks up
    // ":A:B:C:D:E:F:G:H:I:J:Z:".
    std::string_view key = field2.empty() ? field1 : field2;
    std::string_view list;
    bool found = false;
    // The scan stops at the first entry whose key matches.
    for (const CodeLijst& c : kCodeLijsten) {
        if (c.key == key) {
            list = c.list;
            found = true;
            break;
        }
    }
    // An unknown key writes this program error and then, because holds stays false, also the
    // rule's own error line.
    if (!found) SchrijfProgrammaFout(r, Concat("Er is een onbekend CODELIJST '", key));
    // A plain substring search: any piece of the list text passes, even one spanning a colon.
    bool holds = found && Contains(list, value);
    // Example: key "ZZM" has ": :A:", so a value of one space passes and "B" fails.
    if (!holds) SchrijfFout(r, errorType, value, message, bron);
    return holds;
}

bool ControleOpmerkingenveld(ProgramState& s, std::string_view cType, std::string_view cRecordType,
                             std::string_view cVeld, std::string_view cRegel) {
    RunState& r = s.run;
    // Empty both when the record type has no remarks field and when the field is blank, so both
    // cases fail the checks below.
    std::string_view opmerkingen = Opmerkingen(s, cRecordType, cRegel);
    // The remarks only need to hold some text; the error line carries the run's current line
    // number gnRegelNr.
    auto omschreven = [&] {
        if (!opmerkingen.empty()) return true;
        r.SchrijfFoutregel(Concat("Kritieke fout;ZOVJAK-Verplicht;", r.gnRegelNr,
                                  ";Er wordt voor veld ", cVeld,
                                  " een nieuwe code opgegeven, deze wordt echter niet in "
                                  "Opmerkingenveld omschreven !"));
        return false;
    };
    // Type "1" needs only some remark text, whatever it says.
    if (cType == "1") return omschreven();
    if (cType == "5") {
        // Fields outside kGemeldeVelden fall back to the type "1" test; the lookup is a substring
        // search of the colon-joined list, so cVeld "ABC" matches ":ABC:".
        if (!Contains(kGemeldeVelden, cVeld)) return omschreven();
        // Listed fields must be named with a colon: cVeld "ABC" with remarks "ABC: nieuwe code"
        // passes. Empty remarks fail here and get the "gemeld" text, not the "omschreven" one.
        if (Contains(opmerkingen, Concat(cVeld, ":"))) return true;
        r.SchrijfFoutregel(Concat("Kritieke fout;ZOVJAK-Verplicht;", r.gnRegelNr,
                                  ";Er wordt voor veld ", cVeld,
                                  " een nieuwe code opgegeven, deze wordt echter niet in het "
                                  "Opmerkingenveld gemeld !"));
        return false;
    }
    // Any cType other than "1" or "5" fails without writing a line.
    return false;
}

bool ControleHoofdcode(std::string& code) {
    // Every piece ":xyz:" of the list texts (three characters between two colons, none of
    // them a colon): a code of three characters without a colon is found by the search below
    // exactly when it is one of these, so it is looked up here instead.
    static const std::unordered_set<std::string_view> kStukken = [] {
        // Built once, on the first call, by this lambda; later calls reuse the set.
        std::unordered_set<std::string_view> stukken;
        for (std::string_view list : kHoofdcodes) {
            // p runs over every start of a five-character window ":xyz:"; the bound keeps p + 4
            // inside the text, so the piece that ends on the final colon is still seen.
            for (size_t p = 0; p + 4 < list.size(); ++p) {
                std::string_view stuk = list.substr(p + 1, 3);
                if (list[p] == ':' && list[p + 4] == ':' &&
                    stuk.find(':') == std::string_view::npos) {
                    stukken.insert(stuk);
                }
            }
        }
        return stukken;
    }();
    // Example: "ABC" has three characters and no colon and is in the set, so bekend is true; "AB"
    // is not three characters and goes to the search, where ":AB:" is held by no list text, so it
    // is unknown.
    const bool drieTekens = code.size() == 3 && code.find(':') == std::string::npos;
    const bool bekend = drieTekens && kStukken.count(code) > 0;
    // Done after the set lookup, which needs the bare code; every return below leaves code
    // wrapped.
    code = Concat(":", code, ":");
    if (drieTekens) return bekend;
    // Codes of any other shape are searched as ":code:" in each of the four texts, stopping at the
    // first that holds it.
    for (std::string_view list : kHoofdcodes) {
        if (Contains(list, code)) return true;
    }
    return false;
}

}  // namespace zovjak
