#include "model/collection.h"

#include <gtest/gtest.h>

#include "model/cl_validate.h"

namespace zovjak {
namespace {

TEST(CollectionTest, KeepsInsertionOrderAndSharesStoredRecords) {
    colValidate table;
    table.Add(clValidate{.clNumber = 1, .clRecordType = "*ALGE"});
    table.Add(clValidate{.clNumber = 1, .clRecordType = "*ALGE"});
    table.Add(clValidate{.clNumber = 3, .clRecordType = "*PUT", .clOperator = " "});
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Item(3).clRecordType, "*PUT");
    EXPECT_NE(table.Item(3).clOperator, "");  // " " and "" stay different values

    table.Item(2).clNumber = 2;  // written through the handed-out record
    EXPECT_EQ(table.Item(2).clNumber, 2);

    table.Remove(1);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Item(1).clNumber, 2);
    while (table.Count() >= 1) table.Remove(1);
    EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace zovjak
