/*
 * Tests AfstandTekst, which formats a distance with up to 15 significant digits and no trailing
 * zeros. Very small and very large values switch to exponent form, and the second argument
 * replaces the decimal point.
 */
#include "relations/distance_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zovjak {
namespace {

TEST(AfstandTekstTest, FifteenDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {10, "10"},
        {25, "25"},
        {999999, "999999"},
        {-999999, "-999999"},
        {40.5, "40.5"},
        {12.50, "12.5"},
        {-12.25, "-12.25"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456.789, "123456.789"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {-0.00001, "-1E-05"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounds to 15 digits first
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    // Per these cases, 0.0001 stays plain but 0.00001 becomes 1E-05. Values from 1E+15 upward use
    // exponent form, negative zero prints as 0 and infinity as INF.
    for (const Case& c : cases) EXPECT_EQ(AfstandTekst(c.value, "."), c.expected) << c.value;
}

TEST(AfstandTekstTest, UsesTheGivenDecimalSeparator) {
    // Only the decimal point changes; the separator also applies inside exponent form, as in
    // 1,5E-05.
    EXPECT_EQ(AfstandTekst(40.5, ","), "40,5");
    EXPECT_EQ(AfstandTekst(12.5, ","), "12,5");
    EXPECT_EQ(AfstandTekst(0.25, ","), "0,25");
    EXPECT_EQ(AfstandTekst(1.5e-5, ","), "1,5E-05");
    EXPECT_EQ(AfstandTekst(30, ","), "30");
}

}  // namespace
}  // namespace zovjak
