/*
 * Checks two components that follow the player: one counts strides and reads the tag of the
 * ground, the other places a camera. Both run on a full rig, since they depend on the player's
 * movement, eye and aim over real frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/kit/KitCamera.h"
#include "platform/kit/KitFootstep.h"
#include "platform/kit/KitRig.h"

namespace platform::kit::testing {
namespace {

TEST(KitFootstepTest, StepsCountTheStridesWalkedAndNameTheGround) {
  KitRig rig;
  // Tags the floor that the rig's constructor made; the same word must come back in groundTag.
  rig.engine.findObject("Floor")->setTag("Concrete");
  KitPlayer& player = rig.player();
  auto* steps = player.gameObject().addComponent<KitFootstep>();
  steps->stride = 1.5f;
  rig.seconds(0.5);
  EXPECT_EQ(steps->steps, 0) << "standing still takes no steps";
  player.SetStick(0, 1);
  rig.seconds(2);  // 4.5 m/s for 2 s: 9 m, six strides
  // 9 m at 1.5 m a stride is exactly six, so a slightly slower start leaves the sixth unfinished
  // and five is allowed.
  EXPECT_GE(steps->steps, 5);
  EXPECT_LE(steps->steps, 6);
  EXPECT_EQ(steps->groundTag, "Concrete");
}

TEST(KitCameraTest, FirstPersonSitsAtTheEyeAndThirdPersonBehindIt) {
  KitRig rig;
  KitPlayer& player = rig.player();
  GameObject& object = rig.make("Camera", {0, 0, 0});
  auto* camera = object.addComponent<KitCamera>();
  // shared_from_this() yields a pointer to a base type, hence the cast before the typed reference
  // can be made.
  camera->player = Ref<KitPlayer>(std::static_pointer_cast<KitPlayer>(player.shared_from_this()));
  object.setActive(true);
  rig.seconds(0.2);
  EXPECT_LT(glm::distance(object.transform().position(), player.eye()), 1e-3f);
  EXPECT_GT(glm::dot(object.transform().forward(), player.aimDirection()), 0.999f);
  camera->thirdPerson = true;
  rig.seconds(0.05);
  // Starting at the eye, go back along the aim by distance, then straight up by height.
  const glm::vec3 behind =
      player.eye() - player.aimDirection() * camera->distance + glm::vec3(0, camera->height, 0);
  EXPECT_LT(glm::distance(object.transform().position(), behind), 1e-3f);
}

}  // namespace
}  // namespace platform::kit::testing
