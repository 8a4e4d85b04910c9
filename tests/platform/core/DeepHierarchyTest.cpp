/*
 * Builds a chain of 100,000 nested objects and runs the engine's tree operations over it: paths,
 * searches, positions, activation, moving between scenes, destruction and teardown. A recursive
 * walk would crash the test. A probe on the deepest object records that events still reach it, and
 * in the right order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

// Deep enough that one stack frame per level would overflow the stack.
constexpr int kDepth = 100000;

TEST(DeepHierarchyTest, TreeWalksOverAHundredThousandLevelsNeedNoDeepStack) {
  std::vector<std::string> journal;
  Probe::journal = &journal;
  {
    Engine engine;
    GameObject* leaf = &engine.activeScene().createObject("n");
    GameObject& root = *leaf;
    std::string path = "n";
    for (int i = 1; i < kDepth; ++i) {
      leaf = &engine.activeScene().createObject("n", leaf);
      path += "/n";
      leaf->transform().setLocalPosition({1, 0, 0});
    }
    // The leaf is off while the probe is added, so awake waits until the label is set; otherwise
    // the first entries would lack it.
    leaf->setActive(false);
    leaf->addComponent<Probe>()->label = "leaf";
    leaf->setActive(true);
    EXPECT_EQ(leaf->path(), path);
    EXPECT_EQ(engine.activeScene().findPath(path), leaf);
    // The root stays at 0 and each of the 99,999 objects below it adds 1, a sum that a float still
    // holds exactly.
    EXPECT_FLOAT_EQ(leaf->transform().position().x, static_cast<float>(kDepth - 1));
    EXPECT_EQ(root.getComponentInChildren<Probe>(), leaf->getComponent<Probe>());
    // Switching the root off and on gives the leaf's second onDisable and onEnable pair in the
    // journal.
    root.setActive(false);
    root.setActive(true);
    engine.dontDestroyOnLoad(root);
    EXPECT_EQ(engine.persistentScene().objects().size(), static_cast<std::size_t>(kDepth));
    EXPECT_TRUE(engine.activeScene().objects().empty());
    engine.runFrame();
    engine.destroy(root);
    engine.runFrame();
    EXPECT_EQ(engine.findObject("n"), nullptr);
  }
  // The pointer is static and the vector local, so it is cleared before the vector goes, but after
  // the engine, whose last events are still written.
  Probe::journal = nullptr;
  EXPECT_EQ(journal, (std::vector<std::string>{"leaf:awake", "leaf:onEnable", "leaf:onDisable",
                                               "leaf:onEnable", "leaf:start", "leaf:update",
                                               "leaf:lateUpdate", "leaf:onDisable", "leaf:onDestroy"}));
}

// There is nothing to compare: the test passes if the engine's destructor gets through the chain
// at the end of the scope.
TEST(DeepHierarchyTest, AnEngineTornDownWithADeepChainFreesIt) {
  Engine engine;
  GameObject* leaf = &engine.activeScene().createObject("n");
  for (int i = 1; i < kDepth; ++i) leaf = &engine.activeScene().createObject("n", leaf);
  leaf->addComponent<Probe>();
}

}  // namespace
}  // namespace platform
