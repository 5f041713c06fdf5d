/*
 * Tests ControleRelatiesInspectie and ControleRelatiesMeting. The first test feeds random
 * collections both to the check and to InspectieWandeling, a plain nested-loop transcription, then
 * compares the LOG lines, the error count and every counter written back into the records. The
 * fixture tests pin the count shown after each group of findings, pipes that share a pair of
 * manholes, the order dependence of companion counts, the measurement-file checks and a large
 * input. LogVanger captures the LOG lines of a state, and MeldendScherm, reached through s.view,
 * records each count shown and each redraw.
 */
#include "relations/relation_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/text.h"
#include "relations/distance_text.h"
#include "relations/relation_test_support.h"

namespace zovjak {
namespace {

using testing_support::LogVanger;
using testing_support::MeldendScherm;

// The prefix of every relation finding; companion findings use "Kritieke fout;EN13508;" instead.
const std::string K = "Kritieke fout;ZOVJAK-Verplicht;";

// ---------------------------------------------------------------------------------------------
// A literal transcription of the inspection-file relation check: every lookup walks its
// collection from the first record, as the check is described. The checks under test must
// give the same LOG lines and leave the same counts in the records.

struct Toestand {
    // Plain vectors mirror the collections. The walk updates these records in place, just as the
    // check updates its own.
    std::vector<clPutInfo> put;
    std::vector<clRioolInfo> riool;
    std::vector<clWaarInfo> waar;
    std::vector<clMeeLopen> mee;
};

// Counts observations whose trimmed reference, exact distance and code match, and adds 1 to
// nTelRel1 of each one counted. Being counted as a companion therefore changes that observation's
// own counter. Distances compare as doubles, so 9 and 9.0 are one spot.
int64_t TelRelatiesWandeling(Toestand& t, std::string_view ref, double afstand,
                             std::string_view code) {
    int64_t n = 0;
    for (clWaarInfo& w : t.waar) {
        if (Trim(w.cWaarReferentie) == ref && w.nWaarAfstand == afstand &&
            w.cWaarToestAspect == code) {
            ++n;
            ++w.nTelRel1;
        }
    }
    return n;
}

std::vector<std::string> InspectieWandeling(Toestand& t, std::string_view sep) {
    std::vector<std::string> log;
    // Each observation raises nAantalWaar of every pipe with the same trimmed reference, since the
    // inner loop has no break. It also raises nVanUitPut1 when cVanUitPut is "1" or empty, and
    // nVanUitPut2 otherwise.
    for (const clWaarInfo& w : t.waar) {
        for (clRioolInfo& r : t.riool) {
            if (Trim(r.cStrengReferentie) == Trim(w.cWaarReferentie)) {
                ++r.nAantalWaar;
                ++(w.cVanUitPut == "1" || w.cVanUitPut.empty() ? r.nVanUitPut1 : r.nVanUitPut2);
            }
        }
    }
    for (const clRioolInfo& r : t.riool) {
        if (r.nAantalWaar == 0) {
            log.push_back(Concat(K, r.nRegelNr, ";Er is een *RIOO [", Trim(r.cKnoop1Referentie),
                                 "-", Trim(r.cKnoop2Referentie),
                                 "] gevonden die bij geen enkele *WAAR voorkomt !"));
        }
    }
    // An observation needs a pipe or, failing that, a manhole with the same trimmed reference. The
    // comparison is case-sensitive, so "r1" matches neither "R1" nor anything else.
    for (const clWaarInfo& w : t.waar) {
        bool gevonden = false;
        for (const clRioolInfo& r : t.riool) {
            if (Trim(r.cStrengReferentie) == Trim(w.cWaarReferentie)) {
                gevonden = true;
                break;
            }
        }
        if (!gevonden) {
            for (const clPutInfo& p : t.put) {
                if (Trim(p.cPutReferentie) == Trim(w.cWaarReferentie)) {
                    gevonden = true;
                    break;
                }
            }
        }
        if (!gevonden) {
            log.push_back(Concat(K, w.nRegelNr,
                                 ";Er is een *WAAR gevonden die bij geen enkele *RIOO of *PUT "
                                 "voorkomt !"));
        }
    }
    // A manhole passes as a node of any pipe or as the reference of an observation. The break
    // after the first observation keeps its nAantalWaar at 0 or 1.
    for (clPutInfo& p : t.put) {
        bool gevonden = false;
        std::string_view ref = Trim(p.cPutReferentie);
        for (const clRioolInfo& r : t.riool) {
            if (ref == Trim(r.cKnoop1Referentie) || ref == Trim(r.cKnoop2Referentie)) {
                gevonden = true;
            }
        }
        for (const clWaarInfo& w : t.waar) {
            if (Trim(w.cWaarReferentie) == ref) {
                gevonden = true;
                ++p.nAantalWaar;
                break;
            }
        }
        if (!gevonden) {
            log.push_back(Concat(K, p.nRegelNr,
                                 ";Er is een *PUT gevonden die bij geen enkele *RIOO of *WAAR "
                                 "voorkomt !"));
        }
    }
    // nAantalRioo is the count the collectors built by merging lines with the same trimmed
    // reference.
    for (const clRioolInfo& r : t.riool) {
        if (r.nAantalRioo > 1) {
            log.push_back(Concat(K, r.nRegelNr, ";Er komt een *RIOO voor met een ReferentieID dat ",
                                 r.nAantalRioo, " maal voorkomt !"));
        }
    }
    // Numbered pipes are skipped here and are never counted as matches. For pipes A-B, A-B and
    // B-A, the first counts one forward and one reversed match, so teller is 2 and its line says
    // 3. Two pipes E-E match each other in both directions, which also gives teller 2 and "3
    // maal".
    for (size_t i = 0; i < t.riool.size(); ++i) {
        const clRioolInfo& ri = t.riool[i];
        if (!Trim(ri.cVolgNr).empty()) continue;
        std::string_view k1 = Trim(ri.cKnoop1Referentie), k2 = Trim(ri.cKnoop2Referentie);
        int64_t teller = 0;
        for (size_t j = 0; j < t.riool.size(); ++j) {
            const clRioolInfo& rj = t.riool[j];
            bool leeg = Trim(rj.cVolgNr).empty();
            if (j != i && leeg && Trim(rj.cKnoop1Referentie) == k1 &&
                Trim(rj.cKnoop2Referentie) == k2) {
                ++teller;
            }
            if (j != i && leeg && Trim(rj.cKnoop2Referentie) == k1 &&
                Trim(rj.cKnoop1Referentie) == k2) {
                ++teller;
            }
        }
        if (teller > 0) {
            log.push_back(Concat(K, ri.nRegelNr, ";Er komt een *RIOO voor tussen de putten ", k1,
                                 " - ", k2, " die ", teller + 1, " maal voorkomt !"));
        }
    }
    for (const clPutInfo& p : t.put) {
        if (p.nAantalPut > 1) {
            log.push_back(Concat(K, p.nRegelNr, ";Er komt een *PUT voor die ", p.nAantalPut,
                                 " maal voorkomt !"));
        }
    }

    // Observations with a non-empty span code are grouped by trimmed reference, span code and
    // condition code. The first matching group takes the observation; otherwise a new group is
    // appended.
    for (const clWaarInfo& w : t.waar) {
        if (w.cCodeMeelopen.empty()) continue;
        const size_t n = t.mee.size();
        clMeeLopen* m = nullptr;
        for (size_t k = 0; k < n; ++k) {
            if (Trim(t.mee[k].cStrengReferentie) == Trim(w.cWaarReferentie) &&
                t.mee[k].cCodeMeelopen == w.cCodeMeelopen &&
                t.mee[k].cWaarToestAspect == w.cWaarToestAspect) {
                m = &t.mee[k];
                break;
            }
        }
        // For an existing group, "A" keeps the smallest start distance with its line and counts
        // starts, and "B" does the same for ends. Any other value widens the in-between range from
        // its minimum to its maximum.
        const double d = w.nWaarAfstand;
        if (m != nullptr) {
            if (w.cBeginEindMeelopen == "A") {
                if (d < m->nStartAfstand) m->nStartAfstand = d, m->nStartRegelNr = w.nRegelNr;
                ++m->nStartMeeLopen;
            } else if (w.cBeginEindMeelopen == "B") {
                if (d < m->nEindAfstand) m->nEindAfstand = d, m->nEindRegelNr = w.nRegelNr;
                ++m->nEindMeeLopen;
            } else {
                if (d < m->nStartAfstTussen) m->nStartAfstTussen = d;
                if (d > m->nEindAfstTussen) m->nEindAfstTussen = d;
            }
        } else {
            // 999999 and -999999 serve as the not-seen markers tested below. A group opened by an
            // observation that is neither "A" nor "B" records nothing of it, so a span of one such
            // line writes no finding.
            clMeeLopen nieuw{std::string(Trim(w.cWaarReferentie)),
                             w.cCodeMeelopen,
                             w.cWaarToestAspect,
                             0,
                             999999,
                             0,
                             0,
                             999999,
                             0,
                             999999,
                             -999999};
            if (w.cBeginEindMeelopen == "A") {
                nieuw.nStartRegelNr = w.nRegelNr, nieuw.nStartAfstand = d, nieuw.nStartMeeLopen = 1;
            } else if (w.cBeginEindMeelopen == "B") {
                nieuw.nEindRegelNr = w.nRegelNr, nieuw.nEindAfstand = d, nieuw.nEindMeeLopen = 1;
            }
            t.mee.push_back(nieuw);
        }
    }
    for (const clMeeLopen& m : t.mee) {
        std::string naam = Concat(";Bij *RIOO met ReferentieID = ", Trim(m.cStrengReferentie),
                                  ", en MeelopendeschadeID = ", m.cCodeMeelopen);
        std::string beide = Concat(m.nStartRegelNr, " en ", m.nEindRegelNr);
        if (m.nStartMeeLopen > 1) {
            log.push_back(K + beide + naam +
                          " zijn er meerdere 'START meelopende schade' opgegeven !");
        }
        if (m.nEindMeeLopen > 1) {
            log.push_back(K + beide + naam +
                          " zijn er meerdere 'EIND meelopende schade' opgegeven !");
        }
        // Only exactly one end without a start gives this line; several ends without a start give
        // only the "meerdere EIND" line above.
        if (m.nEindMeeLopen == 1 && m.nStartMeeLopen == 0) {
            log.push_back(Concat(K, m.nEindRegelNr, naam,
                                 ", is er GEEN BEGIN meelopende schade doch WEL een EIND "
                                 "meelopende schade !"));
        }
        if (m.nEindMeeLopen == 0 && m.nStartMeeLopen >= 1) {
            log.push_back(Concat(K, m.nStartRegelNr, naam,
                                 " is er WEL een BEGIN meelopende schade doch GEEN EIND "
                                 "meelopende schade !"));
        }
        // The order test runs only when both a start and an end distance were recorded.
        if (m.nStartAfstand != 999999 && m.nEindAfstand != 999999 &&
            m.nStartAfstand > m.nEindAfstand) {
            log.push_back(K + beide + naam + ", op de afstanden " +
                          AfstandTekst(m.nStartAfstand, sep) + " en " +
                          AfstandTekst(m.nEindAfstand, sep) +
                          " is de afstand van het BEGIN meelopende schade GROTER dan de afstand "
                          "van het EIND meelopende schade !");
        }
        // The lowest and highest in-between distances are each checked against the recorded start
        // and end distances, including values still at their markers.
        if (m.nStartAfstTussen != 999999 &&
            (m.nStartAfstTussen < m.nStartAfstand || m.nStartAfstTussen > m.nEindAfstand)) {
            log.push_back(K + "_" + naam + " is op de afstand " +
                          AfstandTekst(m.nStartAfstTussen, sep) +
                          " een tussenliggende toestandsverandering waargenomen die buiten de "
                          "Start of het Einde van de meelopende schade ligt !");
        }
        if (m.nEindAfstTussen != -999999 &&
            (m.nEindAfstTussen < m.nStartAfstand || m.nEindAfstTussen > m.nEindAfstand)) {
            log.push_back(K + "_" + naam + " is op de afstand " +
                          AfstandTekst(m.nEindAfstTussen, sep) +
                          " een tussenliggende toestandsverandering waargenomen die buiten de "
                          "Start of het Einde van de meelopende schade ligt !");
        }
    }

    // The companion rules. Each rule gives the code that needs companions, the first and an
    // optional second companion code, and whether cWaarKar2 must be "A". The last field says when
    // a line is written.
    struct Rel {
        const char *code, *eerste, *tweede;
        bool kar2A;
        int als;  // 0 both zero, 1 first zero, 2 either zero
    };
    const Rel rels[] = {{"BAD", "BAO", "BAP", true, 0},  {"BAG", "BCA", "", false, 1},
                        {"BAH", "BCA", "", false, 1},    {"BAL", "BCB", "", false, 1},
                        {"BDE", "BCA", "", false, 1},    {"DAD", "DAO", "DAP", true, 0},
                        {"DAG", "DCA", "DCG", false, 2}, {"DAH", "DCA", "DCG", false, 2},
                        {"DAL", "DCB", "", false, 1},    {"DCA", "DCG", "", false, 1},
                        {"DDE", "DCA", "DCG", false, 2}};
    // The first rule with the observation's code applies. If that rule needs Kar2 "A" and the
    // observation has another value, no rule applies.
    auto regelVan = [&](const clWaarInfo& w) -> const Rel* {
        for (const Rel& r : rels) {
            if (w.cWaarToestAspect == r.code) return r.kar2A && w.cWaarKar2 != "A" ? nullptr : &r;
        }
        return nullptr;
    };
    // Counts run in file order. Assigning nTelRel1 of observation i overwrites the 1s it got as a
    // companion of earlier observations, but later observations still add to it afterwards.
    for (size_t i = 0; i < t.waar.size(); ++i) {
        const Rel* r = regelVan(t.waar[i]);
        if (r == nullptr) continue;
        std::string ref(Trim(t.waar[i].cWaarReferentie));
        double d = t.waar[i].nWaarAfstand;
        int64_t n1 = TelRelatiesWandeling(t, ref, d, r->eerste);
        t.waar[i].nTelRel1 = n1;
        if (*r->tweede) t.waar[i].nTelRel2 = TelRelatiesWandeling(t, ref, d, r->tweede);
    }
    // Lines are decided in a second loop, only after every count is final.
    for (const clWaarInfo& w : t.waar) {
        const Rel* r = regelVan(w);
        if (r == nullptr) continue;
        bool schrijf = r->als == 0   ? w.nTelRel1 == 0 && w.nTelRel2 == 0
                       : r->als == 1 ? w.nTelRel1 == 0
                                     : w.nTelRel1 == 0 || w.nTelRel2 == 0;
        if (schrijf)
            log.push_back(Concat("Kritieke fout;EN13508;", w.nRegelNr, "<", w.cWaarToestAspect));
    }
    return log;
}

// The companion lines of the walk above carry "<" and the code in place of the text; this
// turns a real companion line into that form.
std::string Verkort(const std::string& line) {
    // A real companion line keeps its prefix and line number up to the next ';', followed by "<"
    // and the three characters after "toestandsaspect " (16 characters). For example, "Kritieke
    // fout;EN13508;4;Er staat een toestandsaspect DAG-..." becomes "Kritieke fout;EN13508;4<DAG".
    // Other lines come back unchanged.
    const std::string kop = "Kritieke fout;EN13508;";
    if (line.rfind(kop, 0) != 0) return line;
    size_t puntkomma = line.find(';', kop.size());
    const std::string code = line.substr(line.find("toestandsaspect ") + 16, 3);
    return line.substr(0, puntkomma) + "<" + code;
}

TEST(RelatiesInspectieTest, SameAsWalkingTheCollections) {
    // A fixed seed, so every run draws the same 400 rounds.
    std::mt19937 random(20261217);
    // Returns one of the given strings, chosen by the next random value modulo the count.
    auto kies = [&](std::initializer_list<const char*> uit) {
        return std::string(*(uit.begin() + random() % uit.size()));
    };
    for (int ronde = 0; ronde < 400; ++ronde) {
        Toestand t;
        // Case variants, a manhole named like a pipe and empty references exercise trimmed,
        // case-sensitive matching. Taking a prefix of the shuffled list keeps manhole references
        // distinct within a round.
        std::vector<std::string> putten = {"P1", "P2", "P3", "R1", "p1", ""};
        std::shuffle(putten.begin(), putten.end(), random);
        int64_t regel = 2;
        for (size_t i = 0; i < random() % 5; ++i) {
            t.put.push_back(clPutInfo{.cPutReferentie = putten[i],
                                      .nAantalPut = 1 + static_cast<int64_t>(random() % 2),
                                      .nRegelNr = regel++});
        }
        std::vector<std::string> strengen = {"R1", "R2", "R3", "R4", "P2", "r1", ""};
        std::shuffle(strengen.begin(), strengen.end(), random);
        for (size_t i = 0; i < random() % 6; ++i) {
            t.riool.push_back(clRioolInfo{.cStrengReferentie = strengen[i],
                                          .cKnoop1Referentie = kies({"P1", "P2", "P3", ""}),
                                          .cKnoop2Referentie = kies({"P1", "P2", "P4"}),
                                          .nAantalRioo = 1 + static_cast<int64_t>(random() % 2),
                                          .cVolgNr = kies({"  ", "  ", "1"}),
                                          .nRegelNr = regel++});
        }
        for (size_t i = 0; i < random() % 25; ++i) {
            t.waar.push_back(clWaarInfo{
                .cWaarReferentie = kies({"R1", "R2", "P1", "P2", "r1", "", "X"}),
                .cVanUitPut = kies({"1", "2", ""}),
                .nWaarAfstand = std::vector<double>{0, 10, 12.5, 20, 999999, 1e6}[random() % 6],
                .cWaarToestAspect =
                    kies({"BAD", "BAO", "BAP", "BAG", "BCA", "BAH", "BAL", "BCB", "BDE", "DAD",
                          "DAO", "DAP", "DAG", "DAH", "DAL", "DCA", "DCG", "DCB", "DDE", "BAB"}),
                .cWaarKar2 = kies({"A", "B", ""}),
                .cBeginEindMeelopen = kies({"A", "B", "", "C"}),
                .cCodeMeelopen = kies({"", "1", "2"}),
                .nRegelNr = regel++,
            });
        }

        ProgramState s;
        // Both the check and the walk format distances with ",".
        s.relations.decimalSeparator = ",";
        for (const clPutInfo& p : t.put) s.relations.gcolPutInfo.Add(p);
        for (const clRioolInfo& r : t.riool) s.relations.gcolRioolInfo.Add(r);
        for (const clWaarInfo& w : t.waar) s.relations.gcolWaarInfo.Add(w);
        // Attached after the records are added and before the check runs, so only the check's
        // lines are captured.
        LogVanger vanger(s);

        std::vector<std::string> verwacht = InspectieWandeling(t, ",");
        // The check returns true exactly when the walk expects no line.
        EXPECT_EQ(ControleRelatiesInspectie(s), verwacht.empty());
        std::vector<std::string> regels = vanger.Regels();
        // Only the captured lines are shortened; the walk already writes the short form.
        for (std::string& r : regels) r = Verkort(r);
        ASSERT_EQ(regels, verwacht) << "ronde " << ronde;
        // Each LOG line raises the error count by one.
        EXPECT_EQ(s.run.gnAantalFouten, static_cast<int64_t>(verwacht.size()));

        for (size_t i = 0; i < t.put.size(); ++i) {
            EXPECT_EQ(s.relations.gcolPutInfo.Item(i + 1).nAantalWaar, t.put[i].nAantalWaar);
        }
        for (size_t i = 0; i < t.riool.size(); ++i) {
            const clRioolInfo& r = s.relations.gcolRioolInfo.Item(i + 1);
            EXPECT_EQ(r.nAantalWaar, t.riool[i].nAantalWaar);
            EXPECT_EQ(r.nVanUitPut1, t.riool[i].nVanUitPut1);
            EXPECT_EQ(r.nVanUitPut2, t.riool[i].nVanUitPut2);
        }
        for (size_t i = 0; i < t.waar.size(); ++i) {
            const clWaarInfo& w = s.relations.gcolWaarInfo.Item(i + 1);
            ASSERT_EQ(w.nTelRel1, t.waar[i].nTelRel1) << "ronde " << ronde << " waarneming " << i;
            ASSERT_EQ(w.nTelRel2, t.waar[i].nTelRel2) << "ronde " << ronde << " waarneming " << i;
        }
        // Span groups are compared in the order they were created.
        ASSERT_EQ(s.relations.gcolMeeLopen.Count(), static_cast<int64_t>(t.mee.size()));
        for (size_t i = 0; i < t.mee.size(); ++i) {
            const clMeeLopen& m = s.relations.gcolMeeLopen.Item(i + 1);
            const clMeeLopen& n = t.mee[i];
            EXPECT_EQ(m.cStrengReferentie, n.cStrengReferentie);
            EXPECT_EQ(m.nStartRegelNr, n.nStartRegelNr);
            EXPECT_EQ(m.nStartAfstand, n.nStartAfstand);
            EXPECT_EQ(m.nStartMeeLopen, n.nStartMeeLopen);
            EXPECT_EQ(m.nEindRegelNr, n.nEindRegelNr);
            EXPECT_EQ(m.nEindAfstand, n.nEindAfstand);
            EXPECT_EQ(m.nEindMeeLopen, n.nEindMeeLopen);
            EXPECT_EQ(m.nStartAfstTussen, n.nStartAfstTussen);
            EXPECT_EQ(m.nEindAfstTussen, n.nEindAfstTussen);
        }
    }
}

// ---------------------------------------------------------------------------------------------

class RelatiesTest : public ::testing::Test {
  protected:
    RelatiesTest() : vanger_(s_) {
        s_.view = &scherm_;
        // Distances in LOG lines use "." here.
        s_.relations.decimalSeparator = ".";
    }

    // The helpers add records directly, bypassing the collectors. aantal stands in place of the
    // merge count the collectors would produce.
    void Put(const char* ref, int64_t regel, int64_t aantal = 1) {
        s_.relations.gcolPutInfo.Add(
            clPutInfo{.cPutReferentie = ref, .nAantalPut = aantal, .nRegelNr = regel});
    }
    // The default sequence number "  " marks an unnumbered pipe, which takes part in the
    // same-manholes check.
    void Riool(const char* ref, const char* k1, const char* k2, int64_t regel,
               const char* volgNr = "  ", int64_t aantal = 1) {
        s_.relations.gcolRioolInfo.Add(clRioolInfo{.cStrengReferentie = ref,
                                                   .cKnoop1Referentie = k1,
                                                   .cKnoop2Referentie = k2,
                                                   .nAantalRioo = aantal,
                                                   .cVolgNr = volgNr,
                                                   .nRegelNr = regel});
    }
    void Waar(const char* ref, double afstand, const char* code, int64_t regel,
              const char* kar2 = "") {
        s_.relations.gcolWaarInfo.Add(clWaarInfo{.cWaarReferentie = ref,
                                                 .nWaarAfstand = afstand,
                                                 .cWaarToestAspect = code,
                                                 .cWaarKar2 = kar2,
                                                 .nRegelNr = regel});
    }
    void Meet(colMeetInfo& col, const char* ref, int64_t regel) {
        col.Add(clMeetInfo{.cMeetReferentie = ref, .nRegelNr = regel});
    }

    ProgramState s_;
    LogVanger vanger_;
    MeldendScherm scherm_;
};

TEST_F(RelatiesTest, NothingToReportStillShowsTheCountSixTimes) {
    Put("P1", 2);
    Put("P2", 3);
    Riool("R1", "P1", "P2", 4);
    Waar("R1", 0, "BAB", 5);
    EXPECT_TRUE(ControleRelatiesInspectie(s_));
    EXPECT_TRUE(vanger_.Regels().empty());
    // The inspection check shows the running error count six times, once after each group of
    // findings, and redraws each time.
    EXPECT_EQ(scherm_.getoond, std::vector<int64_t>(6, 0));
    EXPECT_EQ(scherm_.hertekend, 6);
}

TEST_F(RelatiesTest, CountShownAfterEachGroupIncludesEarlierErrors) {
    // The shown counts start from this value, so each read-out includes the errors found earlier.
    s_.run.gnAantalFouten = 10;  // findings of the line loop
    Riool("R1", "P1", "P2", 2);  // no observation: P1
    Waar("X", 0, "BAB", 3);      // no pipe or manhole: P2
    Put("P9", 4, 2);             // no pipe or observation: P3, and twice: D3
    Waar("R9", 5, "BAB", 6);     // P2 again
    s_.relations.gcolWaarInfo.Item(2).cCodeMeelopen = "1";  // a span of one: no line
    Waar("X", 1, "DCA", 7);                                 // P2, and a companion line: no DCG
    EXPECT_FALSE(ControleRelatiesInspectie(s_));
    EXPECT_EQ(scherm_.getoond, (std::vector<int64_t>{11, 14, 15, 16, 16, 17}));
    EXPECT_EQ(s_.run.gnAantalFouten, 17);
    EXPECT_EQ(vanger_.Regels().size(), 7u);
}

TEST_F(RelatiesTest, PipesBetweenTheSameManholes) {
    Riool("R1", "A", "B", 2);
    Riool("R2", "A", "B", 3);
    Riool("R3", "B", "A", 4);
    Riool("R4", "C", "D", 5);
    Riool("R5", "C", "D", 6, "1");  // numbered: not counted and no line
    // After trimming, R6 and R7 are both E-E and each counts the other in both directions, which
    // gives "3 maal" from only two pipes.
    Riool("R6", "E", "E", 7);
    Riool("R7", " E ", "E", 8);  // compared trimmed
    Riool("R8", "F", "G", 9, "  ", 3);
    // Every pipe gets an observation and every manhole is a node, so only duplicate findings
    // remain.
    for (const char* r : {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"}) Waar(r, 0, "BAB", 20);
    Put("A", 10);
    Put("B", 11);
    Put("C", 12);
    Put("D", 13);
    Put("E", 14);
    Put("F", 15);
    Put("G", 16);
    EXPECT_FALSE(ControleRelatiesInspectie(s_));
    // The duplicate reference line of R8 comes before the same-manholes lines. R4 writes none,
    // because its partner R5 is numbered.
    EXPECT_EQ(vanger_.Regels(),
              (std::vector<std::string>{
                  K + "9;Er komt een *RIOO voor met een ReferentieID dat 3 maal voorkomt !",
                  K + "2;Er komt een *RIOO voor tussen de putten A - B die 3 maal voorkomt !",
                  K + "3;Er komt een *RIOO voor tussen de putten A - B die 3 maal voorkomt !",
                  K + "4;Er komt een *RIOO voor tussen de putten B - A die 3 maal voorkomt !",
                  K + "7;Er komt een *RIOO voor tussen de putten E - E die 3 maal voorkomt !",
                  K + "8;Er komt een *RIOO voor tussen de putten E - E die 3 maal voorkomt !",
              }));
}

// TelRelaties adds 1 to nTelRel1 of every observation it counts: a DCA that stands before a DAG
// at its spot gets that 1 after its own count of DCG companions was stored, and then writes no
// line although no DCG stands there.
TEST_F(RelatiesTest, CompanionCountDependsOnFileOrder) {
    Put("P1", 2);
    Waar("P1", 5, "DCA", 3);
    Waar("P1", 5, "DAG", 4);
    Waar("P1", 9, "DAG", 5);
    Waar("P1", 9, "DCA", 6);
    Waar("P1", 9.0, "DCA", 7);
    EXPECT_FALSE(ControleRelatiesInspectie(s_));
    const std::string dag =
        ";Er staat een toestandsaspect DAG-Instekende inlaat en is op dezelfde afstand GEEN "
        "verplicht toestandsaspect DCA-Aansluiting en DCG-Aansluitende leiding gevonden !";
    const std::string dca =
        ";Er staat een toestandsaspect DCA-Soort aansluiting en is op dezelfde afstand GEEN "
        "verplicht toestandsaspect DCG-Aansluitende leiding gevonden !";
    EXPECT_EQ(vanger_.Regels(), (std::vector<std::string>{
                                    "Kritieke fout;EN13508;4" + dag,
                                    "Kritieke fout;EN13508;5" + dag,
                                    "Kritieke fout;EN13508;6" + dca,
                                    "Kritieke fout;EN13508;7" + dca,
                                }));
    const colWaarInfo& w = s_.relations.gcolWaarInfo;
    EXPECT_EQ(w.Item(1).nTelRel1, 1);  // 0 DCG, then counted once by the DAG after it
    EXPECT_EQ(w.Item(2).nTelRel1, 1);  // one DCA at its spot
    EXPECT_EQ(w.Item(2).nTelRel2, 0);  // no DCG
    EXPECT_EQ(w.Item(3).nTelRel1, 2);
    EXPECT_EQ(w.Item(4).nTelRel1, 0);  // counted by the DAG before it, then assigned 0
}

TEST_F(RelatiesTest, MeasurementFile) {
    Put("P1", 2);
    Put("P2", 3, 2);
    Put("P3", 4);
    Riool("R1", "P1", "P2", 5);
    Riool("R2", "P2", "P1", 6);
    Riool("R3", "P1", "P3", 7, "2", 2);
    Meet(s_.relations.gcolMeetInfoPut, "P1", 8);
    Meet(s_.relations.gcolMeetInfoPut, " P1 ", 9);
    // R1 is a pipe reference, so as a *MPUT it matches no manhole and gets a line.
    Meet(s_.relations.gcolMeetInfoPut, "R1", 10);  // a pipe, no manhole
    Meet(s_.relations.gcolMeetInfoRiool, "R1", 11);
    Meet(s_.relations.gcolMeetInfoRiool, "r3", 12);  // letter case
    Meet(s_.relations.gcolMeetInfoRiool, "", 13);
    EXPECT_FALSE(ControleRelatiesMeting(s_));
    EXPECT_EQ(vanger_.Regels(),
              (std::vector<std::string>{
                  K + "6;Er is een *RIOO [P2-P1] gevonden die bij geen enkele *MRIO voorkomt !",
                  K + "7;Er is een *RIOO [P1-P3] gevonden die bij geen enkele *MRIO voorkomt !",
                  K + "3;Er is een *PUT [P2] gevonden die bij geen enkele *MPUT voorkomt !",
                  K + "4;Er is een *PUT [P3] gevonden die bij geen enkele *MPUT voorkomt !",
                  K + "10;Er is een *MPUT [R1] gevonden die bij geen enkele *PUT voorkomt !",
                  K + "12;Er is een *MRIO [r3]gevonden die bij geen enkele *RIOO voorkomt !",
                  K + "13;Er is een *MRIO []gevonden die bij geen enkele *RIOO voorkomt !",
                  K + "7;Er komt een *RIOO voor met een ReferentieID dat 2 maal voorkomt !",
                  K + "5;Er komt een *RIOO voor tussen de putten P1 - P2 die 2 maal voorkomt !",
                  K + "6;Er komt een *RIOO voor tussen de putten P2 - P1 die 2 maal voorkomt !",
                  K + "3;Er komt een *PUT voor die 2 maal voorkomt !",
              }));
    // " P1 " trims to P1, so both measurements count toward it.
    EXPECT_EQ(s_.relations.gcolPutInfo.Item(1).nAantalMeet, 2);
    EXPECT_EQ(s_.relations.gcolRioolInfo.Item(1).nAantalMeet, 1);
    // The measurement check shows the count three times: after unmeasured pipes and manholes (4),
    // after measurements without a counterpart (7) and after duplicates (11).
    EXPECT_EQ(scherm_.getoond, (std::vector<int64_t>{4, 7, 11}));
    EXPECT_EQ(scherm_.hertekend, 3);
}

TEST_F(RelatiesTest, EmptyMeasurementFileIsClean) {
    EXPECT_TRUE(ControleRelatiesMeting(s_));
    EXPECT_TRUE(vanger_.Regels().empty());
    EXPECT_EQ(scherm_.getoond, (std::vector<int64_t>{0, 0, 0}));
}

// Far beyond 16-bit counts, and quick: 60,000 companions at one spot are counted once per
// observation, not by a walk of all observations per call.
TEST_F(RelatiesTest, ManyObservationsAtOneSpot) {
    Put("P1", 2);
    const int64_t n = 60000;
    // BAG and BCA alternate at one spot. Each BAG counts all 30000 BCA, and BCA has no rule, so
    // its nTelRel1 is never assigned and only collects increments.
    for (int64_t i = 0; i < n; ++i) Waar("P1", 1.5, i % 2 == 0 ? "BAG" : "BCA", 3 + i);
    for (int64_t i = 0; i < n; ++i) {
        Waar("P1", static_cast<double>(i), "BAB", 3 + n + i);
        clWaarInfo& w = s_.relations.gcolWaarInfo.Item(n + 2 + i - 1);
        // There are 500 span codes in turn. The first 500 observations are starts, the last 500
        // are ends and the rest lie in between. For code "0", the highest in-between distance is
        // 59000, that is n - 1000, because 59500 is already an end.
        w.cCodeMeelopen = std::to_string(i % 500);
        w.cBeginEindMeelopen = i < 500 ? "A" : i >= n - 500 ? "B" : "";
    }
    // No line is expected: every BAG has BCA companions, and each span starts before it ends with
    // its in-between distances inside.
    EXPECT_TRUE(ControleRelatiesInspectie(s_));
    EXPECT_EQ(s_.relations.gcolWaarInfo.Item(1).nTelRel1, n / 2);
    EXPECT_EQ(s_.relations.gcolWaarInfo.Item(2).nTelRel1, n / 2);  // counted by every BAG
    EXPECT_EQ(s_.relations.gcolMeeLopen.Count(), 500);
    EXPECT_EQ(s_.relations.gcolMeeLopen.Item(1).nEindAfstTussen, n - 1000);
}

}  // namespace
}  // namespace zovjak
