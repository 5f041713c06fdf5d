/*
 * Tests Check4Format on year, date, time, coordinate and number masks, and ControleGeheelDeel on
 * the whole part of a number. ExpectMask runs each value in a fresh EngineState with the run's
 * year set. It expects no LOG line when the value holds, and exactly one "Fout;B;7;" line carrying
 * the trimmed value when it fails. An unknown or malformed mask adds a PROGRAMMA line and counts
 * an extra error.
 */
#include "engine/format_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "engine_fixture.h"

namespace zovjak {
namespace {

using testing::EngineState;

// One value and whether the mask should accept it.
struct Case {
    const char* value;
    bool holds;
};

// Runs the mask over the cases in a run whose clock year is 2026: a value that holds writes
// nothing; one that fails writes the rule's line with the trimmed value.
void ExpectMask(const char* mask, std::initializer_list<Case> cases, int year = 2026) {
    for (const Case& c : cases) {
        EngineState e;
        // The upper year bound comes from nHuidigJaar rather than the real clock, so the cases
        // give the same result in every year.
        e.s.run.nHuidigJaar = year;
        EXPECT_EQ(Check4Format(e.s.run, c.value, mask, "F", "<VALUE>", "B"), c.holds)
            << mask << " [" << c.value << "]";
        auto lines = e.Lines();
        if (c.holds) {
            EXPECT_TRUE(lines.empty()) << mask << " [" << c.value << "]";
        } else {
            // The failure line carries the value trimmed, so " 1990 " would show as "1990".
            EXPECT_EQ(lines, std::vector<std::string>{"Fout;B;7;" + std::string(Trim(c.value))})
                << mask << " [" << c.value << "]";
        }
    }
}

TEST(Check4FormatTest, Years) {
    // "YYYY" reads the first four digits and ignores what follows ("1990xyz" holds). They must lie
    // from 1980 up to the run's year. A blank value holds before any digit is read.
    ExpectMask("YYYY", {{"1980", true},
                        {"2020", true},
                        {"1979", false},
                        {"2021", true},  // up to the year of the run's clock
                        {"2026", true},
                        {"2027", false},
                        {"19", false},
                        {"1990-1995", true},
                        {"1990xyz", true},
                        {" 1990 ", true},
                        {"", true},
                        {"    ", true}});
    // A trailing blank in the mask changes nothing, as the mask is trimmed before lookup.
    ExpectMask("YYYY ", {{"2021", true}, {"1979", false}});
    // Raising the run's year to 2030 moves the upper bound with it.
    ExpectMask("YYYY", {{"2030", true}, {"2031", false}}, 2030);
    // Here the lower bound is 1800. The value is one year, or two four-digit years joined by "-",
    // each in range. Their order is not checked, and text after the second year is ignored.
    ExpectMask("YYYY-YYYY", {{"1800", true},
                             {"2020", true},
                             {"2026", true},
                             {"2027", false},
                             {"1799", false},
                             {"1850-1900", true},
                             {"1995-1990", true},
                             {"1990-2026", true},
                             {"1990-2027", false},
                             {"1990-95", false},
                             {"1990/1995", false},
                             {"199", false},
                             {"1990-1995xyz", true}});
}

TEST(Check4FormatTest, DatesAndTimes) {
    // The layout must match exactly, with two-digit month and day, and the day must exist. The
    // leap-year cases show 2000 as leap and 1900 as not.
    ExpectMask("YYYY-MM-DD", {{"2010-05-17", true},
                              {"2012-02-29", true},
                              {"2000-02-29", true},
                              {"1900-02-29", false},
                              {"2010-02-30", false},
                              {"2010-04-31", false},
                              {"2010-13-01", false},
                              {"2010-00-10", false},
                              {"17-05-2010", false},
                              {"2010-5-17", false},
                              {"2010/05/17", false},
                              {"2010-05-1", false},
                              {"2010-05-17 10:00", false}});
    // Exactly five characters with hours 0 to 23 and minutes 0 to 59; "24:00" and seconds both
    // fail.
    ExpectMask("HH:MM", {{"07:05", true},
                         {"23:59", true},
                         {"00:00", true},
                         {"7:05", false},
                         {"12:30:00", false},
                         {"24:00", false},
                         {"12:60", false},
                         {"ab", false}});
    // This mask is looser: 24 and 60 are accepted as upper bounds. "12:30" fails while "12:30:"
    // and five parts hold, and a three-digit last part fails.
    ExpectMask("HH:MM:SS:SS", {{"12:30:15:20", true},
                               {"24:60:60:60", true},
                               {"25:00:00:00", false},
                               {"12:61:00:00", false},
                               {"12:30", false},
                               {"12:30:", true},
                               {"12:30:99", true},
                               {"-1:00:00:00", false},
                               {"12:30:15:200", false},
                               {"1:2:3:4:5", true}});
}

TEST(Check4FormatTest, Coordinates) {
    // Two numbers are split at "/" and may be padded with blanks, each with at most two decimals.
    // A comma is read as a point. A first value of 0.50 or less fails, while 0.51 holds.
    ExpectMask("######.##/######.##", {{"155000.00/463000.00", true},
                                       {" 155000.00 / 463000.00 ", true},
                                       {"155000.001/463000.00", false},
                                       {"155000.00/463000.001", false},
                                       {"0/463000", false},
                                       {"0.50/1", false},
                                       {"0.51/1", true},
                                       {"155000.00", false},
                                       {"155000,00/463000,00", true},
                                       {"1/2/3", true}});
}

TEST(Check4FormatTest, Numbers) {
    // The count of "#" bounds the digits. A sign, a trailing point, or a lone sign or point holds,
    // but decimals fail when the mask has none.
    ExpectMask("####", {{"1234", true},
                        {"-123", true},
                        {"+12", true},
                        {"12.", true},
                        {"12345", false},
                        {"12.0", false},
                        {"1,2", false},
                        {"-", true},
                        {".", true}});
    ExpectMask("##", {{"99", true}, {"100", false}});
    ExpectMask("######", {{"123456", true}, {"1234567", false}});
    // Up to three whole digits and two decimals. "-99.99" fails because its whole part, rounded
    // down, is -100, which needs four places once the minus is counted.
    ExpectMask("###.##", {{"123.45", true},
                          {"123", true},
                          {"-12.50", true},
                          {"-99", true},
                          {"1234.5", false},
                          {"12.345", false},
                          {"1234567", false},
                          {"-99.99", false},
                          {"abc", false}});
    ExpectMask("##.##", {{"99.99", true}, {"100.0", false}});
    ExpectMask("######.###", {{"123456.789", true}, {"1234567.1", false}, {"1.2345", false}});
}

TEST(Check4FormatTest, UnknownMaskWritesAProgramErrorAndTheRuleLine) {
    EngineState e;
    // The unknown mask is shown trimmed in the PROGRAMMA line, then the rule's line follows. Both
    // count, giving two errors.
    EXPECT_FALSE(Check4Format(e.s.run, " 12 ", " ### # ", "F", "<VALUE>", "B"));
    EXPECT_EQ(e.Lines(), (std::vector<std::string>{
                             "Kritieke fout;PROGRAMMA;7;Er is een onbekend FORMAT '### #' "
                             "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !",
                             "Fout;B;7;12"}));
    EXPECT_EQ(e.s.run.gnAantalFouten, 2);

    // An empty value passes any mask before the mask is looked at.
    EXPECT_TRUE(Check4Format(e.s.run, "   ", "onbekend", "F", "<VALUE>", "B"));
    EXPECT_TRUE(e.Lines().empty());
}

// The whole part is the value rounded down, so a negative number grows by one, as the trailing
// comments show. A minus sign takes one of the places before the point.
TEST(ControleGeheelDeelTest, WholePartFitsTheDigitsBeforeThePoint) {
    EngineState e;
    EXPECT_TRUE(ControleGeheelDeel(e.s.run, "999.99", "###.##"));
    EXPECT_FALSE(ControleGeheelDeel(e.s.run, "1000", "###.##"));
    EXPECT_TRUE(ControleGeheelDeel(e.s.run, "-10.5", "###.##"));   // -11
    EXPECT_FALSE(ControleGeheelDeel(e.s.run, "-99.5", "###.##"));  // -100
    EXPECT_TRUE(ControleGeheelDeel(e.s.run, "-0", "#.##"));
    EXPECT_TRUE(e.Lines().empty());

    // A mask with no point, or with no "#" before the point, is a "verkeerd FORMAT" program error
    // and returns false.
    EXPECT_FALSE(ControleGeheelDeel(e.s.run, "1", "###"));
    EXPECT_FALSE(ControleGeheelDeel(e.s.run, "1", ".##"));
    EXPECT_EQ(e.Lines(),
              (std::vector<std::string>{"Kritieke fout;PROGRAMMA;7;Er is een verkeerd FORMAT '###' "
                                        "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !",
                                        "Kritieke fout;PROGRAMMA;7;Er is een verkeerd FORMAT '.##' "
                                        "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"}));
    // Only the two malformed masks counted; the fitting and non-fitting values before them wrote
    // nothing.
    EXPECT_EQ(e.s.run.gnAantalFouten, 2);
}

}  // namespace
}  // namespace zovjak
