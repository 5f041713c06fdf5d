/*
 * Tests the Bijlage B table and the helpers that read it. VulBijlageB fills 24 rows once.
 * ZoekBijlageB matches width and height exactly. ZoekDichtstbijzijndeHoogte picks the row of
 * nearest height for a profile. MateriaalGroep sorts material codes into groups, and KlasseConform
 * tests a pair of quantifications against five class bounds. Each test builds its own
 * ProgramState, so no table is shared between tests.
 */
#include "relations/bijlage_b.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "relations/baj_a.h"

namespace zovjak {
namespace {

TEST(BijlageBTest, FilledOnceWithTwentyFourRows) {
    ProgramState s;
    EXPECT_FALSE(s.bijlageB.bBijlageB);
    EXPECT_TRUE(VulBijlageB(s));
    // A repeated call still returns true, and the count of 24 checked below shows the rows are not
    // appended a second time.
    EXPECT_TRUE(VulBijlageB(s));
    const colBijlageB& b = s.bijlageB.mcolBijlageB;
    ASSERT_EQ(b.Count(), 24);
    EXPECT_TRUE(s.bijlageB.bBijlageB);

    // Row 1: no Ms classes; rows 4 and 8: Pvc only; rows 15 to 24: Vm only.
    EXPECT_EQ(b.Item(1).nMsKlasse1, -1);
    EXPECT_EQ(b.Item(1).nMsKlasse5, -1);
    for (int64_t r : {4, 8}) {
        EXPECT_EQ(b.Item(r).nMsKlasse3, -1) << r;
        EXPECT_EQ(b.Item(r).nVmKlasse3, -1) << r;
        EXPECT_EQ(b.Item(r).nPvcKlasse1, 0) << r;
    }
    for (int64_t r = 1; r <= 24; ++r) {
        const clBijlageB& row = b.Item(r);
        EXPECT_EQ(row.cBuisVorm, r <= 14 ? " " : "/") << r;
        // Doubling both sides keeps the check in integers. Rows 1 to 14 are square; rows 15 to 24
        // have a height of 1.5 times the width, as in row 24: 1000 x 1500.
        EXPECT_EQ(row.nBuisHoogte * 2, r <= 14 ? 2 * row.nBuisBreedte : 3 * row.nBuisBreedte);
        if (r >= 15) {
            EXPECT_EQ(row.nMsKlasse1, -1) << r;
            EXPECT_EQ(row.nPvcKlasse5, -1) << r;
            EXPECT_EQ(row.nVmKlasse1, 0) << r;
        }
    }
    // Add takes the row's values in reverse order of the fields: spot checks of row 8.
    EXPECT_EQ(b.Item(8).nBuisBreedte, 630);
    EXPECT_EQ(b.Item(8).nPvcKlasse4, 65);
    EXPECT_EQ(b.Item(8).nPvcKlasse5, 90);
    EXPECT_EQ(b.Item(14).nVmKlasse5, 50);
}

TEST(BijlageBTest, FindsRowsByExactWidthAndHeight) {
    ProgramState s;
    VulBijlageB(s);
    struct Case {
        double breedte, hoogte;
        int32_t row;
    } cases[] = {
        {400, 400, 5}, {400, 600, 18},  {600, 400, 0}, {250, 250, 2},     {250, 375, 15},
        {350, 350, 0}, {400.5, 400, 0}, {0, 0, 0},     {400.0, 400.0, 5}, {1000, 1500, 24},
    };
    // A result of 0 means no row. Only an exact pair matches, so 350 x 350, 400.5 x 400 and the
    // swapped 600 x 400 all give 0, while 400.0 x 400.0 equals 400 x 400.
    for (const Case& c : cases) {
        EXPECT_EQ(ZoekBijlageB(s.bijlageB.mcolBijlageB, c.breedte, c.hoogte), c.row)
            << c.breedte << "x" << c.hoogte;
    }
}

TEST(BijlageBTest, NearestHeightSearch) {
    ProgramState s;
    VulBijlageB(s);
    struct Case {
        const char* vorm;
        double hoogte;
        int64_t row;
    } cases[] = {
        {"A", 750, 9},    // rows 9 and 10 both 50 away: the first wins
        {"A", 357.5, 4},  // 42.5 from both: 42.5 rounds to 42, so row 5 is not nearer
        {"A", 307.5, 4},  // 7.5 rounds to 8, so row 4 at 7.5 is nearer than row 3
        {"A", 0, 1},     {"A", 99999, 14}, {"C", 700, 19},
        {"B", 0, 15},    {"", 450, 16},    {"A", 1e99, 0},  // nothing nearer than 999999999
    };
    // By these cases, profile "A" searches rows 1 to 14, while "C", "B" and "" land in rows 15 to
    // 24. Distances are rounded before they are compared, a tie keeps the earlier row, and 0 comes
    // back when no row is nearer than 999999999.
    for (const Case& c : cases) {
        EXPECT_EQ(ZoekDichtstbijzijndeHoogte(s.bijlageB.mcolBijlageB, c.vorm, c.hoogte), c.row)
            << c.vorm << " " << c.hoogte;
    }
}

TEST(BijlageBTest, MaterialGroupsAndClassTest) {
    struct Groep {
        const char* materiaal;
        char groep;
    } groepen[] = {{"AG", 'B'}, {"AK", 'B'}, {"", 'B'},   {"A", 'B'},     {"G:", 'B'},
                   {"AX", 'P'}, {"ZZ", 'A'}, {"AL", 'A'}, {"     ", 'A'}, {"ax", 'A'}};
    // The match is exact: "ax" and the five spaces fall into group 'A', while the empty code and
    // the prefixes "A" and "G:" fall into group 'B'.
    for (const Groep& g : groepen) EXPECT_EQ(MateriaalGroep(g.materiaal), g.groep) << g.materiaal;

    const double k[5] = {0, 20, 30, 50, 70};
    struct Paar {
        double q1, q2;
        bool conform;
    } paren[] = {{0, 20, true},   {20, 30, true},  {30, 50, true},  {50, 70, true},
                 {70, 71, true},  {70, 70, false}, {20, 50, false}, {0, 0, false},
                 {10, 20, false}, {-1, -1, false}};
    // Conform means q1 and q2 are two neighbouring bounds, as in 20-30, or q1 is the last bound
    // with any higher q2, as in 70-71. The pairs 70-70, 20-50, 0-0 and 10-20 fit neither.
    for (const Paar& p : paren)
        EXPECT_EQ(KlasseConform(p.q1, p.q2, k), p.conform) << p.q1 << "-" << p.q2;
    const double geen[5] = {-1, -1, -1, -1, -1};
    // With every bound at -1, the pair -1,-1 matches neighbouring bounds and -1,0 falls in the
    // open last class, but 0-5 matches nothing.
    EXPECT_TRUE(KlasseConform(-1, -1, geen));
    EXPECT_TRUE(KlasseConform(-1, 0, geen));  // class 5 is open upwards
    EXPECT_FALSE(KlasseConform(0, 5, geen));
}

}  // namespace
}  // namespace zovjak
