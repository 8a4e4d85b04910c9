#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

bool near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(TransformTest, ChildFollowsParentAndDetachingKeepsWorldValues) {
  Engine engine;
  GameObject& parent = engine.activeScene().createObject("parent");
  GameObject& child = engine.activeScene().createObject("child", &parent);
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});
  EXPECT_TRUE(near(child.transform().position(), {12, 0, 0})) << "rotated and scaled by the parent";
  EXPECT_TRUE(near(child.transform().forward(), {1, 0, 0})) << "turned 90 degrees about Y";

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
  root.setParent(&a);
  EXPECT_EQ(root.parent(), nullptr) << "an object cannot go under its own child";
}

}  // namespace
}  // namespace platform
