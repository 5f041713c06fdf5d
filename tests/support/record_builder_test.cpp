/*
 * Checks BuildLine and WithField against fixed offsets: length, tag, separators, placement,
 * padding on replacement and both throwing paths.
 */
#include "support/record_builder.h"

#include <gtest/gtest.h>

namespace zovjak::test {
namespace {

// The builder is checked against positions taken from the layout text, not from the table.
TEST(RecordBuilderTest, PlacesTagSeparatorsAndFields) {
    std::string put = BuildLine("ZOVJAK2.1", "*PUT", {{"CAA", "P1"}, {"CCU", "123.45"}});
    // 498 is the farthest field end of a 2.1 *PUT record.
    ASSERT_EQ(put.size(), 498u);
    EXPECT_EQ(put.substr(0, 5), "*PUT|");
    EXPECT_EQ(put.substr(5, 3), "P1 ");
    EXPECT_EQ(put.substr(492, 6), "123.45");
    std::string waar = BuildLine("ZOVJAK2.0", "*WAAR", {{"ZZF", "BAB"}});
    ASSERT_EQ(waar.size(), 399u);
    EXPECT_EQ(waar.substr(51, 3), "BAB");
    EXPECT_EQ(waar[368], '|');
    // *MRIO uses the *MEET layout but keeps its own tag.
    std::string mrio = BuildLine("ZOVJAK2.1", "*MRIO", {{"ZYE", "R1"}});
    EXPECT_EQ(mrio.substr(0, 6), "*MRIO|");
    EXPECT_EQ(mrio.substr(17, 2), "R1");
    // The shorter value is padded to the field's width of 3.
    EXPECT_EQ(WithField("ZOVJAK2.0", "*WAAR", waar, "ZZF", "X").substr(51, 3), "X  ");
    // With no fields given, only a missing *MEET layout in 2.0 can throw here.
    EXPECT_THROW(BuildLine("ZOVJAK2.0", "*MPUT", {}), std::invalid_argument);
    EXPECT_THROW(BuildLine("ZOVJAK2.1", "*PUT", {{"CAL", "ABC"}}), std::invalid_argument);
}

}  // namespace
}  // namespace zovjak::test
