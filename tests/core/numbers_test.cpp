/*
 * Tests three number helpers, Val, IsGetal and RoundHalfEven, against tables of inputs and
 * expected results. Each failing case prints its input, quoted, beside the mismatch.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zovjak {
namespace {

// Val reads as far as the leading number reaches. Blanks inside are skipped, so " 1 2 " gives 12.
// A second sign or point ends the number, as in "1.2.3" giving 1.2. An exponent mark ("E" or "d")
// with no digits after it leaves the mantissa. "&H" and "&o" prefixes give 31 and 15 here.
TEST(ValTest, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},       {"-", 0},           {".", 0},     {"abc", 0},  {"x12", 0},
        {"12abc", 12}, {"1,5", 1},         {"12-", 12},  {".5", 0.5}, {"5.", 5},
        {" 1 2 ", 12}, {"\t-3.25", -3.25}, {"+7", 7},    {"--5", 0},  {"1.2.3", 1.2},
        {"1E3", 1000}, {"2d-2", 0.02},     {"1E", 1},    {"1E+", 1},  {"&H1F", 31},
        {"&o17", 15},  {"&X1", 0},         {"1\n5", 15}, {"007", 7},  {"- 4", -4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    }
    // An exponent past the double range yields infinity rather than an error, and a tiny one
    // yields zero.
    EXPECT_TRUE(std::isinf(Val("1E999")));
    EXPECT_EQ(Val("1E-999"), 0.0);
}

// The text is trimmed and allows at most one "+", one "-" and one point, so "+-1" passes. Inner
// blanks, commas and exponents fail, while a lone point passes.
TEST(IsGetalTest, AllowsOneOfEachSignAndPoint) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"12", true},   {" 12 ", true}, {"-1.5", true}, {"+-1", true},  {"1.2.3", false},
        {"--1", false}, {"++1", false}, {"", false},    {"   ", false}, {"1e5", false},
        {"1 2", false}, {".", true},    {"1,5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsGetal(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Only exact halves go to the even neighbour. 1e300 checks a value far beyond any integer type.
TEST(RoundHalfEvenTest, RoundsHalvesToEven) {
    struct Case {
        double value, expected;
    } cases[] = {{2.5, 2},    {3.5, 4}, {-0.5, 0},  {-1.5, -2},
                 {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {1e300, 1e300}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace zovjak
