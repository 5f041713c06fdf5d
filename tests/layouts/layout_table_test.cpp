/*
 * Tests LayoutTable, which holds the field layout of one version at a time. VulVeldIndeling loads
 * a version by its exact name. GeefVeldWaarde, which cuts a named field out of a record line by
 * record type, reads whichever version was loaded last. So does ControleScheidingsteken, which
 * returns the 1-based position of the first "|" the layout does not expect, or 0. The Line helper
 * builds test lines so that separator and field positions can be written 1-based.
 */
#include "layouts/layout_table.h"

#include <gtest/gtest.h>

#include <string>

namespace zovjak {
namespace {

// A line of the given length with "|" at the given positions and text placed at 1-based starts.
std::string Line(size_t length, std::initializer_list<size_t> separators,
                 std::initializer_list<std::pair<size_t, std::string>> fields = {}) {
    // Positions are 1-based, hence the minus one; each field then overwrites the blanks from its
    // start.
    std::string line(length, ' ');
    for (size_t p : separators) line[p - 1] = '|';
    for (const auto& [start, text] : fields) line.replace(start - 1, text.size(), text);
    return line;
}

// The same line gives a 30-character AAB under 2.1 and a 10-character one under 2.0. Under 2.0,
// field ZYE of *MEET is not found. Reloading 2.1 restores the wider cut.
TEST(GeefVeldWaardeTest, CutsByTheLoadedVersion) {
    LayoutTable layout;
    std::string rioo(635, 'x');
    rioo.replace(37, 30, std::string(30, 'B'));  // AAB of version 2.1: positions 38 to 67

    layout.VulVeldIndeling("ZOVJAK2.1");
    EXPECT_EQ(layout.GeefVeldWaarde("*RIOO", rioo, "AAB"), std::string(30, 'B'));
    layout.VulVeldIndeling("ZOVJAK2.0");
    EXPECT_EQ(layout.GeefVeldWaarde("*RIOO", rioo, "AAB"), std::string(10, 'B'));
    EXPECT_EQ(layout.GeefVeldWaarde("*MEET", rioo, "ZYE"), kNotFound);
    layout.VulVeldIndeling("ZOVJAK2.1");
    EXPECT_EQ(layout.GeefVeldWaarde("*RIOO", rioo, "AAB").size(), 30u);
}

// A field is cut to what the line holds: "*PUT|abc" yields "abc" for CAA, and "*PUT" alone yields
// an empty text. Field and record names match case-sensitively, and an unknown one yields
// kNotFound rather than an empty text.
TEST(GeefVeldWaardeTest, HandlesShortLinesAndUnknownNames) {
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.1");
    std::string alge = Line(322, {6}, {{259, "ABR"}, {7, "ZOVJAK2.1"}});
    struct Case {
        std::string type, line, field, expected;
    } cases[] = {
        {"*ALGE", alge, "ABR", "ABR" + std::string(61, ' ')},  // the table's last row
        {"*ALGE", alge, "ABA", "ZOVJAK2.1      "},
        {"*PUT", "*PUT|abc", "SCH5", "|"},
        {"*PUT", "*PUT|abc", "CAA", "abc"},  // the line ends inside the field
        {"*PUT", "*PUT", "CAA", ""},         // the line ends before the field
        {"*PUT", "*PUT|abc", "caa", std::string(kNotFound)},
        {"*XYZ", "*PUT|abc", "CAA", std::string(kNotFound)},
        {"*MEET", Line(270, {}, {{7, "12345678"}}), "ZYA", "12345678"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.GeefVeldWaarde(c.type, c.line, c.field), c.expected)
            << c.type << " " << c.field;
    }
}

// Loading the same version twice keeps 232 rows, not twice as many. A name other than exactly
// ZOVJAK2.0 or ZOVJAK2.1 leaves the loaded layout and its flags untouched. Item is 1-based, so
// Item(232) is the last 2.0 row.
TEST(VulVeldIndelingTest, HoldsOneVersionAtATime) {
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.0");
    layout.VulVeldIndeling("ZOVJAK2.0");
    EXPECT_EQ(layout.gcolRowFields().Count(), 232);
    layout.VulVeldIndeling("ZOVJAK2.1");
    EXPECT_EQ(layout.gcolRowFields().Count(), 278);
    EXPECT_TRUE(layout.bVeldIndeling21());
    EXPECT_FALSE(layout.bVeldIndeling20());
    for (const char* other : {"zovjak2.1", "ZOVJAK2.1 ", "ZOVJAK2.2", "?", ""}) {
        layout.VulVeldIndeling(other);
        EXPECT_EQ(layout.gcolRowFields().Count(), 278) << other;
        EXPECT_TRUE(layout.bVeldIndeling21()) << other;
    }
    layout.VulVeldIndeling("ZOVJAK2.0");
    EXPECT_EQ(layout.gcolRowFields().Count(), 232);
    EXPECT_EQ(layout.gcolRowFields().Item(232).clField, "ADF");
}

// Only the first stray pipe is reported, so strays at 10 and 500 yield 10. A pipe far past the
// layout still counts, so one at 40000 yields 40000. The line "*PUT|x" yields 0 as *PUT but 5 as
// the unknown type *XYZ.
TEST(ControleScheidingstekenTest, FindsTheFirstPipeOutOfPlace) {
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.1");
    const std::initializer_list<size_t> rioo = {
        6,   37,  68,  88,  119, 139, 170, 190, 197, 200, 231, 233, 236, 267, 298, 300,
        331, 333, 344, 350, 352, 354, 356, 372, 388, 396, 399, 404, 409, 412, 414, 417,
        423, 430, 437, 439, 441, 472, 474, 484, 486, 489, 492, 494, 499, 501, 622, 629};
    std::string good = Line(635, rioo);
    std::string stray10 = good;
    stray10[9] = '|';
    std::string stray10and500 = stray10;
    stray10and500[499] = '|';
    std::string mput = Line(270, {6, 15, 17, 48, 51, 54, 61, 68, 74, 85, 97, 99, 101, 112, 116,
                                  147, 178, 209, 240});
    std::string far(40000, ' ');
    far[39999] = '|';
    struct Case {
        std::string line, type;
        int64_t expected;
    } cases[] = {
        {good, "*RIOO", 0},          {stray10, "*RIOO", 10}, {stray10and500, "*RIOO", 10},
        {"no pipes", "*RIOO", 0},    {"", "*RIOO", 0},       {mput, "*MEET", 0},
        {"*PUT|x", "*PUT", 0},       {"*PUT|x", "*XYZ", 5},  {far, "*RIOO", 40000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.ControleScheidingsteken(c.line, c.type), c.expected) << c.type;
    }
    layout.VulVeldIndeling("ZOVJAK2.0");
    // The *MEET separators that pass under 2.1 do not all pass under 2.0, where the first one, at
    // 6, is reported.
    EXPECT_EQ(layout.ControleScheidingsteken(mput, "*MEET"), 6);
}

}  // namespace
}  // namespace zovjak
