/*
 * Each frame casts a ray over just the distance about to be covered, 0.6 m at 30 m/s and 0.02 s,
 * and moves only when it is clear. A hit destroys the object where it stands.
 */
#include "gameplay/player/MissileFlight.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/time/Time.h"

void MissileFlight::reflect(platform::TypeBuilder<MissileFlight>& type) {
  type.field("speed", &MissileFlight::speed);
}

void MissileFlight::update() {
  const float step = speed * static_cast<float>(engine().time().deltaTime());
  if (step <= 0.0f) return;
  auto& kit = engine().service<platform::kit::ShooterKit>();
  platform::kit::RayFilter filter;
  // Keeps the missile from ending on the player who fired it.
  if (const auto* player = kit.player()) filter.ignore = player->agentId();
  const glm::vec3 from = transform().position();
  const glm::vec3 heading = transform().up();
  if (kit.world().raycastPastTeamMates(from, heading, step, filter)) {
    engine().destroy(gameObject());
    return;
  }
  transform().setPosition(from + heading * step);
}
