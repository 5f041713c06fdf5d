// Whole LOGs of check runs through zovjak-headless: the relation lines of phase 2 and the BAJ A
// lines of phase 3, in their place between the sections the check run writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check_run.h"
#include "core/clock.h"
#include "relations/relation_test_support.h"
#include "support/e2e.h"
#include "support/file_text.h"
#include "support/record_builder.h"

namespace zovjak {
namespace {

using test::BuildLine;
using test::Crlf;
using test::HeadlessResult;
using test::LogInvariantProblems;
using test::ReadFile;
using test::ReadFixture;
using test::RunHeadless;
using test::WithField;
using test::WriteFile;
using testing_support::TijdelijkeMap;

// The LOG of a run that got past line 1: the header, the body from the column heading on (every
// line ended by "\n"), and the trailer, which begins with three empty lines.
std::string Omlijst(const std::string& bestand, const std::string& log, const std::string& body,
                    int64_t regels, int64_t fouten) {
    // The header appears twice in the LOG, once before the body and again at the start of the
    // trailer, so it is built once here. Its date and time are fixed text, so the whole-LOG
    // comparisons pass only when the run writes exactly these values.
    const std::string kop =
        "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\n\n"
        "Datum :;12/17/26;Tijd :;10:11:12\n"
        "ZOVJAK versie :;ZOVJAK2.1\n"
        "ZOVJAK bestand :;" +
        bestand +
        "\n"
        "LOG-bestand :;" +
        log + "\n";
    // The "\n\n\n" after the body gives the three empty lines that open the trailer. regels and
    // fouten become the two count lines: Omlijst(..., 31, 15) ends in "Aantal regels :;31" and
    // "Aantal fouten :;15". Crlf is applied to the whole text at the end, so every part here can
    // use plain "\n".
    return Crlf(kop + "\n" + body + "\n\n\n" + kop + "\nAantal regels :;" + std::to_string(regels) +
                "\nAantal fouten :;" + std::to_string(fouten) + "\n\n");
}

// The validation section with its single no-error line, followed by the heading of the relations
// section. Every expected body in this file starts with it, because the records built below pass
// the rule table.
const std::string kValidatiesGoed =
    "Type fout;Criteria van;Regel;Omschrijving\n\nCONTROLE VALIDATIES\n\n"
    "Geen fouten;ALLE NORMEN;0;Er zijn GEEN fouten bij de toetsing m.b.v. de Validatietabel "
    "gevonden !\n\n\n\nCONTROLE RELATIES\n\n";

using Overrides = std::vector<std::pair<const char*, std::string>>;

// Record lines of a version 2.1 inspection file whose fields pass the rule table, so that the
// LOGs hold the relation findings alone.
class RelatiesE2eTest : public ::testing::Test {
  protected:
    // Builds one record line for the tag from the base fields. It then applies each override in
    // list order to the finished line through WithField.
    static std::string Regel(const std::string& tag, test::Fields fields,
                             const Overrides& meer = {}) {
        std::string line = BuildLine("ZOVJAK2.1", tag, fields);
        // Overrides run after BuildLine, so they can add fields that no base list here sets, such
        // as ZZC, ZZD, ZZH and ZZI on *WAAR, or ADE on *RIOO.
        for (const auto& [id, value] : meer) line = WithField("ZOVJAK2.1", tag, line, id, value);
        return line;
    }
    // The general record. Only ABE varies: the spans and companion-code tests pass "A", and the
    // measurement, BAJ A and in-process tests pass "B".
    static std::string Alge(const char* methode) {
        return Regel("*ALGE", {{"ABA", "ZOVJAK2.1"},
                               {"AAM", "Gemeente Proefstad"},
                               {"ABE", methode},
                               {"ABH", "Inspectie relaties"},
                               {"ABP", "A"}});
    }
    // A manhole keyed by ref in CAA. That same text is what Riool's AAD and AAF and Waar's ZZE
    // refer to.
    static std::string Put(const char* ref) {
        return Regel("*PUT", {{"CAA", ref}, {"CBC", "A"}, {"CBD", "A"}, {"CCM", "A"}});
    }
    // A pipe with reference ref running from manhole k1 to manhole k2. The BAJ A test uses meer to
    // change the profile fields ACA to ACD, and the measurement tests use it to set ADE.
    static std::string Riool(const char* ref, const char* k1, const char* k2,
                             const Overrides& meer = {}) {
        return Regel("*RIOO",
                     {{"AAA", ref},
                      {"AAD", k1},
                      {"AAF", k2},
                      {"AAJ", "Dorpsstraat"},
                      {"ABC", "A"},
                      {"ABQ", "10.00"},
                      {"ACA", "A"},
                      {"ACB", "300"},
                      {"ACC", "300"},
                      {"ACD", "AG"},
                      {"ACM", "A"},
                      {"ACO", "A"}},
                     meer);
    }
    // An observation. afstand goes to ZZA, the referenced pipe or manhole to ZZE and the main code
    // to ZZF. ZZG stays "A" unless meer overrides it.
    static std::string Waar(const char* ref, const char* afstand, const char* code,
                            const Overrides& meer = {}) {
        return Regel("*WAAR",
                     {{"ZZA", afstand}, {"ZZB", "1"}, {"ZZE", ref}, {"ZZF", code}, {"ZZG", "A"}},
                     meer);
    }
    // A measurement line. tag is *MPUT or *MRIO, and ZYE names the manhole or pipe it should
    // match.
    static std::string Meet(const char* tag, const char* ref) {
        return Regel(tag, {{"ZYA", "1.00"},
                           {"ZYB", "1"},
                           {"ZYE", ref},
                           {"ZYR", "A"},
                           {"ZYS", "A"},
                           {"ZYT", "1.000"}});
    }

    // Runs the check on the lines, written with CR LF, and returns the LOG, whose error lines
    // must add up to its error count.
    static std::string Draai(const std::string& naam, const std::vector<std::string>& regels,
                             const std::string& log) {
        // Every record, the last one included, is ended by CR LF before the text is handed to
        // RunHeadless.
        std::string inhoud;
        for (const std::string& r : regels) inhoud += r + "\r\n";
        HeadlessResult result = RunHeadless(inhoud, naam, log);
        // The exit code must be 0 even when the LOG reports errors, so a finding alone does not
        // fail the run.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // An empty string is the passing result. Any text returned is printed as the failure.
        EXPECT_EQ(LogInvariantProblems(result.log), "");
        return result.log;
    }
};

// A literal file and its LOG, both written by hand: partners missing in both directions and
// duplicate pipes, manholes and node pairs.
TEST_F(RelatiesE2eTest, HandWrittenFixture) {
    // The LOG is compared whole against the stored one, so any change in wording, order or line
    // ends of the relation lines fails here.
    HeadlessResult result =
        RunHeadless(ReadFixture("relations/relaties.JAK"), "relaties.JAK", "relaties_JAK.LOG");
    EXPECT_EQ(result.log, ReadFixture("relations/relaties_JAK.LOG"));
}

TEST_F(RelatiesE2eTest, ContinuousDefectSpans) {
    std::vector<std::string> regels = {
        Alge("A"),
        Put("P1"),
        Put("P2"),
        Riool("R1", "P1", "P2"),
        // 5-8: start, two intermediates, end: no line.
        Waar("R1", "10", "BAB", {{"ZZC", "A"}, {"ZZD", "1"}}),
        Waar("R1", "12", "BAB", {{"ZZD", "1"}}),
        Waar("R1", "20", "BAB", {{"ZZD", "1"}}),
        Waar("R1", "25", "BAB", {{"ZZC", "B"}, {"ZZD", "1"}}),
        // 9-12: an intermediate beyond the end.
        Waar("R1", "10", "BAB", {{"ZZC", "A"}, {"ZZD", "2"}}),
        Waar("R1", "12", "BAB", {{"ZZD", "2"}}),
        Waar("R1", "30", "BAB", {{"ZZD", "2"}}),
        Waar("R1", "25", "BAB", {{"ZZC", "B"}, {"ZZD", "2"}}),
        // 13-15: two starts, the second nearer, and an end.
        Waar("R1", "15", "BAB", {{"ZZC", "A"}, {"ZZD", "3"}}),
        Waar("R1", "12.5", "BAB", {{"ZZC", "A"}, {"ZZD", "3"}}),
        Waar("R1", "40", "BAB", {{"ZZC", "B"}, {"ZZD", "3"}}),
        // 16-17: two starts at the same distance, no end.
        Waar("R1", "5", "BAB", {{"ZZC", "A"}, {"ZZD", "4"}}),
        Waar("R1", "5.00", "BAB", {{"ZZC", "A"}, {"ZZD", "4"}}),
        // 18-19: two ends, no start.
        Waar("R1", "7", "BAB", {{"ZZC", "B"}, {"ZZD", "5"}}),
        Waar("R1", "6", "BAB", {{"ZZC", "B"}, {"ZZD", "5"}}),
        // 20-23: an intermediate opens the span (not recorded), one end, two intermediates.
        Waar("R1", "3", "BAB", {{"ZZD", "6"}}),
        Waar("R1", "8", "BAB", {{"ZZC", "B"}, {"ZZD", "6"}}),
        Waar("R1", "4.5", "BAB", {{"ZZD", "6"}}),
        Waar("R1", "9", "BAB", {{"ZZD", "6"}}),
        // 24-26: start beyond the end, an intermediate after them.
        Waar("R1", "40.5", "BAB", {{"ZZC", "A"}, {"ZZD", "7"}}),
        Waar("R1", "10", "BAB", {{"ZZC", "B"}, {"ZZD", "7"}}),
        Waar("R1", "20", "BAB", {{"ZZD", "7"}}),
        // 27: the ID of the first span with another main code: a span of its own.
        Waar("R1", "1", "BAC", {{"ZZC", "A"}, {"ZZD", "1"}}),
        // 28-29: intermediates only: the second one's distance is reported twice.
        Waar("R1", "5", "BAB", {{"ZZD", "8"}}),
        Waar("R1", "50", "BAB", {{"ZZD", "8"}}),
        // 30: a start without ID belongs to no span.
        Waar("R1", "3", "BAB", {{"ZZC", "A"}}),
        // 31: a span on a manhole is still named a *RIOO.
        Waar("P1", "1", "BAB", {{"ZZC", "A"}, {"ZZD", "1"}}),
    };
    // Lines tied to no single record carry "_" in the Regel column. For ID 2, the start is at 10
    // and the end at 25, so the intermediate at 30 lies outside and is reported with afstand 30.
    // For ID 7, the start at 40.5 is beyond the end at 10, which yields "24 en 25", and its
    // intermediate at 20 is listed twice. Fifteen error lines in all.
    const std::string body =
        kValidatiesGoed +
        R"(Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 2 is op de afstand 30 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;14 en 15;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 3 zijn er meerdere 'START meelopende schade' opgegeven !
Kritieke fout;ZOVJAK-Verplicht;16 en 0;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 4 zijn er meerdere 'START meelopende schade' opgegeven !
Kritieke fout;ZOVJAK-Verplicht;16;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 4 is er WEL een BEGIN meelopende schade doch GEEN EIND meelopende schade !
Kritieke fout;ZOVJAK-Verplicht;0 en 19;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 5 zijn er meerdere 'EIND meelopende schade' opgegeven !
Kritieke fout;ZOVJAK-Verplicht;21;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 6, is er GEEN BEGIN meelopende schade doch WEL een EIND meelopende schade !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 6 is op de afstand 4.5 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 6 is op de afstand 9 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;24 en 25;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 7, op de afstanden 40.5 en 10 is de afstand van het BEGIN meelopende schade GROTER dan de afstand van het EIND meelopende schade !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 7 is op de afstand 20 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 7 is op de afstand 20 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;27;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 1 is er WEL een BEGIN meelopende schade doch GEEN EIND meelopende schade !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 8 is op de afstand 50 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;_;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 8 is op de afstand 50 een tussenliggende toestandsverandering waargenomen die buiten de Start of het Einde van de meelopende schade ligt !
Kritieke fout;ZOVJAK-Verplicht;31;Bij *RIOO met ReferentieID = P1, en MeelopendeschadeID = 1 is er WEL een BEGIN meelopende schade doch GEEN EIND meelopende schade !

)";
    // The counts passed to Omlijst are 31 records and the 15 error lines above.
    EXPECT_EQ(Draai("spans.JAK", regels, "spans_JAK.LOG"),
              Omlijst("spans.JAK", "spans_JAK.LOG", body, 31, 15));
}

// Main codes that need a companion at the same distance. As the cases show, BAD with ZZH "A" needs
// BAO or BAP, BAG needs BCA, BAL needs BCB, DAG and DAH need DCA and DCG, and DCA needs DCG.
// Distances match by value, so "20" pairs with "20.00".
TEST_F(RelatiesE2eTest, CompanionCodes) {
    std::vector<std::string> regels = {
        Alge("A"),
        Put("P1"),
        Put("P2"),
        Riool("R1", "P1", "P2"),
        Waar("R1", "10", "BAD", {{"ZZH", "A"}}),  // 5: a BAO at its spot
        Waar("R1", "10", "BAO"),                  // 6
        Waar("R1", "20", "BAD", {{"ZZH", "A"}}),  // 7: a BAP at the same distance
        Waar("R1", "20.00", "BAP"),               // 8
        Waar("R1", "30", "BAD", {{"ZZH", "A"}}),  // 9: the BAO is elsewhere: line
        Waar("R1", "31", "BAO"),                  // 10
        Waar("R1", "30", "BAD", {{"ZZH", "B"}}),  // 11: characterisation 2 not "A"
        Waar("R1", "40", "BAG", {{"ZZI", "5"}}),  // 12: one BCA serves both
        Waar("R1", "40", "BAG", {{"ZZI", "5"}}),  // 13
        Waar("R1", "40", "BCA"),                  // 14
        Waar("R1", "50", "BAL"),                  // 15: a BCA is no BCB: line
        Waar("R1", "50", "BCA"),                  // 16
        Waar("R1", "60", "DAG"),                  // 17: no DCG: line
        Waar("R1", "60", "DCA"),                  // 18: after the DAG: its own count, line
        Waar("R1", "70", "DCA"),                  // 19: before the DAH: counted by it, no line
        Waar("R1", "70", "DAH"),                  // 20: no DCG: line
        Waar("P1", "5", "DCA"),                   // 21: on a manhole, with its DCG
        Waar("P1", "5", "DCG"),                   // 22
        Waar("R1", "80", "DDE"),                  // 23: both companions
        Waar("R1", "80", "DCA"),                  // 24
        Waar("R1", "80", "DCG"),                  // 25
    };
    const std::string body =
        kValidatiesGoed +
        R"(Kritieke fout;EN13508;9;Er staat een toestandsaspect BAD-Defectief metselwerk en is op dezelfde afstand GEEN verplicht toestandsaspect BAO-Grond zichtbaar of BAP-Holle ruimte zichtbaar gevonden !
Kritieke fout;EN13508;15;Er staat een toestandsaspect BAL-Defectieve reparatie en is op dezelfde afstand GEEN verplicht toestandsaspect BCB-Plaatselijke reparatie gevonden !
Kritieke fout;EN13508;17;Er staat een toestandsaspect DAG-Instekende inlaat en is op dezelfde afstand GEEN verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding gevonden !
Kritieke fout;EN13508;18;Er staat een toestandsaspect DCA-Soort aansluiting en is op dezelfde afstand GEEN verplicht toestandsaspect DCG-Aansluitende leiding gevonden !
Kritieke fout;EN13508;20;Er staat een toestandsaspect DAH-Defectieve aansluiting en is op dezelfde afstand GEEN verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding gevonden !

)";
    // 25 records and the five lines above.
    EXPECT_EQ(Draai("codes.JAK", regels, "codes_JAK.LOG"),
              Omlijst("codes.JAK", "codes_JAK.LOG", body, 25, 5));
}

// A .JKW file with ABE "B". *PUT is checked against *MPUT and *RIOO against *MRIO in both
// directions, and duplicates are checked as well. The expected lines show that a leading space is
// ignored: " P2" duplicates P2, and " P1" finds its manhole. Letter case is not ignored: "r2"
// matches no pipe.
TEST_F(RelatiesE2eTest, MeasurementFile) {
    std::vector<std::string> regels = {
        Alge("B"),  // a measurement file never gets phase 3
        Put("P1"),
        Put("P2"),
        Put("P3"),
        Put(" P2"),
        Riool("R1", "P1", "P2", {{"ADE", "volgnummer ontbreekt"}}),
        Riool("R2", "P2", "P3", {{"ADE", "AAA:1\""}}),
        Riool("R3", "P2", "P3"),
        Riool("R4", "P1", "P2"),
        Meet("*MPUT", "P1"),   // 10
        Meet("*MPUT", " P1"),  // 11
        Meet("*MPUT", "R1"),   // 12: a pipe, not a manhole
        Meet("*MPUT", "P2"),   // 13
        Meet("*MRIO", "R1"),   // 14
        Meet("*MRIO", "R1"),   // 15
        Meet("*MRIO", "r2"),   // 16: letter case
        Meet("*MRIO", "R3"),   // 17
        Meet("*MRIO", "X"),    // 18
    };
    const std::string body =
        kValidatiesGoed +
        R"(Kritieke fout;ZOVJAK-Verplicht;7;Er is een *RIOO [P2-P3] gevonden die bij geen enkele *MRIO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;9;Er is een *RIOO [P1-P2] gevonden die bij geen enkele *MRIO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;4;Er is een *PUT [P3] gevonden die bij geen enkele *MPUT voorkomt !
Kritieke fout;ZOVJAK-Verplicht;12;Er is een *MPUT [R1] gevonden die bij geen enkele *PUT voorkomt !
Kritieke fout;ZOVJAK-Verplicht;16;Er is een *MRIO [r2]gevonden die bij geen enkele *RIOO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;18;Er is een *MRIO [X]gevonden die bij geen enkele *RIOO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;6;Er komt een *RIOO voor tussen de putten P1 - P2 die 2 maal voorkomt !
Kritieke fout;ZOVJAK-Verplicht;9;Er komt een *RIOO voor tussen de putten P1 - P2 die 2 maal voorkomt !
Kritieke fout;ZOVJAK-Verplicht;3;Er komt een *PUT voor die 2 maal voorkomt !
)";
    // 18 records and nine error lines.
    EXPECT_EQ(Draai("meting.JKW", regels, "meting_JKW.LOG"),
              Omlijst("meting.JKW", "meting_JKW.LOG", body, 18, 9));
}

// BAJ A observations are checked in three ways: their pipe is looked up by ZZE, both
// quantifications must be numeric, and the values are compared with the table row for the pipe's
// profile. The phase 3 section follows four empty lines.
TEST_F(RelatiesE2eTest, BajAPasses) {
    // A BAJ observation with quantifications in ZZI and ZZJ and characterisation 1 in ZZG, which
    // defaults to "A".
    auto baj = [&](const char* ref, const char* afstand, const char* kwa1, const char* kwa2,
                   const char* kar1 = "A") {
        return Waar(ref, afstand, "BAJ", {{"ZZG", kar1}, {"ZZI", kwa1}, {"ZZJ", kwa2}});
    };
    // The three pipes differ in shape, width and height, so different table rows apply, as the
    // case comments note.
    std::vector<std::string> regels = {
        Alge("B"),
        Put("P1"),
        Put("P2"),
        Riool("R1", "P1", "P2", {{"ADE", "AAA:1\""}}),
        Riool("R2", "P2", "P1",
              {{"ACB", "350"}, {"ACC", "350"}, {"ACD", "AX"}, {"ADE", "AAA:2\""}}),
        Riool("R3", "P1", "P2",
              {{"ACA", "C"}, {"ACB", "450"}, {"ACC", "700"}, {"ACD", "AL"}, {"ADE", "AAA:3\""}}),
        baj("R1", "0", "20", "30"),       // 7: row 3, Ms classes: conform
        baj("R1", "1", "70", "70"),       // 8: not conform
        baj("R9", "2", "x", ""),          // 9: no pipe, and not a number
        baj("R2", "3", "30", "40"),       // 10: no row of 350: nearest 315, Pvc classes: conform
        baj("R2", "4", "50", "70"),       // 11: conform at 400, not at 315
        baj("R3", "5", "20", "30"),       // 12: egg-shaped, nearest height 750, Vm classes
        baj("R1", "6", "20", ""),         // 13: quantification 2 not a number: no line
        baj("R1", "7", "", "20"),         // 14: quantification 1 empty
        baj("R1", "8", "30", "40", "B"),  // 15: characterisation B: no BAJ A
        baj("r1", "9", "20", "30"),       // 16: letter case: no pipe
    };
    const std::string body =
        kValidatiesGoed +
        R"(Kritieke fout;ZOVJAK-Verplicht;9;Er is een *WAAR gevonden die bij geen enkele *RIOO of *PUT voorkomt !
Kritieke fout;ZOVJAK-Verplicht;16;Er is een *WAAR gevonden die bij geen enkele *RIOO of *PUT voorkomt !




CONTROLE BAJ A - Verplaatste verbinding, Axiaal

Kritieke fout;ZOVJAK-Verplicht;9;Er is bij een *WAAR, met strengreferentie R9, een BAJ A geconstateerd, die bij geen enkele *RIOO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;16;Er is bij een *WAAR, met strengreferentie r1, een BAJ A geconstateerd, die bij geen enkele *RIOO voorkomt !
Kritieke fout;ZOVJAK-Verplicht;8;Van een verplaatste verbinding, axiaal [BAJ A] is de kwantifiseringen '70' - '70' niet conform de Bijlage B ingevuld !
Kritieke fout;ZOVJAK-Verplicht;9;Van een verplaatste verbinding, axiaal [BAJ A] is de kwantifiseringen 'x' - '' niet numeriek !
Kritieke fout;ZOVJAK-Verplicht;11;Van een verplaatste verbinding, axiaal [BAJ A] is de kwantifiseringen '50' - '70' niet conform de Bijlage B ingevuld !
Kritieke fout;ZOVJAK-Verplicht;14;Van een verplaatste verbinding, axiaal [BAJ A] is de kwantifiseringen '' - '20' niet numeriek !

)";
    // 16 records and eight errors across both sections.
    EXPECT_EQ(Draai("baja.JAK", regels, "baja_JAK.LOG"),
              Omlijst("baja.JAK", "baja_JAK.LOG", body, 16, 8));
}

// With no findings, each section gets its own "Geen fouten" line and the trailer counts 0 errors.
// ZZG keeps Waar's default "A", so the BAJ is checked as BAJ A, and 0 and 20 pass for R1.
TEST_F(RelatiesE2eTest, CleanFileWithBajA) {
    std::vector<std::string> regels = {
        Alge("B"),
        Put("P1"),
        Put("P2"),
        Riool("R1", "P1", "P2"),
        Waar("R1", "0", "BAJ", {{"ZZI", "0"}, {"ZZJ", "20"}}),
    };
    const std::string body =
        kValidatiesGoed +
        R"(Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten in de onderlinge relaties gevonden !




CONTROLE BAJ A - Verplaatste verbinding, Axiaal

Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten bij het toestandsaspect BAJ A - Verplaatste verbinding - Axiaal waargenomen !

)";
    EXPECT_EQ(Draai("schoon.JAK", regels, "schoon_JAK.LOG"),
              Omlijst("schoon.JAK", "schoon_JAK.LOG", body, 5, 0));
}

// ---------------------------------------------------------------------------------------------
// Two runs on one program state, in process: the second starts from empty collections and
// writes the same LOG. Distances use the decimal separator set for the run.

class VasteScherm : public NullRunView {
  public:
    // The view always returns the input and LOG paths it was built with, so no dialog is needed to
    // start the run.
    VasteScherm(std::string invoer, std::string log)
        : invoer_(std::move(invoer)), log_(std::move(log)) {}
    std::string InspectieBestand() override { return invoer_; }
    std::string LogPad() override { return log_; }

  private:
    std::string invoer_, log_;
};

// Open accepts any path and returns true with no other effect.
class GeenViewer : public ILogViewer {
  public:
    bool Open(const std::string&) override { return true; }
};

// Two CheckRuns share one ProgramState. If the first run's collections carried over, the second
// LOG and the counts checked at the end would differ.
TEST_F(RelatiesE2eTest, SecondRunOnTheSameStateWritesTheSameLog) {
    const TijdelijkeMap map;
    const std::string invoer = map.Pad("twee.JAK");
    std::string inhoud;
    for (const std::string& r :
         {Alge("B"), Put("P1"), Put("P1"), Riool("R1", "P1", "P2"), Riool("R1", "P1", "P2"),
          Waar("R1", "40.5", "BAB", {{"ZZC", "A"}, {"ZZD", "1"}}),
          Waar("R1", "10", "BAB", {{"ZZC", "B"}, {"ZZD", "1"}}), Waar("R1", "10", "BAG"),
          Waar("R1", "10", "DCA"), Waar("R1", "10", "DAG"),
          Waar("R9", "1", "BAJ", {{"ZZI", "x"}})}) {
        // CR LF after every record, as Draai does, because this test writes the file itself.
        inhoud += r + "\r\n";
    }
    WriteFile(invoer, inhoud);

    ProgramState s;
    // These settings sit in the shared state, so both runs see them. The separator "," shows up in
    // the LOG text checked below, where 40.5 is written "40,5".
    s.run.gcExtensie = "JAK";
    s.relations.decimalSeparator = ",";
    // A fixed clock gives both LOGs the same header date and time, so a difference in the time
    // written cannot make logs[0] and logs[1] differ.
    std::tm moment{};
    ASSERT_TRUE(ParseMoment("2026-12-17 10:11:12", moment));
    FixedClock klok(moment);
    GeenViewer viewer;
    std::vector<std::string> logs;
    for (int run = 0; run < 2; ++run) {
        // Both runs write to the same path, and each LOG is read right after its run, before the
        // next run overwrites it.
        const std::string log = invoer + ".LOG";
        VasteScherm scherm(invoer, log);
        // A new CheckRun and view are made for each run, while s, klok and viewer are shared.
        CheckRun(s, scherm, klok, viewer).CmdStart_Click();
        logs.push_back(ReadFile(log));
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_NE(logs[0].find("6 en 7;Bij *RIOO met ReferentieID = R1, en MeelopendeschadeID = 1, "
                           "op de afstanden 40,5 en 10 is"),
              std::string::npos);
    EXPECT_NE(logs[0].find("2;Er komt een *PUT voor die 2 maal voorkomt !"), std::string::npos);
    EXPECT_NE(logs[0].find("11;Van een verplaatste verbinding, axiaal [BAJ A] is de "
                           "kwantifiseringen 'x' - '' niet numeriek !"),
              std::string::npos);
    // Two *PUT lines for P1 give 2 in this entry. A count of 4 would mean the first run's tally
    // was kept. The one span, ID 1 on R1, leaves a single entry in gcolMeeLopen.
    EXPECT_EQ(s.relations.gcolPutInfo.Item(1).nAantalPut, 2);  // not 4
    EXPECT_EQ(s.relations.gcolMeeLopen.Count(), 1);
}

}  // namespace
}  // namespace zovjak
