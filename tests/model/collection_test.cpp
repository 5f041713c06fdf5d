#include "model/collection.h"

#include <gtest/gtest.h>

#include <vector>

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

// A record of 1 KB: some two thousand to a chunk, so a few thousand records span chunks.
struct Groot {
    int64_t n = 0;
    char rest[1016] = {};
};

TEST(CollectionTest, RecordsStayPutAcrossChunksAndLeaveFromEitherEnd) {
    Collection<Groot> c;
    std::vector<Groot*> stored;
    for (int64_t i = 1; i <= 5000; ++i) stored.push_back(&c.Add(Groot{i}));
    for (int64_t i = 1; i <= 5000; ++i) {
        ASSERT_EQ(&c.Item(i), stored[static_cast<size_t>(i - 1)]);  // never moved
        ASSERT_EQ(c.Item(i).n, i);
    }
    int64_t expected = 1;
    for (const Groot& g : c) ASSERT_EQ(g.n, expected++);
    EXPECT_EQ(c.end() - c.begin(), 5000);

    // From the front past a chunk boundary: the others keep their place.
    for (int i = 0; i < 2500; ++i) c.Remove(1);
    EXPECT_EQ(c.Count(), 2500);
    EXPECT_EQ(&c.Item(1), stored[2500]);
    EXPECT_EQ(c.Item(1).n, 2501);
    // From the middle and the end: later records move up.
    c.Remove(2);
    c.Remove(c.Count());
    EXPECT_EQ(c.Count(), 2498);
    EXPECT_EQ(c.Item(2).n, 2503);
    EXPECT_EQ(c.Item(c.Count()).n, 4999);
    c.Add(Groot{7});
    EXPECT_EQ(c.Item(c.Count()).n, 7);

    Collection<Groot> copy = c;
    Collection<Groot> moved = std::move(c);
    EXPECT_EQ(c.Count(), 0);
    ASSERT_EQ(copy.Count(), moved.Count());
    for (int64_t i = 1; i <= copy.Count(); ++i) ASSERT_EQ(copy.Item(i).n, moved.Item(i).n);
    std::vector<int64_t> numbers;
    for (auto it = moved.begin(); it != moved.end(); ++it) numbers.push_back(it->n);
    EXPECT_EQ(numbers.front(), 2501);
    EXPECT_EQ(numbers.back(), 7);

    while (moved.Count() >= 1) moved.Remove(1);
    moved.Add(Groot{1});
    EXPECT_EQ(moved.Item(1).n, 1);
    moved.Clear();
    EXPECT_EQ(moved.Count(), 0);
}

}  // namespace
}  // namespace zovjak
