/*
 * Tests the collectors that turn ZOVJAK record lines into relation records. VulPutInfo merges
 * manhole lines by trimmed reference, and VulRioolInfo merges pipe lines while keeping the data of
 * the first line. VulWaarInfo stores every observation and adds a BAJ A record for BAJ
 * observations whose trimmed characterisation is "A", while the measurement collectors never
 * merge. Every collector reads fields through the loaded layout and stamps the run's current line
 * number into new records, so each call is preceded by setting that number. The last test checks
 * that the lookup indexes of RelationState follow Add and Clear on the collections.
 */
#include "relations/collectors.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/record_builder.h"

namespace zovjak {
namespace {

using test::BuildLine;
using test::Fields;

// Lines are always built in the 2.1 layout, matching the layout the fixture loads.
std::string Regel(const std::string& tag, Fields fields) {
    return BuildLine("ZOVJAK2.1", tag, fields);
}

class CollectorsTest : public ::testing::Test {
  protected:
    // Loaded before any collector call, since the collectors find each field through this layout.
    CollectorsTest() { s_.layout.VulVeldIndeling("ZOVJAK2.1"); }

    // New records take their line number from gnRegelNr, so this must be set before each collector
    // call.
    void OpRegel(int64_t regel) { s_.run.gnRegelNr = regel; }

    ProgramState s_;
};

TEST_F(CollectorsTest, OneManholeRecordPerTrimmedReference) {
    OpRegel(2);
    VulPutInfo(s_, Regel("*PUT", {{"CAA", "P1"}, {"CAB", "100 200"}}));
    OpRegel(3);
    VulPutInfo(s_, Regel("*PUT", {{"CAA", "   P1"}, {"CAB", "300 400"}}));
    OpRegel(4);
    VulPutInfo(s_, Regel("*PUT", {{"CAA", "p1"}}));
    OpRegel(5);
    VulPutInfo(s_, Regel("*PUT", {}));
    OpRegel(6);
    VulPutInfo(s_, Regel("*PUT", {{"CAA", " "}}));

    const colPutInfo& puts = s_.relations.gcolPutInfo;
    ASSERT_EQ(puts.Count(), 3);
    EXPECT_EQ(puts.Item(1).cPutReferentie, "P1");
    EXPECT_EQ(puts.Item(1).nAantalPut, 2);
    EXPECT_EQ(puts.Item(1).nRegelNr, 2);
    EXPECT_EQ(puts.Item(1).cCoordinaten, "100 200");
    EXPECT_EQ(puts.Item(2).cPutReferentie, "p1");  // letter case makes another manhole
    EXPECT_EQ(puts.Item(3).cPutReferentie, "");
    EXPECT_EQ(puts.Item(3).nAantalPut, 2);
    EXPECT_EQ(puts.Item(3).nRegelNr, 5);
    for (const clPutInfo& put : puts) {
        EXPECT_EQ(put.nAantalMeet, 0);
        EXPECT_EQ(put.nAantalWaar, 0);
    }

    // The related check of the rule engine finds the first record by trimmed reference.
    ASSERT_NE(s_.relations.FindPut(" P1 "), nullptr);
    EXPECT_EQ(s_.relations.FindPut(" P1 ")->nRegelNr, 2);
    EXPECT_EQ(s_.relations.FindPut("P2"), nullptr);
}

TEST_F(CollectorsTest, RepeatedPipeKeepsTheDataOfItsFirstLine) {
    OpRegel(7);
    VulRioolInfo(s_, Regel("*RIOO", {{"AAA", "R1"},
                                     {"AAD", "P1"},
                                     {"AAF", "P2"},
                                     {"ACA", "A"},
                                     {"ACB", "300"},
                                     {"ACC", "450"},
                                     {"ACD", "AG"},
                                     {"ACO", "A"},
                                     {"ADE", "AAA:3\""}}));
    OpRegel(8);
    VulRioolInfo(s_, Regel("*RIOO", {{"AAA", "R1 "}, {"AAD", "X"}, {"ACB", "999"}}));

    ASSERT_EQ(s_.relations.gcolRioolInfo.Count(), 1);
    const clRioolInfo& r = s_.relations.gcolRioolInfo.Item(1);
    EXPECT_EQ(r.nAantalRioo, 2);
    EXPECT_EQ(r.nRegelNr, 7);
    EXPECT_EQ(r.cKnoop1Referentie, "P1");
    EXPECT_EQ(r.cKnoop2Referentie, "P2");
    EXPECT_EQ(r.cVolgNr, "3");
    EXPECT_EQ(r.cBuisVorm, "A");
    EXPECT_EQ(r.cBuisHoogte, "450");   // from ACC
    EXPECT_EQ(r.cBuisBreedte, "300");  // from ACB
    EXPECT_EQ(r.cBuisMateriaal, "AG");
    EXPECT_EQ(r.cBuisVerbinding, "A");
    EXPECT_EQ(r.nAantalWaar + r.nAantalMeet + r.nVanUitPut1 + r.nVanUitPut2, 0);
}

TEST_F(CollectorsTest, SequenceNumberFromTheRemark) {
    struct Case {
        const char* remark;
        const char* expected;
    } cases[] = {
        {"AAA:12\"", "12"},         {"AAA:12", "12"},    {"streng AAA:12\" rest", "12"},
        {"AAA:12 en verder", "  "}, {"AAA:\"", "  "},    {"geen volgnummer", "  "},
        {"aaa:12\"", "  "},         {"AAA: 7\"", " 7"},  {"AAA:-\"", "-"},
        {"AAA:1.5\"", "1.5"},       {"AAA:1,5\"", "  "}, {"", "  "},
        {"AAA:4\" AAA:5\"", "4"},
    };
    // The expected results show how the number is read. The marker "AAA:" is case-sensitive and
    // only its first occurrence counts. The value ends at a closing quote or at the end of the
    // remark, and a leading space is kept. Trailing words, a comma or an empty value give the
    // two-space placeholder.
    for (const Case& c : cases) {
        EXPECT_EQ(GeefVolgNr(s_.layout, Regel("*RIOO", {{"ADE", c.remark}})), c.expected)
            << c.remark;
    }
}

TEST_F(CollectorsTest, ObservationsAndTheirBajARecords) {
    struct Case {
        const char* zza;
        const char* zzf;
        const char* zzg;
        double afstand;
        bool baj;
    } cases[] = {
        {"12.50", "BAJ", "A", 12.5, true}, {"1,5", "BAJ", "  A  ", 1, true},
        {"", "BAJ", "a", 0, false},        {"x", "BAJ", "B", 0, false},
        {"  3", "BAB", "A", 3, false},
    };
    int64_t regel = 2;
    // Line numbers start at 2, so case i is stored with line i + 1, as checked below.
    for (const Case& c : cases) {
        OpRegel(regel++);
        VulWaarInfo(s_, Regel("*WAAR", {{"ZZA", c.zza},
                                        {"ZZB", "2"},
                                        {"ZZC", "A"},
                                        {"ZZD", "1"},
                                        {"ZZE", " R1 "},
                                        {"ZZF", c.zzf},
                                        {"ZZG", c.zzg},
                                        {"ZZH", "B"},
                                        {"ZZI", " 20 "},
                                        {"ZZJ", "30"},
                                        {"ZZR", "C"}}));
    }
    const colWaarInfo& waar = s_.relations.gcolWaarInfo;
    ASSERT_EQ(waar.Count(), 5);
    for (int64_t i = 1; i <= 5; ++i) {
        const Case& c = cases[i - 1];
        const clWaarInfo& w = waar.Item(i);
        // ZZA "1,5" is read as 1, "" and "x" as 0, and "  3" as 3: the comma does not act as a
        // decimal separator here.
        EXPECT_EQ(w.nWaarAfstand, c.afstand) << c.zza;
        EXPECT_EQ(w.cWaarReferentie, "R1");
        EXPECT_EQ(w.cVanUitPut, "2");
        EXPECT_EQ(w.cBeginEindMeelopen, "A");
        EXPECT_EQ(w.cCodeMeelopen, "1");
        EXPECT_EQ(w.cWaarKar2, "B");
        EXPECT_EQ(w.nRegelNr, i + 1);
        EXPECT_EQ(w.nTelRel1 + w.nTelRel2, 0);
    }

    const colBajInfo& baj = s_.relations.gcolBajInfo;
    // Only the first two cases create BAJ A records. ZZF must be "BAJ" and the trimmed ZZG must be
    // "A", so "a", "B" and code "BAB" produce none.
    ASSERT_EQ(baj.Count(), 2);
    EXPECT_EQ(baj.Item(1).nRegelNr, 2);
    EXPECT_EQ(baj.Item(2).nRegelNr, 3);
    const clBajInfo& b = baj.Item(2);
    EXPECT_EQ(b.cWaarReferentie, "R1");
    EXPECT_EQ(b.cKar1, "A");
    EXPECT_EQ(b.cKar2, "B");
    EXPECT_EQ(b.cKwa1, "20");
    EXPECT_EQ(b.cKwa2, "30");
    EXPECT_EQ(b.cKwa3, "C");
    // The pipe fields start as placeholders of one and five spaces, and stay so until the BAJ A
    // check copies the data of a matching pipe.
    EXPECT_EQ(b.cBuisVorm, " ");
    EXPECT_EQ(b.cBuisHoogte, "     ");
    EXPECT_EQ(b.cBuisBreedte, "     ");
    EXPECT_EQ(b.cBuisMateriaal, "     ");
    EXPECT_EQ(b.cBuisVerbinding, "     ");
}

TEST_F(CollectorsTest, MeasurementLinesAreNeverMerged) {
    OpRegel(2);
    VulMeetInfoPut(s_, Regel("*MPUT", {{"ZYE", "P1"}}));
    OpRegel(3);
    VulMeetInfoPut(s_, Regel("*MPUT", {{"ZYE", " P1"}}));
    OpRegel(4);
    VulMeetInfoRiool(s_, Regel("*MRIO", {{"ZYE", "R1"}}));

    ASSERT_EQ(s_.relations.gcolMeetInfoPut.Count(), 2);
    EXPECT_EQ(s_.relations.gcolMeetInfoPut.Item(2).cMeetReferentie, "P1");
    EXPECT_EQ(s_.relations.gcolMeetInfoPut.Item(2).nRegelNr, 3);
    ASSERT_EQ(s_.relations.gcolMeetInfoRiool.Count(), 1);
    const clMeetInfo& m = s_.relations.gcolMeetInfoRiool.Item(1);
    EXPECT_EQ(m.cMeetReferentie, "R1");
    EXPECT_EQ(m.nRegelNr, 4);
    EXPECT_EQ(m.nAantalPut + m.nAantalRioo, 0);
}

TEST_F(CollectorsTest, ShortLineStoresWhatIsThere) {
    OpRegel(2);
    // Raw lines end early: fields past the end are read as empty rather than rejected.
    VulPutInfo(s_, "*PUT|P12");
    OpRegel(3);
    // ZZA " 7.5  " is trimmed and read as 7.5, and the absent reference field stores "".
    VulWaarInfo(s_, "*WAAR| 7.5  |");
    ASSERT_EQ(s_.relations.gcolPutInfo.Count(), 1);
    EXPECT_EQ(s_.relations.gcolPutInfo.Item(1).cPutReferentie, "P12");
    EXPECT_EQ(s_.relations.gcolPutInfo.Item(1).cCoordinaten, "");
    ASSERT_EQ(s_.relations.gcolWaarInfo.Count(), 1);
    EXPECT_EQ(s_.relations.gcolWaarInfo.Item(1).nWaarAfstand, 7.5);
    EXPECT_EQ(s_.relations.gcolWaarInfo.Item(1).cWaarReferentie, "");
}

// Version 2.0 lines are read by the 2.0 layout: a manhole reference of 10 characters.
TEST(Collectors20Test, ReadsTheLayoutOfTheVersion) {
    ProgramState s;
    s.layout.VulVeldIndeling("ZOVJAK2.0");
    s.run.gnRegelNr = 2;
    // The 2.0 layout takes the full 10-character manhole reference, both in *PUT and as node 1 of
    // *RIOO.
    VulPutInfo(s, BuildLine("ZOVJAK2.0", "*PUT", {{"CAA", "PUT0123456"}, {"CAB", "1 2"}}));
    s.run.gnRegelNr = 3;
    // "AAA:7" without a closing quote still gives sequence number "7".
    VulRioolInfo(s, BuildLine("ZOVJAK2.0", "*RIOO",
                              {{"AAA", "R1"},
                               {"AAD", "PUT0123456"},
                               {"AAF", "P2"},
                               {"ACB", "400"},
                               {"ACC", "600"},
                               {"ADE", "AAA:7"}}));
    ASSERT_EQ(s.relations.gcolPutInfo.Count(), 1);
    EXPECT_EQ(s.relations.gcolPutInfo.Item(1).cPutReferentie, "PUT0123456");
    EXPECT_EQ(s.relations.gcolPutInfo.Item(1).cCoordinaten, "1 2");
    const clRioolInfo& r = s.relations.gcolRioolInfo.Item(1);
    EXPECT_EQ(r.cKnoop1Referentie, "PUT0123456");
    EXPECT_EQ(r.cKnoop2Referentie, "P2");
    EXPECT_EQ(r.cBuisBreedte, "400");
    EXPECT_EQ(r.cBuisHoogte, "600");
    EXPECT_EQ(r.cVolgNr, "7");
}

// The indexes answer like a walk also for records added straight to the collections, and
// forget everything when the run empties the collections.
TEST_F(CollectorsTest, IndexesFollowTheCollections) {
    RelationState& rel = s_.relations;
    rel.gcolPutInfo.Add(clPutInfo{.cPutReferentie = " P1 ", .nRegelNr = 4});
    rel.gcolPutInfo.Add(clPutInfo{.cPutReferentie = "P1", .nRegelNr = 5});
    ASSERT_NE(rel.FindPut("P1"), nullptr);
    EXPECT_EQ(rel.FindPut("P1")->nRegelNr, 4);

    // Clear on the state empties the collections and the index together, so a later VulPutInfo
    // starts a fresh record with count 1.
    rel.Clear();
    EXPECT_EQ(rel.FindPut("P1"), nullptr);
    for (colPutInfo* c : {&rel.gcolPutInfo}) EXPECT_EQ(c->Count(), 0);
    OpRegel(9);
    VulPutInfo(s_, Regel("*PUT", {{"CAA", "P1"}}));
    ASSERT_NE(rel.FindPut("P1"), nullptr);
    EXPECT_EQ(rel.FindPut("P1")->nRegelNr, 9);
    EXPECT_EQ(rel.FindPut("P1")->nAantalPut, 1);

    rel.gcolRioolInfo.Add(clRioolInfo{.cStrengReferentie = "R1", .nRegelNr = 3});
    ASSERT_NE(rel.FindRiool(" R1"), nullptr);
    // Clearing only the collection also resets its index, so the entry for R1 cannot be found once
    // R2 is added.
    rel.gcolRioolInfo.Clear();  // emptied without the state: the index starts again
    rel.gcolRioolInfo.Add(clRioolInfo{.cStrengReferentie = "R2", .nRegelNr = 6});
    EXPECT_EQ(rel.FindRiool("R1"), nullptr);
    ASSERT_NE(rel.FindRiool("R2"), nullptr);
}

}  // namespace
}  // namespace zovjak
