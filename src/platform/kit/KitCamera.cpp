/*
 * Places the camera from the player's eye and aim in lateUpdate, and leaves the transform alone
 * while no player resolves.
 */
#include "platform/kit/KitCamera.h"

#include "platform/core/GameObject.h"

namespace platform::kit {

void KitCamera::reflect(TypeBuilder<KitCamera>& type) {
  type.field("player", &KitCamera::player)
      .field("thirdPerson", &KitCamera::thirdPerson)
      .field("distance", &KitCamera::distance)
      .field("height", &KitCamera::height);
}

void KitCamera::lateUpdate() {
  const KitPlayer* viewer = player.get();
  if (!viewer) return;
  const glm::vec3 eye = viewer->eye();
  const glm::vec3 direction = viewer->aimDirection();
  const glm::vec3 at = thirdPerson ? eye - direction * distance + glm::vec3(0.0f, height, 0.0f) : eye;
  transform().setPosition(at);
  // The target lies 10 m from the eye, so a raised third-person camera tilts down towards the aim
  // line.
  transform().lookAt(eye + direction * 10.0f);
}

}  // namespace platform::kit
