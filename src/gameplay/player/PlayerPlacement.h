#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"

/// Moves the player's object to a world position. The kit moves each body's object to its agent every
/// step, so the agent goes there too, or the move would be undone.
inline void placePlayer(platform::GameObject& player, glm::vec3 world) {
  player.transform().setPosition(world);
  if (auto* body = player.getComponent<platform::kit::KitPlayer>(); body && !body->agentId().isNull())
    player.engine().service<platform::kit::ShooterKit>().world().setFeet(body->agentId(),
                                                                         player.transform().position());
}
