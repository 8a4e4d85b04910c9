/*
 * Checks the ray and overlap queries on boxes and upright capsules against distances and normals
 * worked out by hand. The ray against a box is table driven, one RayCase per run, while the
 * capsule queries have tests of their own. Each query gives an optional result, so presence is
 * asserted before a distance, depth or normal is read.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/kit/Geometry.h"

namespace platform::kit {
namespace {

const Aabb kUnitBox{{-1, -1, -1}, {1, 1, 1}};

struct RayCase {
  const char* what;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  std::optional<float> distance;
  glm::vec3 normal;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter by its description instead of as raw bytes.
void PrintTo(const RayCase& c, std::ostream* out) {
  *out << c.what;
}

class RayBoxCases : public testing::TestWithParam<RayCase> {};

TEST_P(RayBoxCases, FirstContactAndFaceNormal) {
  const RayCase& c = GetParam();
  const auto hit = rayBox(c.origin, c.direction, c.maxDistance, kUnitBox);
  // Must be an ASSERT: once both sides agree, the early return below covers the misses, and
  // c.distance can be dereferenced for the hits.
  ASSERT_EQ(hit.has_value(), c.distance.has_value());
  if (!hit) return;
  EXPECT_NEAR(hit->distance, *c.distance, 1e-5f);
  EXPECT_EQ(hit->normal, c.normal);
}

// From x = -5 the near face at x = -1 is 4 away, so a reach of 10 hits and a reach of 3.9 does
// not. A ray that starts inside reports distance 0 and a normal pointing against its direction.
INSTANTIATE_TEST_SUITE_P(
    Geometry, RayBoxCases,
    testing::Values(RayCase{"from -x", {-5, 0, 0}, {1, 0, 0}, 10, 4.0f, {-1, 0, 0}},
                    RayCase{"from above", {0.5f, 3, 0.5f}, {0, -1, 0}, 10, 2.0f, {0, 1, 0}},
                    RayCase{"from +z", {0, 0, 4}, {0, 0, -1}, 10, 3.0f, {0, 0, 1}},
                    RayCase{"too short", {-5, 0, 0}, {1, 0, 0}, 3.9f, std::nullopt, {}},
                    RayCase{"pointing away", {-5, 0, 0}, {-1, 0, 0}, 10, std::nullopt, {}},
                    RayCase{"passes beside", {-5, 1.5f, 0}, {1, 0, 0}, 10, std::nullopt, {}},
                    RayCase{"inside", {0, 0, 0}, {1, 0, 0}, 10, 0.0f, {-1, 0, 0}}));

TEST(Geometry, RayCapsuleMeetsTheWallTheCapsAndMissesAbove) {
  // The point is the bottom of the capsule and the height includes both caps. The side is met at x
  // = -0.5 (3 - 0.5 = 2.5), the top at y = 2 (5 - 2 = 3), and a ray at y = 2.1 passes over it.
  const VerticalCapsule capsule{{0, 0, 0}, 0.5f, 2.0f};
  const auto wall = rayCapsule({-3, 1, 0}, {1, 0, 0}, 10, capsule);
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->distance, 2.5f, 1e-5f);
  EXPECT_NEAR(wall->normal.x, -1.0f, 1e-5f);
  const auto top = rayCapsule({0, 5, 0}, {0, -1, 0}, 10, capsule);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->distance, 3.0f, 1e-5f);
  EXPECT_FALSE(rayCapsule({-3, 2.1f, 0}, {1, 0, 0}, 10, capsule));
}

TEST(Geometry, CapsuleBoxPenetrationPushesOutTheNearSide) {
  const Aabb floor{{-10, -1, -10}, {10, 0, 10}};
  // The capsule's bottom is at y = -0.1 and the floor's top at 0, so the shortest way out is 0.1
  // upwards.
  const auto sunk = capsuleBoxPenetration({{0, -0.1f, 0}, 0.4f, 1.8f}, floor);
  ASSERT_TRUE(sunk);
  EXPECT_NEAR(sunk->normal.y, 1.0f, 1e-5f);
  EXPECT_NEAR(sunk->depth, 0.1f, 1e-4f);
  const Aabb wall{{1, 0, -5}, {1.2f, 3, 5}};
  // The side reaches x = 0.7 + 0.4 = 1.1, which is 0.1 past the wall's near face at x = 1. From
  // 0.5 it reaches only 0.9, and there is no overlap.
  const auto leaning = capsuleBoxPenetration({{0.7f, 0, 0}, 0.4f, 1.8f}, wall);
  ASSERT_TRUE(leaning);
  EXPECT_NEAR(leaning->normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(leaning->depth, 0.1f, 1e-4f);
  EXPECT_FALSE(capsuleBoxPenetration({{0.5f, 0, 0}, 0.4f, 1.8f}, wall));
}

}  // namespace
}  // namespace platform::kit
