/*
 * Tests each value check against tables of inputs, asserting both the returned verdict and its
 * effect on the run state. Every check runs through ExpectCheck with the same error type, message
 * and source. A failing check must leave exactly one line that ends in the value text and raise
 * gnAantalFouten to one. A passing check must leave no line and no count. ControleDecimalen takes
 * no run state and is asserted on its result alone, while the tables pin rounding, operator
 * trimming, blanks and text ordering.
 */
#include "engine/value_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_fixture.h"

namespace zovjak {
namespace {

using testing::EngineState;

// Runs one check with error type "F", the message "<VALUE>" and the source "B": a check that
// holds writes nothing; one that fails writes exactly "Fout;B;7;" and its value text.
void ExpectCheck(const std::function<bool(RunState&)>& check, bool holds,
                 const std::string& valueText, const std::string& label) {
    // A fresh state per call keeps lines and counts from earlier cases out of the comparison.
    EngineState e;
    EXPECT_EQ(check(e.s.run), holds) << label;
    auto lines = e.Lines();
    if (holds) {
        EXPECT_TRUE(lines.empty()) << label;
        EXPECT_EQ(e.s.run.gnAantalFouten, 0) << label;
    } else {
        EXPECT_EQ(lines, std::vector<std::string>{"Fout;B;7;" + valueText}) << label;
        EXPECT_EQ(e.s.run.gnAantalFouten, 1) << label;
    }
}

// Shared by Check1Value and Check3Null; Check3Null is never given the check field, so its rows
// leave it empty.
struct CompareCase {
    const char* value;
    const char* op;
    const char* check;
    bool holds;
};

// Traced through the rows: 0.5 rounds to 0 and is not above 0, 2.5 rounds to 2 and equals 2, and
// -0.5 rounds to 0 and is above -1, while -0.6 rounds to -1 and is not. Likewise 5 <> 5.2 fails
// because 5.2 rounds to 5, and 10 < 9 fails because both sides are compared as numbers.
TEST(Check1ValueTest, ComparesRoundedNumbersOrTexts) {
    const CompareCase cases[] = {
        // Numbers are rounded half to even before they are compared.
        {"1", ">", "0", true},
        {"0", ">", "0", false},
        {"0.4", ">", "0", false},
        {"0.5", ">", "0", false},
        {"0.6", ">", "0", true},
        {"1.5", "=", "2", true},
        {"2.5", "=", "2", true},
        {"-0.5", ">", "-1", true},
        {"-0.6", ">", "-1", false},
        {"40000", ">", "-1", true},
        {"99999999999999999999", ">", "0", true},
        {"3", "<", "5", true},
        {"10", "<", "9", false},  // as numbers, not as texts
        {"5", "<>", "5.2", false},
        {"5", "<>", "6", true},
        {"1", "> ", "0", true},  // the operator is trimmed
        {"1", " =", " 1 ", true},
        // No number on either side: texts in character-code order.
        {"abc", ">", "0", true},
        {"", ">", "0", false},
        {"A", "<", "B", true},
        {"B", "<", "A", false},
        {"AB", ">", "A", true},
        {"a", "=", "A", false},
        {"\xE9", ">", "z", true},  // character codes above 127 sort after ASCII
        {"Z", "=", "Z", true},
        {"Z", "<>", "Z", false},
        {"1", "=>", "1", false},  // an unknown operator fails
        {"A", "", "A", false},
    };
    for (const CompareCase& c : cases) {
        ExpectCheck(
            [&](RunState& r) {
                // Because the message is just <VALUE>, a failing check writes the value exactly as
                // given, which is why c.value doubles as the expected value text.
                return Check1Value(r, c.value, c.op, c.check, "F", "<VALUE>", "B");
            },
            c.holds, c.value, std::string(c.value) + c.op + c.check);
    }
}

// The value is compared unrounded against rounded bounds: with lower 0.4, rounded to 0, the value
// 0.5 lies inside, but with lower 0.6, rounded to 1, it does not, and 12.4 exceeds the upper bound
// 12. A numeric value against letter bounds reads them as 0, so 0 lies in A..F and 5 does not. An
// empty upper bound fails both values tried with it.
TEST(Check2RangeTest, InclusiveBoundsNumericOrTextual) {
    struct Case {
        const char* value;
        const char* lower;
        const char* upper;
        bool holds;
    } cases[] = {
        {"C", "A", "F", true},
        {"G", "A", "F", false},
        {"AB", "A", "F", true},
        {"", "A", "F", false},
        {"A", "A", "F", true},
        {"F", "A", "F", true},
        {"0", "A", "F", true},  // a number; letter bounds read as 0
        {"5", "A", "F", false},
        {"100", "0", "100", true},
        {"0", "0", "100", true},
        {"100.4", "0", "100", false},
        {"-1", "0", "100", false},
        {"abc", "0", "100", false},
        {"", "0", "100", false},
        {"12", "1", "12", true},
        // The value unrounded, the bounds rounded.
        {"0.5", "0.4", "12", true},
        {"0.5", "0.6", "12", false},
        {"12.4", "1", "12", false},
        {"12", "1", "12.4", true},
        {"100", "100", "", false},
        {"A", "100", "", false},
    };
    for (const Case& c : cases) {
        ExpectCheck(
            [&](RunState& r) {
                return Check2Range(r, c.value, c.lower, c.upper, "F", "<VALUE>", "B");
            },
            c.holds, c.value, std::string(c.value) + " in " + c.lower + ".." + c.upper);
    }
}

// Unlike Check1Value, the operator is used untrimmed: "= " and " <>" fail like an empty operator,
// whatever the value.
TEST(Check3NullTest, BlankOrFilledByUntrimmedOperator) {
    const CompareCase cases[] = {
        {"", "=", "", true},   {"A", "=", "", false}, {"", "<>", "", false},
        {"A", "<>", "", true}, {"", "= ", "", false}, {"A", " <>", "", false},
        {"", "", "", false},
    };
    for (const CompareCase& c : cases) {
        ExpectCheck([&](RunState& r) { return Check3Null(r, c.value, c.op, "F", "<VALUE>", "B"); },
                    c.holds, c.value, std::string("[") + c.value + "]" + c.op);
    }
}

// Follows IsGetal's notion of a number: as the rows show, "." and "12-" pass, while a comma, an
// inner space, a double sign, an exponent or an empty text fail.
TEST(Check6NumeriekTest, NumbersByIsGetal) {
    struct Case {
        const char* value;
        bool holds;
    } cases[] = {{"12.5", true},  {"-3", true},   {"+7", true}, {".", true},    {"1,5", false},
                 {"12 3", false}, {"--1", false}, {"", false},  {"1e5", false}, {"12-", true}};
    for (const auto& c : cases) {
        ExpectCheck([&](RunState& r) { return Check6Numeriek(r, c.value, "F", "<VALUE>", "B"); },
                    c.holds, c.value, c.value);
    }
}

// Blank means spaces or empty. A blank first value with a filled second one holds, and two blanks
// fail with an empty value text. Otherwise a failure writes both values joined by a dash, a blank
// second one appearing as nothing, as in "10-". A single first value must lie above the lower
// bound and within the upper one, so against 10..25 the value 10 fails, 25 holds and 26 fails.
TEST(Check7BandbreedteTest, PairFitsTheBand) {
    struct Case {
        const char* first;
        const char* second;
        const char* lower;
        const char* upper;
        bool holds;
        const char* valueText;
    } cases[] = {
        {"10", "25", "10", "25", true, ""},
        {"10", "20", "10", "25", false, "10-20"},
        {"  ", "20", "10", "25", true, ""},
        {"12", "  ", "10", "25", true, ""},
        {"10", "  ", "10", "25", false, "10-"},  // 10 is not above 10
        {"25", "  ", "10", "25", true, ""},
        {"26", "  ", "10", "25", false, "26-"},
        {"abc", "  ", "10", "25", false, "abc-"},
        {"12", "ab", "10", "25", true, ""},  // a second value that is no number is ignored
        {"ab", "cd", "10", "25", false, "ab-cd"},
        {"   ", "   ", "10", "25", false, ""},
        {"", "", "0", "0", false, ""},
        {"0", "0", "0", "0", true, ""},
        {"0", "1", "0", "0", false, "0-1"},
        {" 40 ", "55", "40", "999999", true, ""},
        {"40", "40", "40", "999999", true, ""},
        {"40", "39", "40", "999999", false, "40-39"},
        {"41", "55", "40", "999999", false, "41-55"},
        {"45", "", "40", "999999", true, ""},
        {"", "45", "40", "999999", true, ""},
    };
    for (const Case& c : cases) {
        ExpectCheck(
            [&](RunState& r) {
                return Check7Bandbreedte(r, c.first, c.second, c.lower, c.upper, "F", "<VALUE>",
                                         "B");
            },
            c.holds, c.valueText,
            std::string("[") + c.first + "][" + c.second + "] " + c.lower + "-" + c.upper);
    }
}

// With "=", 3 alone, 3 and 9, and 12 and 1 hold, while 13, 0, two blanks and a second value of 13
// fail. With "<>", two blanks or two empty texts hold, and a blank first before a filled second
// fails. The operator is used untrimmed, so "= " and an empty operator fail.
TEST(Check9KlokwaardeTest, ClockPositions) {
    struct Case {
        const char* first;
        const char* second;
        const char* op;
        bool holds;
    } cases[] = {
        {"3", "  ", "=", true},    {"3", "9", "=", true},     {"13", "  ", "=", false},
        {"  ", "  ", "=", false},  {"0", "  ", "=", false},   {"3", "13", "=", false},
        {"12", "1", "=", true},    {"  ", "  ", "<>", true},  {"  ", "3", "<>", false},
        {"12", "1", "<>", true},   {"1.5", "  ", "<>", true}, {" 3", "  ", "<>", true},
        {" 0", "  ", "<>", false}, {"ab", "  ", "<>", false}, {"3", "  ", "= ", false},
        {"3", "  ", "", false},    {"", "", "<>", true},      {"12.5", "", "<>", false},
    };
    for (const Case& c : cases) {
        // The value text keeps both positions as they are, blanks included.
        ExpectCheck(
            [&](RunState& r) {
                return Check9Klokwaarde(r, c.first, c.second, c.op, "F", "<VALUE>", "B");
            },
            c.holds, std::string(c.first) + "-" + c.second,
            std::string("[") + c.first + "][" + c.second + "]" + c.op);
    }
}

// Blank covers the empty text and runs of spaces, but a tab counts as filled. A failure writes an
// empty value text, so the line ends right after "7;".
TEST(Check10NietGecodeerdTest, AllFourBlank) {
    ExpectCheck(
        [](RunState& r) {
            return Check10NietGecodeerd(r, "  ", "", "  ", " ", "F", "<VALUE>", "B");
        },
        true, "", "blank");
    const char* filled[4][4] = {
        {"1", "", "", ""}, {"", "x", "", ""}, {"", "", " 3", ""}, {"", "", "", "\t"}};
    for (auto& f : filled) {
        ExpectCheck(
            [&](RunState& r) {
                return Check10NietGecodeerd(r, f[0], f[1], f[2], f[3], "F", "<VALUE>", "B");
            },
            false, "", std::string(f[0]) + "|" + f[1] + "|" + f[2] + "|" + f[3]);
    }
}

// Only the digits after the point count: 12.50 has two, 12 and 12. have none, and an empty text
// passes with zero. A second point or a letter after the point fails, a letter before it does not,
// and a comma is not taken as a point.
TEST(ControleDecimalenTest, CountsDecimalsFromTheRight) {
    struct Case {
        const char* value;
        int max;
        bool holds;
    } cases[] = {
        {"12.34", 2, true},  {"12.345", 2, false}, {"12", 0, true},   {"12.", 0, true},
        {"1.2.3", 5, false}, {"12.3a", 2, false},  {"1a.5", 2, true}, {"", 0, true},
        {"-12.50", 2, true}, {".123", 3, true},    {"1,5", 0, true},  {"0.5", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControleDecimalen(c.value, c.max), c.holds) << c.value << " " << c.max;
    }
}

}  // namespace
}  // namespace zovjak
