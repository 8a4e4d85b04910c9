#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

/// Attaches something new to `doomed`, an object already marked for destruction this frame.
struct LateAttachment {
  const char* name;
  std::function<GameObject*(Engine&, GameObject& doomed)> attach;  ///< returns the object that holds it
};

class LateAttachmentTest : public ::testing::TestWithParam<LateAttachment> {};

// Whatever joins a dying object before the sweep goes with it: nothing it adds may outlive the sweep in
// the engine's lists or the scene's finds.
TEST_P(LateAttachmentTest, GoesWithTheDyingObject) {
  Engine engine;
  GameObject& doomed = engine.activeScene().createObject("Doomed");
  const std::size_t componentsBefore = engine.componentCount();
  engine.destroy(doomed);
  Ref<GameObject> holder = GetParam().attach(engine, doomed)->shared_from_this();
  engine.runFrame();
  EXPECT_FALSE(holder);
  EXPECT_EQ(engine.findObject("Late"), nullptr);
  EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
  EXPECT_EQ(engine.componentCount(), componentsBefore);
  EXPECT_TRUE(engine.activeScene().objects().empty());
  engine.runFrame();  // the update list holds nothing swept
}

INSTANTIATE_TEST_SUITE_P(
    Liveness, LateAttachmentTest,
    ::testing::Values(
        LateAttachment{"Component",
                       [](Engine&, GameObject& doomed) {
                         doomed.addComponent<Probe>();
                         return &doomed;
                       }},
        LateAttachment{"NewChild",
                       [](Engine& engine, GameObject& doomed) {
                         GameObject& late = engine.activeScene().createObject("Late", &doomed);
                         late.addComponent<Probe>();
                         return &late;
                       }},
        LateAttachment{"MovedChild",
                       [](Engine& engine, GameObject& doomed) {
                         GameObject& late = engine.activeScene().createObject("Late");
                         late.addComponent<Probe>();
                         late.setParent(&doomed);
                         return &late;
                       }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
