#pragma once

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"

/// Moves the player's object to a world position, its kit body with it at once (the body would follow
/// the object only from the next physics step).
inline void placePlayer(platform::GameObject& player, glm::vec3 world) {
  auto* body = player.getComponent<platform::kit::KitPlayer>();
  if (body && !body->agentId().isNull())
    body->placeAt(world);
  else
    player.transform().setPosition(world);
}
