/*
 * Hands any object that enters to placePlayer with the node's current position; an unset node does
 * nothing.
 */
#include "gameplay/props/Respawn.h"

#include "gameplay/player/PlayerPlacement.h"

void Respawn::reflect(platform::TypeBuilder<Respawn>& type) {
  type.field("RespawnNode", &Respawn::RespawnNode);
}

void Respawn::onTriggerEnter(platform::GameObject& other) {
  if (RespawnNode) placePlayer(other, RespawnNode->transform().position());
}
