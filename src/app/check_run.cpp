#include "app/check_run.h"

#include <filesystem>
#include <new>
#include <string_view>

#include "core/line_reader.h"
#include "core/log_file.h"
#include "core/text.h"
#include "engine/code_lists.h"
#include "engine/rule_walk.h"
#include "relations/baj_a.h"
#include "relations/collectors.h"
#include "relations/relation_checks.h"

namespace zovjak {

namespace {

constexpr std::string_view kFase1 = "[1]  CONTROLE VALIDATIETABEL IS IN UITVOERING  [1]";
constexpr std::string_view kFase2 = "[2]  CONTROLE RELATIES IS IN UITVOERING  [2]";
constexpr std::string_view kFase3 = "[3]  CONTROLE OP BAJ A IS IN UITVOERING  [3]";
constexpr std::string_view kGereed = "< GEREED >";
constexpr std::string_view kVersie20 = "ZOVJAK2.0";
constexpr std::string_view kVersie21 = "ZOVJAK2.1";
constexpr std::string_view kKritiek = "Kritieke fout;ZOVJAK-Verplicht;";
constexpr std::string_view kRelatiesGoed =
    "Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten in de onderlinge relaties gevonden !";

std::string RegelLengteFout(int64_t regel, int64_t lengte, int verwacht) {
    return Concat(kKritiek, regel, ";De regellengte van ", lengte,
                  " posities is niet correct, deze dient ", verwacht, " posities te zijn !");
}

std::string ScheidingstekenFout(int64_t regel, int64_t positie) {
    return Concat(kKritiek, regel, ";Gebruik van het pipeline teken '|' op positie ", positie,
                  ",is niet toegestaan !");
}

void Kennisgeving20(RunState& r) {
    const std::string pairs = [] {
        std::string p;
        for (int i = 0; i < 50; ++i) p += "><";
        return p;
    }();
    r.Schrijf("");
    r.Schrijf(pairs);
    r.Schrijf(
        "Het door u geselecteerde inspectiebestand is conform de ZOVJAK versie 2.0 definitie "
        "opgebouwd.");
    r.Schrijf(
        "Het controle programma bevat echter uitsluitend de toetsingen op de afspraken en "
        "definities");
    r.Schrijf("zoals deze in de standaard van het ZOVJAK versie 2.1 zijn vastgelegd.");
    r.Schrijf(
        "Dit betekent dat in het LOG-bestand meldingen kunnen voorkomen op notaties waarvan toen");
    r.Schrijf(
        "der tijd de betreffende toetsing(en) geheel niet of niet bij een ieder bekent waren.");
    r.Schrijf("");
    r.Schrijf("Dit LOG-bestand dient dan ook met de nodige aandacht en kennis beoordeeld te worden.");
    r.Schrijf(pairs);
    r.Schrijf("");
}

// The message of a run that stopped on exhausted memory or on something unforeseen.
std::string Afgebroken(const std::string& file, std::string_view reason) {
    return Concat("De controle van '", file, "' is afgebroken: ", reason, ".");
}

// Whether two paths name one file: the LOG must never overwrite the inspection file.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec) return a == b;
    auto cb = std::filesystem::weakly_canonical(b, ec);
    if (ec) return a == b;
    return ca == cb;
}

}  // namespace

void CheckRun::CmdStart_Click() {
    IRunView* previousView = s_.view;
    s_.view = &view_;
    try {
        Run();
    } catch (const std::bad_alloc&) {
        Stopped(true);
    } catch (...) {
        Stopped(false);
    }
    s_.view = previousView;
}

void CheckRun::Stopped(bool outOfMemory) noexcept {
    const std::string_view reason = outOfMemory ? "onvoldoende geheugen" : "een onverwachte fout";
    const std::string_view fixed = outOfMemory
                                       ? "De controle is afgebroken: onvoldoende geheugen."
                                       : "De controle is afgebroken: een onverwachte fout.";
    const std::string& file = s_.run.gcZovJak1File;
    try {
        view_.SetControlsEnabled(true);
        view_.SetStatus(kAfgebroken);
        view_.Refresh();
    } catch (...) {
    }
    try {
        if (file.empty()) {
            view_.ShowFailure(fixed);
        } else {
            view_.ShowFailure(Afgebroken(file, reason));
        }
    } catch (...) {
        // Not even the message could be made: the fixed text, which needs no memory of ours.
        try {
            view_.ShowFailure(fixed);
        } catch (...) {
        }
    }
}

void CheckRun::Run() {
    RunState& r = s_.run;
    view_.SetControlsEnabled(false);
    view_.SetStatus(kFase1);
    view_.Refresh();
    r.gnAantalFouten = 0;
    r.gcZovJakVersie = "?";
    if (view_.InspectieBestand() == kOnbekend) {
        view_.ShowCritical("U heeft nog geen ZOVJAK bestand geselecteerd !", "Foutmelding");
        view_.SetControlsEnabled(true);
        return;
    }
    view_.Refresh();
    s_.relations.Clear();
    r.gcZovJak1File = view_.InspectieBestand();
    logPath_ = view_.LogPad();
    failure_.clear();

    // The inspection file is opened and read before the LOG, so a run on a file that cannot
    // be read leaves an existing LOG untouched; a LOG path naming the inspection file itself
    // is refused before anything is written.
    LineReader input(limits_);
    LogFile log;
    auto logFailure = [&] { return Concat("Het LOG-bestand '", logPath_, "' ", log.error(), "."); };
    auto inputFailure = [&](std::string_view what) {
        return Concat("Het ZOVJAK bestand '", r.gcZovJak1File, "' ", what, ": ", input.error(),
                      ".");
    };
    if (!input.Open(r.gcZovJak1File)) {
        failure_ = inputFailure("kan niet worden gelezen");
    } else if (SameFile(logPath_, r.gcZovJak1File)) {
        failure_ = Concat("Het LOG-bestand '", logPath_,
                          "' is het ZOVJAK bestand zelf en wordt niet overschreven.");
    } else if (!log.Open(logPath_)) {
        failure_ = logFailure();
    } else {
        // Every LOG writer reaches the LOG through the run state while this run lasts, and
        // not a moment longer, however the run ends.
        struct LogHandle {
            RunState& r;
            ~LogHandle() { r.giLogBestand = nullptr; }
        } handle{r};
        r.giLogBestand = &log;
        try {
            CheckFile(input, log);
        } catch (const std::bad_alloc&) {
            // Out of memory (a table being filled, a huge number of records): the run stops
            // and the LOG keeps what was written so far. A table whose filling failed is not
            // marked filled.
            failure_ = Afgebroken(r.gcZovJak1File, "onvoldoende geheugen");
        }
        if (!log.Close() && failure_.empty()) failure_ = logFailure();
        if (input.failed() && failure_.empty()) {
            failure_ = inputFailure("kan niet verder worden gelezen");
        }
    }
    input.Close();

    const bool viewerStarted = !failure_.empty() || viewer_.Open(logPath_);
    // The run has ended before anything is said about it: the controls and the status first.
    view_.SetControlsEnabled(true);
    view_.SetStatus(failure_.empty() ? kGereed : kAfgebroken);
    view_.Refresh();
    if (!failure_.empty()) {
        view_.ShowFailure(failure_);
    } else if (!viewerStarted) {
        view_.ShowMessage(Concat("Het LOG-bestand is geschreven naar '", logPath_,
                                 "', maar kon niet worden geopend."));
    }
}

void CheckRun::CheckFile(LineReader& input, LogFile& log) {
    RunState& r = s_.run;
    Header();

    r.gnRegelNr = 1;
    const Line first = input.ReadLine();
    // A run that cannot read its file goes no further; the run reports it.
    if (input.failed()) return;
    const std::string line1(first.head);
    const std::string_view tag1 = std::string_view(line1).substr(0, 5);

    bool stop = false;
    int expected = 0;
    if (tag1 != "*ALGE") {
        Labels();
        r.Schrijf("");
        r.Schrijf("");
        r.SchrijfFoutregel(Concat(kKritiek,
                                  "1;Op regel 1 komt NIET de algemene regel [*ALGE] voor !"));
        r.Schrijf("");
        Trailer();
        return;
    }

    // Characters 7 to 21, fewer (or none) when line 1 is shorter.
    const std::string_view versionField =
        line1.size() > 6 ? std::string_view(line1).substr(6, 15) : std::string_view();
    r.gcZovJakVersie = std::string(Trim(versionField));
    if (r.gcZovJakVersie == kVersie20) {
        expected = 257;
        s_.layout.VulVeldIndeling(kVersie20);
    } else if (r.gcZovJakVersie == kVersie21) {
        expected = 322;
        s_.layout.VulVeldIndeling(kVersie21);
    } else {
        r.SchrijfFoutregel(Concat(kKritiek, r.gnRegelNr, ";Er is een onbekend ZOVJAK versie '",
                                  r.gcZovJakVersie, "' vermeld !"));
        stop = true;
    }
    Labels();
    r.Schrijf("");
    if (r.gcZovJakVersie == kVersie20) Kennisgeving20(r);

    const std::string& ext = r.gcExtensie;
    if (r.gcZovJakVersie == kVersie20 && (ext == "JAK" || ext == "JKW")) {
        r.Schrijf("");
        r.SchrijfFoutregel(Concat(kKritiek, "1;De bestandsextentie .", ext,
                                  " komt niet overeen met de ZOVJAK versie (.ZOV of .INS) !"));
        r.Schrijf("");
        stop = true;
    }
    if (r.gcZovJakVersie == kVersie21 && (ext == "ZOV" || ext == "INS")) {
        r.Schrijf("");
        r.SchrijfFoutregel(Concat(kKritiek, "1;De bestandsextentie .", ext,
                                  " komt niet overeen met de ZOVJAK versie (.JAK of .JKW) !"));
        r.Schrijf("");
        stop = true;
    }
    if (stop) {
        Trailer();
        return;
    }

    VulBijlageB(s_);
    r.gcInspectieMethode = std::string(s_.layout.GeefVeldWaarde("*ALGE", line1, "ABE"));
    if (first.length != expected) {
        r.Schrijf("");
        r.SchrijfFoutregel(RegelLengteFout(r.gnRegelNr, first.length, expected));
        r.Schrijf("");
    }
    r.Schrijf("Type fout;Criteria van;Regel;Omschrijving");
    r.Schrijf("");
    r.Schrijf("CONTROLE VALIDATIES");
    r.Schrijf("");

    const bool versie20 = r.gcZovJakVersie == kVersie20;
    if (s_.rules.VulValidatieTabel(r.gcZovJakVersie)) {
        if (versie20) {
            ControleValidatie20(s_, "*ALGE", line1);
        } else {
            ControleValidatie21(s_, "*ALGE", line1);
        }
    }
    if (int64_t p = MisplacedPipe(line1, first.firstPipeBeyond, "*ALGE"); p > 0) {
        r.SchrijfFoutregel(ScheidingstekenFout(r.gnRegelNr, p));
    }
    ++r.gnRegelNr;

    while (!input.AtEnd()) {
        view_.ProcessEvents();
        const Line line = input.ReadLine();
        // A line that a failed read cut short is not checked: the LOG ends with the findings
        // of the last whole line.
        if (input.failed()) break;
        CheckLine(line);
        ++r.gnRegelNr;
        view_.SetRows(r.gnRegelNr);
        view_.SetErrors(r.gnAantalFouten);
        view_.Refresh();
        if (log.failed()) break;
    }
    // A run that could not read or write everything stops here, without the closing sections.
    if (input.failed() || log.failed()) return;

    if (r.gnAantalFouten == 0) {
        r.Schrijf(
            "Geen fouten;ALLE NORMEN;0;Er zijn GEEN fouten bij de toetsing m.b.v. de "
            "Validatietabel gevonden !");
    }
    r.Schrijf("");
    r.Schrijf("");
    r.Schrijf("");

    view_.SetStatus(kFase2);
    view_.Refresh();
    r.Schrijf("CONTROLE RELATIES");
    r.Schrijf("");
    if (ext == "JAK" || ext == "ZOV" || ext == "INS") {
        if (ControleRelatiesInspectie(s_)) r.Schrijf(kRelatiesGoed);
        view_.Refresh();
        r.Schrijf("");
        if (r.gcInspectieMethode == "B") {
            view_.SetStatus(kFase3);
            view_.Refresh();
            r.Schrijf("");
            r.Schrijf("");
            r.Schrijf("");
            r.Schrijf("CONTROLE BAJ A - Verplaatste verbinding, Axiaal");
            r.Schrijf("");
            if (ControleBajA(s_)) {
                r.Schrijf(
                    "Geen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten bij het "
                    "toestandsaspect BAJ A - Verplaatste verbinding - Axiaal waargenomen !");
            }
            view_.Refresh();
            r.Schrijf("");
        }
    } else if (ext == "JKW") {
        if (ControleRelatiesMeting(s_)) r.Schrijf(kRelatiesGoed);
    }
    view_.Refresh();

    Trailer();
}

std::string_view CheckRun::AllowedTags() const {
    const RunState& r = s_.run;
    if (r.gcZovJakVersie == kVersie20) {
        if (r.gcExtensie == "ZOV" || r.gcExtensie == "INS") return ":*PUT:*RIOO:*WAAR:";
    } else if (r.gcZovJakVersie == kVersie21) {
        if (r.gcExtensie == "JAK") return ":*PUT:*RIOO:*WAAR:";
        if (r.gcExtensie == "JKW") return ":*PUT:*RIOO:*MPUT:*MRIO:";
    }
    return "?????";
}

// The first "|" out of place is looked for in the line's head by the layout; beyond the head,
// far past the last position of every layout, any "|" is out of place.
int64_t CheckRun::MisplacedPipe(std::string_view head, int64_t firstPipeBeyond,
                                std::string_view recordType) const {
    int64_t p = s_.layout.ControleScheidingsteken(head, recordType);
    return p > 0 ? p : firstPipeBeyond;
}

void CheckRun::CheckLine(const Line& read) {
    RunState& r = s_.run;
    const std::string_view line = read.head;
    std::string_view tag = line.substr(0, 5);
    if (tag == "*PUT|") tag = "*PUT";

    const bool meting = tag == "*MPUT" || tag == "*MRIO";
    if (int64_t p = MisplacedPipe(line, read.firstPipeBeyond, meting ? "*MEET" : tag); p > 0) {
        r.SchrijfFoutregel(ScheidingstekenFout(r.gnRegelNr, p));
    }

    // A plain substring search: a piece of the list such as "UT:*R" is let through as well.
    if (Trim(tag).empty() || AllowedTags().find(tag) == std::string_view::npos) {
        r.SchrijfFoutregel(Concat(kKritiek, r.gnRegelNr, ";Er is een onbekend regeltype '", tag,
                                  "' geconstateerd !"));
        return;
    }

    const bool versie20 = r.gcZovJakVersie == kVersie20;
    auto lengthTest = [&](int expected) {
        if (read.length != expected) {
            r.SchrijfFoutregel(RegelLengteFout(r.gnRegelNr, read.length, expected));
        }
    };
    if (tag == "*PUT") {
        lengthTest(versie20 ? 471 : 498);
        VulPutInfo(s_, line);
    } else if (tag == "*RIOO") {
        lengthTest(versie20 ? 561 : 635);
        VulRioolInfo(s_, line);
    } else if (tag == "*WAAR") {
        lengthTest(399);
        std::string code(Trim(s_.layout.GeefVeldWaarde("*WAAR", line, "ZZF")));
        if (!ControleHoofdcode(code)) {
            r.SchrijfFoutregel(Concat("Kritieke fout;EN13508-Verplicht;", r.gnRegelNr,
                                      ";Er is een onbekend toestandsaspect '", code,
                                      "' geconstateerd !"));
        }
        VulWaarInfo(s_, line);
    } else if (!versie20 && tag == "*MPUT") {
        tag = "*MEET";
        lengthTest(270);
        VulMeetInfoPut(s_, line);
    } else if (!versie20 && tag == "*MRIO") {
        tag = "*MEET";
        lengthTest(270);
        VulMeetInfoRiool(s_, line);
    }

    if (versie20) {
        ControleValidatie20(s_, tag, line);
    } else {
        ControleValidatie21(s_, tag, line);
    }
}

void CheckRun::Header() {
    RunState& r = s_.run;
    ClockReading now = clock_.Now();
    r.nHuidigJaar = now.year;
    TitleAndDate(now);
}

void CheckRun::Trailer() {
    RunState& r = s_.run;
    r.Schrijf("");
    r.Schrijf("");
    r.Schrijf("");
    ClockReading now = clock_.Now();
    TitleAndDate(now);
    Labels();
    r.Schrijf("");
    r.Schrijf(Concat("Aantal regels :;", r.gnRegelNr - 1));
    r.Schrijf(Concat("Aantal fouten :;", r.gnAantalFouten));
    r.Schrijf("");
}

// The title line, an empty line and the date and time line of the header and the trailer.
void CheckRun::TitleAndDate(const ClockReading& now) {
    RunState& r = s_.run;
    r.Schrijf(Concat("Stichting PEMOLT;ZOVJAK 2.x CONTROLE;", r.gcProgrammaVersie));
    r.Schrijf("");
    r.Schrijf(Concat("Datum :;", now.date, ";Tijd :;", now.time));
}

// The label lines of the version, the inspection file and the LOG.
void CheckRun::Labels() {
    RunState& r = s_.run;
    r.Schrijf(Concat("ZOVJAK versie :;", r.gcZovJakVersie));
    r.Schrijf(Concat("ZOVJAK bestand :;", r.gcZovJak1File));
    r.Schrijf(Concat("LOG-bestand :;", logPath_));
}

}  // namespace zovjak
