/*
 * Tests SpatialHash against plain answers: one test compares its queries with a check of every
 * box, the other compares a hash that was rebuilt after boxes moved with one built from scratch.
 * Boxes and probes come from a SeededRandom with a fixed seed, so a failing query can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/kit/SeededRandom.h"
#include "platform/kit/SpatialHash.h"

namespace platform::kit {
namespace {

std::vector<Aabb> scatteredBoxes(SeededRandom& random, int count) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 c(random.range(-40, 40), random.range(-5, 5), random.range(-40, 40));
    // Boxes get up to 6 wide, more than the 4.0 the hashes are built with, so one box can lie in
    // several cells and the hash must still report it once.
    const glm::vec3 half(random.range(0.1f, 3), random.range(0.1f, 3), random.range(0.1f, 3));
    boxes.push_back(Aabb::fromCenter(c, half));
  }
  boxes.push_back({{-60, -2, -60}, {60, -1, 60}});  // big enough to go to the oversized list
  return boxes;
}

TEST(SpatialHash, QueryReportsEveryOverlappingBoxOnce) {
  SeededRandom random(7);
  const std::vector<Aabb> boxes = scatteredBoxes(random, 300);
  SpatialHash hash(4.0f);
  hash.build(boxes);
  for (int q = 0; q < 50; ++q) {
    const Aabb probe = Aabb::fromCenter({random.range(-45, 45), random.range(-6, 6), random.range(-45, 45)},
                                        glm::vec3(random.range(0.5f, 6)));
    std::vector<std::uint32_t> reported;
    hash.query(probe, [&](std::uint32_t item) { reported.push_back(item); });
    std::vector<std::uint32_t> sorted = reported;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an item reported twice";
    // Checks one direction only: a box that overlaps must be reported, while extra ones that do
    // not overlap are allowed.
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].overlaps(probe)) {
        EXPECT_TRUE(std::binary_search(sorted.begin(), sorted.end(), i)) << "query " << q << " missed " << i;
      }
    }
  }
}

// A rebuild that keeps the table (no box left its cells) must answer as a fresh build of the same boxes.
TEST(SpatialHash, ARebuildAfterMovesAnswersAsAFreshBuild) {
  struct Case {
    const char* what;
    glm::vec3 shift;  // applied to every other box
  };
  for (const Case c : {Case{"moves inside their cells", {0.01f, 0.0f, -0.01f}},
                       Case{"moves across cells", {5.0f, 0.0f, 3.0f}}}) {
    SeededRandom random(11);
    std::vector<Aabb> boxes = scatteredBoxes(random, 200);
    SpatialHash kept(4.0f);
    kept.build(boxes);
    // Moves the even indices up to 198 of the 201 boxes; the bound leaves out the last one, the
    // oversized box.
    for (std::size_t i = 0; i + 1 < boxes.size(); i += 2)
      boxes[i] = {boxes[i].min + c.shift, boxes[i].max + c.shift};
    kept.build(boxes);
    SpatialHash fresh(4.0f);
    fresh.build(boxes);
    for (int q = 0; q < 50; ++q) {
      const Aabb probe = Aabb::fromCenter({random.range(-45, 45), random.range(-6, 6), random.range(-45, 45)},
                                          glm::vec3(random.range(0.5f, 6)));
      std::vector<std::uint32_t> fromKept;
      std::vector<std::uint32_t> fromFresh;
      kept.query(probe, [&](std::uint32_t item) { fromKept.push_back(item); });
      fresh.query(probe, [&](std::uint32_t item) { fromFresh.push_back(item); });
      // The lists are compared unsorted, so the order of the reports must match as well.
      EXPECT_EQ(fromKept, fromFresh) << c.what << ", query " << q;
    }
  }
}

}  // namespace
}  // namespace platform::kit
