/*
 * Checks that a pool hands out copies of a prefab, takes them back inactive and reuses them,
 * passes over copies destroyed in the meantime, and gives null when the prefab cannot be built.
 * The fixture writes a prefab and a scene to a temporary folder and loads the scene. Probe reports
 * its hooks to the journal through a static pointer.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/PrefabPool.h"
#include "support/Probe.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing_support::Probe;

class PrefabPoolTest : public ::testing::Test {
 protected:
  PrefabPoolTest() : engine(EngineSettings{.assets = Assets(dir.path())}) {
    TypeRegistry::global().add<Probe>();
    Probe::journal = &journal;
    dir.write("scenes/prefabs/Bullet.json",
              R"({"object": {"name": "Bullet", "components": [{"type": "Probe"}]}})");
    dir.write("scenes/Range.json", R"({"objects": [{"name": "Muzzle"}]})");
    engine.registerScene("Range", 0);
    EXPECT_EQ(engine.loadSceneNow("Range"), "");
  }
  // The pointer is static and would outlive the journal, so it is cleared before the members go.
  ~PrefabPoolTest() override { Probe::journal = nullptr; }

  // Each Bullet carries one Probe and the Muzzle nothing, so components count copies.
  std::size_t copies() const { return engine.componentCount(); }

  // Declared above the engine, whose construction already uses its path.
  testing_support::TempDir dir;
  std::vector<std::string> journal;
  Engine engine;
};

TEST_F(PrefabPoolTest, AGivenBackCopyIsInactiveAndTakenAgainWithoutABuild) {
  PrefabPool pool(engine, "Bullet", engine.findObject("Muzzle"));
  GameObject* first = pool.take();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->path(), "Muzzle/Bullet");
  pool.giveBack(*first);
  pool.giveBack(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.pooled(), 1u) << "given back twice, pooled once";
  // Drops the entries of the first build, leaving only what the next take causes.
  journal.clear();
  EXPECT_EQ(pool.take(), first);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(journal, (std::vector<std::string>{"probe:onEnable"})) << "reactivated, not rebuilt";
  EXPECT_EQ(copies(), 1u);
  EXPECT_NE(pool.take(), first) << "none pooled: a new copy";
  EXPECT_EQ(copies(), 2u);
}

TEST_F(PrefabPoolTest, ACopyDestroyedWhilePooledIsNeverHandedOut) {
  PrefabPool pool(engine, "Bullet");
  pool.prewarm(2);
  EXPECT_EQ(pool.pooled(), 2u);
  EXPECT_EQ(copies(), 2u);
  ASSERT_EQ(engine.loadSceneNow("Range"), "") << "a scene load sweeps the pooled copies";
  GameObject* fresh = pool.take();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeInHierarchy());
  EXPECT_EQ(copies(), 1u);
  EXPECT_EQ(pool.pooled(), 0u);
}

TEST_F(PrefabPoolTest, APrefabThatCannotBeBuiltGivesNothing) {
  PrefabPool pool(engine, "Missing");
  CapturingLogSink log;
  EXPECT_EQ(pool.take(), nullptr);
  pool.prewarm(3);
  EXPECT_EQ(pool.pooled(), 0u);
  // One take and a prewarm of three leave two lines, so the prewarm does not log once per copy
  // asked for.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace platform
