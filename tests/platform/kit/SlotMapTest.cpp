/*
 * Checks that handles into a SlotMap stay tied to the value they were given for, through removals
 * and the reuse of slots.
 */
#include <gtest/gtest.h>

#include "platform/kit/SlotMap.h"

namespace platform::kit {
namespace {

// Declared only, as it serves just as a type argument.
struct ThingTag;
using Things = SlotMap<int, ThingTag>;

TEST(SlotMap, StaleHandleFindsNothingEvenWhenItsSlotIsReused) {
  Things things;
  const auto first = things.insert(10);
  ASSERT_TRUE(things.remove(first));
  const auto second = things.insert(20);
  // Both handles share the index, so the rest of the handle must tell them apart.
  EXPECT_EQ(second.index, first.index);
  EXPECT_EQ(things.find(first), nullptr);
  EXPECT_FALSE(things.remove(first));
  ASSERT_NE(things.find(second), nullptr);
  EXPECT_EQ(*things.find(second), 20);
}

TEST(SlotMap, RemovalKeepsEveryOtherHandleValid) {
  Things things;
  std::vector<Things::Id> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(things.insert(i));
  things.remove(ids[1]);
  things.remove(ids[3]);
  for (int i : {0, 2, 4}) {
    ASSERT_NE(things.find(ids[i]), nullptr);
    EXPECT_EQ(*things.find(ids[i]), i);
  }
  EXPECT_EQ(things.size(), 3u);
  // Removals leave the values densely packed, so each position must still lead back to its own
  // handle.
  for (std::size_t d = 0; d < things.size(); ++d)
    EXPECT_EQ(things.find(things.idAtDense(d)), &things.atDense(d));
}

TEST(SlotMap, NullAndForeignHandlesFindNothing) {
  Things things;
  things.insert(1);
  EXPECT_EQ(things.find(Things::Id{}), nullptr);
  // Index 7 lies beyond the slots used so far.
  EXPECT_EQ(things.find(Things::Id{7, 1}), nullptr);
  const auto id = things.insert(2);
  EXPECT_EQ(Things::Id::fromKey(id.key()), id);
}

}  // namespace
}  // namespace platform::kit
