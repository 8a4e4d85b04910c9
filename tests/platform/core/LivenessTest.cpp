/*
 * Checks where objects and components end up when they join others late: what attaches to an
 * object already marked for destruction goes in the same sweep, and a child belongs to the scene
 * of its parent. Each of the two parameterized tests runs one body over small functions that
 * attach or place the object in different ways, so the same checks hold for each way. Lifetime is
 * seen through Ref, which reads as false once its object is swept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

/// Attaches something new to `doomed`, an object already marked for destruction this frame.
struct LateAttachment {
  // Becomes the last part of the test's name, so it must be unique within the suite and free of
  // spaces and punctuation.
  const char* name;
  std::function<GameObject*(Engine&, GameObject& doomed)> attach;  ///< returns the object that holds it
};

class LateAttachmentTest : public ::testing::TestWithParam<LateAttachment> {};

// Whatever joins a dying object before the sweep goes with it: nothing it adds may outlive the sweep in
// the engine's lists or the scene's finds.
TEST_P(LateAttachmentTest, GoesWithTheDyingObject) {
  Engine engine;
  GameObject& doomed = engine.activeScene().createObject("Doomed");
  // Counted before anything is attached, so an equal count at the end means that the late
  // component has left the engine.
  const std::size_t componentsBefore = engine.componentCount();
  // destroy only marks the object. It stays usable until runFrame sweeps it, and that gap is where
  // attach does its work.
  engine.destroy(doomed);
  // The holder is doomed itself in the Component case and the late child in the other two. The Ref
  // does not keep it alive.
  Ref<GameObject> holder = GetParam().attach(engine, doomed)->shared_from_this();
  engine.runFrame();
  EXPECT_FALSE(holder);
  EXPECT_EQ(engine.findObject("Late"), nullptr);
  EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
  EXPECT_EQ(engine.componentCount(), componentsBefore);
  EXPECT_TRUE(engine.activeScene().objects().empty());
  engine.runFrame();  // the update list holds nothing swept
}

INSTANTIATE_TEST_SUITE_P(Liveness, LateAttachmentTest,
                         ::testing::Values(LateAttachment{"Component",
                                                          [](Engine&, GameObject& doomed) {
                                                            doomed.addComponent<Probe>();
                                                            return &doomed;
                                                          }},
                                           LateAttachment{"NewChild",
                                                          [](Engine& engine, GameObject& doomed) {
                                                            GameObject& late =
                                                                engine.activeScene().createObject("Late",
                                                                                                  &doomed);
                                                            late.addComponent<Probe>();
                                                            return &late;
                                                          }},
                                           LateAttachment{"MovedChild",
                                                          [](Engine& engine, GameObject& doomed) {
                                                            GameObject& late =
                                                                engine.activeScene().createObject("Late");
                                                            // Late starts as a live root with a live probe; it
                                                            // is the move below that ties it to the dying
                                                            // object.
                                                            late.addComponent<Probe>();
                                                            late.setParent(&doomed);
                                                            return &late;
                                                          }}),
                         [](const auto& test) { return std::string(test.param.name); });

/// Puts a child of the active scene's object `local` or of the survivor `kept`; returns the child.
struct CrossSceneChild {
  const char* name;
  // Gets both possible parents and uses one of them; the test body learns which from the child's
  // parent().
  std::function<GameObject&(Engine&, GameObject& local, GameObject& kept)> place;
};

class CrossSceneChildTest : public ::testing::TestWithParam<CrossSceneChild> {};

// Compares addresses and not names, so another object of the same name does not count.
bool tracks(const Scene& scene, const GameObject& object) {
  return std::find(scene.objects().begin(), scene.objects().end(), &object) != scene.objects().end();
}

// A child belongs to its parent's scene: it is found there, survives or goes with it, and is swept
// from there.
TEST_P(CrossSceneChildTest, BelongsToItsParentsScene) {
  Engine engine;
  GameObject& local = engine.activeScene().createObject("Local");
  GameObject& kept = engine.activeScene().createObject("Kept");
  // Moves kept out of the active scene while local stays there, so the two possible parents lie in
  // different scenes.
  engine.dontDestroyOnLoad(kept);
  GameObject& child = GetParam().place(engine, local, kept);
  Scene& home = child.parent()->scene();
  // The one of the two scenes that is not home. For CreatedUnderASurvivor home is the persistent
  // scene, so this is the active one.
  Scene& other = &home == &engine.persistentScene() ? engine.activeScene() : engine.persistentScene();
  EXPECT_EQ(&child.scene(), &home);
  EXPECT_TRUE(tracks(home, child));
  EXPECT_FALSE(tracks(other, child));
  // The child is destroyed alone while its parent lives on, so the sweep itself has to take it out
  // of home's list.
  engine.destroy(child);
  engine.runFrame();
  EXPECT_FALSE(tracks(home, child));
  EXPECT_EQ(engine.findObject("Child"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Liveness, CrossSceneChildTest,
    ::testing::Values(CrossSceneChild{"CreatedUnderASurvivor",
                                      [](Engine& engine, GameObject&, GameObject& kept) -> GameObject& {
                                        // Asked of the active scene, yet the child has to land in
                                        // the persistent one, where its parent is.
                                        return engine.activeScene().createObject("Child", &kept);
                                      }},
                      CrossSceneChild{"MovedUnderASurvivor",
                                      [](Engine& engine, GameObject&, GameObject& kept) -> GameObject& {
                                        GameObject& child = engine.activeScene().createObject("Child");
                                        // The child is already listed in the active scene, so the
                                        // move has to take it off that list as well as add it to
                                        // the other.
                                        child.setParent(&kept);
                                        return child;
                                      }},
                      CrossSceneChild{"SurvivorMovedUnderALocal",
                                      [](Engine& engine, GameObject& local, GameObject&) -> GameObject& {
                                        // The opposite direction: an object that starts among the
                                        // survivors loses that standing under a parent in the
                                        // active scene.
                                        GameObject& child = engine.persistentScene().createObject("Child");
                                        child.setParent(&local);
                                        return child;
                                      }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
