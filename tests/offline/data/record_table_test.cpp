/*
 * Tests RecordTable, a sized set of numbered records. Numbers never given a record read as a
 * settable absent record, except entry 0, which reads as a default record. edit starts from
 * whatever the number currently reads as, copies change independently, and grow only enlarges.
 */
#include <gtest/gtest.h>

#include "offline/data/record_table.h"
#include "offline/records/records.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

ItemRecord named(std::string_view name) {
    ItemRecord item;
    item.Nom.assign(name);
    return item;
}

TEST(RecordTable, NumbersHoldingNothingReadAsTheAbsentRecordButEntryZero) {
    RecordTable<ItemRecord> items(4);
    items.edit(2) = named("Epee");
    // Set after record 2 was edited, yet it still applies to 1 and 3. Record 2 and entry 0 are
    // unaffected.
    items.setAbsent(named("Item inexistant"));
    EXPECT_EQ(items[0], ItemRecord{});
    EXPECT_EQ(items[1], named("Item inexistant"));
    EXPECT_EQ(items[2], named("Epee"));
    EXPECT_TRUE(items.holds(2));
    EXPECT_FALSE(items.holds(3));
    // A change starts from what the number read as.
    items.edit(3).Pic = 7;
    auto expected = named("Item inexistant");
    expected.Pic = 7;
    EXPECT_EQ(items[3], expected);
}

TEST(RecordTable, ACopyIsItsOwnAndGrowingAddsAbsentNumbers) {
    RecordTable<ItemRecord> items(2);
    items.edit(1) = named("Arc");
    auto copy = items;
    copy.edit(1).Pic = 3;
    EXPECT_EQ(items[1], named("Arc"));
    EXPECT_NE(copy, items);
    copy.edit(1).Pic = 0;
    EXPECT_EQ(copy, items);
    // No absent record was set for this table, so the added numbers 2..4 read as default records.
    items.grow(5);
    EXPECT_EQ(items.size(), 5u);
    EXPECT_EQ(items[4], ItemRecord{});
    items.grow(3);  // never shrinks
    EXPECT_EQ(items.size(), 5u);
}

}  // namespace
}  // namespace vorkan::offline
