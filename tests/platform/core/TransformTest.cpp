/*
 * Builds small object trees in a fresh engine and checks the transform arithmetic: local to world
 * and back, reparenting, sibling order, cached world values, aiming, and Euler angles read back.
 * The tests set local values or turns and compare the results with numbers worked out by hand.
 * Those numbers rest on forward being +Z and on a turn of +90 degrees about Y taking +Z to +X.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Allows 1e-4 in each component, since float sines and cosines leave small errors. A NaN in either
// vector makes the answer false.
bool near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(TransformTest, ChildFollowsParentAndDetachingKeepsWorldValues) {
  Engine engine;
  GameObject& parent = engine.activeScene().createObject("parent");
  GameObject& child = engine.activeScene().createObject("child", &parent);
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});
  // The offset (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by (10, 0, 0),
  // which gives (12, 0, 0).
  EXPECT_TRUE(near(child.transform().position(), {12, 0, 0})) << "rotated and scaled by the parent";
  EXPECT_TRUE(near(child.transform().forward(), {1, 0, 0})) << "turned 90 degrees about Y";

  // With the second argument left out, world values are kept, so the child's local position has to
  // change from (0, 0, 1) to (12, 0, 0). The child also becomes a root, which makes two.
  child.setParent(nullptr);
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_TRUE(near(child.transform().position(), {12, 0, 0}));
  EXPECT_TRUE(near(child.transform().lossyScale(), {2, 2, 2}));
  EXPECT_EQ(engine.activeScene().roots().size(), 2u);
}

TEST(TransformTest, SiblingOrderIsDrawingOrderAndCyclesAreRefused) {
  Engine engine;
  GameObject& root = engine.activeScene().createObject("root");
  GameObject& a = engine.activeScene().createObject("a", &root);
  GameObject& b = engine.activeScene().createObject("b", &root);
  b.setSiblingIndex(0);
  EXPECT_EQ(root.children().front().get(), &b);
  EXPECT_EQ(a.siblingIndex(), 1);
  EXPECT_EQ(root.findChild("a"), &a);
  // The refused call leaves the tree as it was. With such a cycle in place, a walk up the parents
  // would never end.
  root.setParent(&a);
  EXPECT_EQ(root.parent(), nullptr) << "an object cannot go under its own child";
}

TEST(TransformTest, LossyScaleOfARotatedChildUnderANonUniformParentFollowsTheChildsAxes) {
  Engine engine;
  GameObject& parent = engine.activeScene().createObject("parent");
  GameObject& child = engine.activeScene().createObject("child", &parent);
  parent.transform().setLocalScale({2, 1, 1});
  child.transform().setLocalEulerAngles({0, 90, 0});
  child.transform().setLocalScale({1, 3, 1});
  // Turned 90 degrees about Y, the child's X lies along the parent's Z axis and its Z along the
  // parent's X. That gives x = 1 * 1, y = 3 * 1 and z = 1 * 2; multiplying the two scales
  // component by component would give (2, 3, 1).
  EXPECT_TRUE(near(child.transform().lossyScale(), {1, 3, 2})) << "the child's Z lies along the parent's X";
}

TEST(TransformTest, PointsDirectionsAndVectorsGoToTheWorldAndBack) {
  Engine engine;
  GameObject& parent = engine.activeScene().createObject("parent");
  GameObject& child = engine.activeScene().createObject("child", &parent);
  parent.transform().setLocalPosition({5, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 1, 0});
  const Transform& t = child.transform();
  // The child only adds its offset, so the point is (0, 1, 1) in the parent. Doubled it is (0, 2,
  // 2), turned (2, 2, 0), and moved by 5 along X (7, 2, 0).
  EXPECT_TRUE(near(t.transformPoint({0, 0, 1}), {7, 2, 0}));
  EXPECT_TRUE(near(t.inverseTransformPoint({7, 2, 0}), {0, 0, 1}));
  EXPECT_TRUE(near(t.transformDirection({0, 0, 1}), {1, 0, 0})) << "a direction keeps its length";
  EXPECT_TRUE(near(t.inverseTransformDirection({1, 0, 0}), {0, 0, 1}));
  EXPECT_TRUE(near(t.transformVector({0, 0, 1}), {2, 0, 0})) << "a vector is scaled, not moved";
  EXPECT_TRUE(near(t.inverseTransformVector({2, 0, 0}), {0, 0, 1}));
}

TEST(TransformTest, CachedWorldValuesFollowEveryChangeAboveThem) {
  Engine engine;
  GameObject& root = engine.activeScene().createObject("root");
  GameObject& middle = engine.activeScene().createObject("middle", &root);
  GameObject& leaf = engine.activeScene().createObject("leaf", &middle);
  GameObject& elsewhere = engine.activeScene().createObject("elsewhere");
  elsewhere.transform().setLocalPosition({0, 0, 100});
  leaf.transform().setLocalPosition({1, 0, 0});
  // Reading here gives the leaf a world position to cache. Each later read follows a change to
  // some object above it, so a stale cache would show the number from the check before.
  EXPECT_TRUE(near(leaf.transform().position(), {1, 0, 0}));
  root.transform().setLocalPosition({10, 0, 0});
  EXPECT_TRUE(near(leaf.transform().position(), {11, 0, 0})) << "a grandparent moved";
  middle.transform().setLocalScale({3, 3, 3});
  EXPECT_TRUE(near(leaf.transform().position(), {13, 0, 0})) << "a parent scaled";
  root.transform().setLocalEulerAngles({0, 0, 90});
  // The leaf's offset from the root is (3, 0, 0) after the scaling; a quarter turn about Z makes
  // it (0, 3, 0), while the root stays at (10, 0, 0).
  EXPECT_TRUE(near(leaf.transform().position(), {10, 3, 0})) << "a grandparent turned";
  // Passing false keeps the local values instead of the world ones. The scale of 3 comes along,
  // the root's move and turn are left behind, and the new parent adds 100 along Z.
  middle.setParent(&elsewhere, false);
  EXPECT_TRUE(near(leaf.transform().position(), {3, 0, 100})) << "the parent moved to another object";
  middle.setParent(nullptr, true);
  EXPECT_TRUE(near(leaf.transform().position(), {3, 0, 100})) << "detached, keeping its world place";
}

TEST(TransformTest, LookAtAndRotate) {
  Engine engine;
  GameObject& gun = engine.activeScene().createObject("gun");
  Transform& t = gun.transform();
  t.setPosition({1, 1, 1});
  t.lookAt({1, 1, 11});
  EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
  t.lookAt({11, 1, 1});
  EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(near(t.up(), {0, 1, 0})) << "up stays up";
  // The view direction is now parallel to the usual up vector, so their cross product is zero and
  // cannot be normalized. The isnan check below covers that case.
  t.lookAt({1, 11, 1});
  EXPECT_TRUE(near(t.forward(), {0, 1, 0})) << "straight up still turns, with another up";
  EXPECT_FALSE(glm::any(glm::isnan(t.up())));
  t.lookAt({1, 1, 1});
  EXPECT_TRUE(near(t.forward(), {0, 1, 0})) << "a target at the object's place leaves it as it was";

  // The quaternion is written with w first, so this is the identity.
  t.setRotation(glm::quat(1, 0, 0, 0));
  t.rotate(glm::vec3(0, 90, 0));
  EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
  t.rotate(glm::vec3(90, 0, 0), Transform::Space::Self);
  // A quarter turn about world -Z takes up from +Y to +X. About the world's X it would have gone
  // to +Z.
  EXPECT_TRUE(near(t.up(), {1, 0, 0})) << "about its own X, which points along world -Z";
  t.setRotation(glm::quat(1, 0, 0, 0));
  t.rotate({0, 90, 0});
  // Forward is +X after the turn about Y, and the world's Z takes +X to +Y. The object's own Z is
  // forward itself, so a turn about that would leave forward unmoved.
  t.rotate(glm::vec3(0, 0, 1), 90, Transform::Space::World);
  EXPECT_TRUE(near(t.forward(), {0, 1, 0})) << "about the world's Z";
}

struct EulerCase {
  glm::vec3 written;   // as a scene writes it
  glm::vec3 readBack;  // what the transform answers
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

// Every rotation has two sets of angles; the one read back keeps the tilt about X within ±90, so the
// angles a scene writes come back as written, and the rotation they make is the same either way.
TEST_P(EulerReadBack, KeepsTheTiltWithinAQuarterTurnAndTheRotationUnchanged) {
  const EulerCase c = GetParam();
  Engine engine;
  Transform& t = engine.activeScene().createObject("t").transform();
  t.setLocalEulerAngles(c.written);
  const glm::quat rotation = t.localRotation();
  EXPECT_TRUE(near(t.localEulerAngles(), c.readBack))
      << t.localEulerAngles().x << " " << t.localEulerAngles().y << " " << t.localEulerAngles().z;
  // The object has no parent, so its world angles and local angles agree.
  EXPECT_TRUE(near(t.eulerAngles(), c.readBack));
  t.setLocalEulerAngles(t.localEulerAngles());
  // A quaternion and its negative make the same rotation, so the dot product of equal rotations
  // may be 1 or -1; the absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), rotation)), 1.0f, 1e-5f) << "the same rotation";
}

// Two cases come back as other numbers. 270 about Y wraps to 270 - 360 = -90. Half turns about X
// and Z together equal one half turn about Y, and {0, 180, 0} is the form whose X lies within ±90.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerReadBack,
    ::testing::Values(EulerCase{{0, 180, 0}, {0, 180, 0}},  // a turn about the vertical: as written
                      EulerCase{{0, -90, 0}, {0, -90, 0}}, EulerCase{{0, 135, 0}, {0, 135, 0}},
                      EulerCase{{0, 270, 0}, {0, -90, 0}},    // one turn more wraps to (-180, 180]
                      EulerCase{{30, 180, 0}, {30, 180, 0}},  // looking down while turned about
                      EulerCase{{-45, 120, 0}, {-45, 120, 0}},
                      EulerCase{{90, 0, 0}, {90, 0, 0}},      // the missile's nose-up quarter turn
                      EulerCase{{180, 0, 180}, {0, 180, 0}},  // the same rotation written the other way
                      EulerCase{{10, 20, 30}, {10, 20, 30}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
}  // namespace platform
