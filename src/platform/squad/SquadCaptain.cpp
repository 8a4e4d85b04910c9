/*
 * Keeps a list of NPC followers, makes them follow this object and passes them targets. onEnable
 * filters the list set in the scene through AddFollower and subscribes to hits; each fixedUpdate
 * then drops dead references and renews the follow orders. Targets reach order from the hit events
 * and from an NPC captain's own fight. onDisable ends the subscription and releases the followers,
 * but keeps the list for the next onEnable.
 */
#include "platform/squad/SquadCaptain.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform {

namespace {

// Gives the null id for no object, or for one that is neither player nor NPC; order ignores that
// id.
kit::AgentId agentOn(const GameObject* object) {
  if (!object) return {};
  if (const auto* player = object->getComponent<kit::KitPlayer>()) return player->agentId();
  if (const auto* npc = object->getComponent<kit::KitNpc>()) return npc->agentId();
  return {};
}

}  // namespace

void SquadCaptain::reflect(TypeBuilder<SquadCaptain>& type) {
  type.field("followers", &SquadCaptain::followers)
      .field("followDistance", &SquadCaptain::followDistance)
      .operation("AddFollower", &SquadCaptain::AddFollower)
      .operation("FollowerCount", &SquadCaptain::FollowerCount);
}

int SquadCaptain::captainFaction() const {
  if (const auto* npc = gameObject().getComponent<kit::KitNpc>()) return npc->faction;
  return kit::kPlayerFaction;
}

void SquadCaptain::AddFollower(Ref<kit::KitNpc> follower) {
  kit::KitNpc* npc = follower.get();
  if (!npc) return;
  if (npc->faction != captainFaction()) {
    DebugLog::error("SquadCaptain on '" + gameObject().path() + "': '" + npc->gameObject().path() +
                    "' is of another faction; not a follower");
    return;
  }
  for (const auto& existing : followers)
    if (existing.get() == npc) return;
  followers.push_back(follower);
}

void SquadCaptain::onEnable() {
  // The list is emptied first because AddFollower appends to it while this loop runs. Duplicates
  // and refused NPCs drop out: [A, A, other faction] becomes [A].
  auto authored = std::exchange(followers, {});
  for (auto& follower : authored) {
    if (!follower) DebugLog::error("SquadCaptain on '" + gameObject().path() + "': a follower reference is missing");
    AddFollower(follower);
  }
  // The handler captures this, so it must not outlive the component's enabled time; onDisable
  // removes it by this id.
  subscription_ = engine().service<kit::ShooterKit>().events().hit.subscribe([this](const kit::KitHit& hit) {
    if (hit.target == &gameObject()) order(agentOn(hit.source));
    else if (hit.source == &gameObject()) order(agentOn(hit.target));
  });
}

void SquadCaptain::onDisable() {
  engine().service<kit::ShooterKit>().events().hit.unsubscribe(subscription_);
  // Only a follow order that still points here is cleared, so one pointing to another object
  // survives.
  for (const auto& follower : followers)
    if (kit::KitNpc* npc = follower.get(); npc && npc->follow == &gameObject()) npc->follow.reset();
}

void SquadCaptain::order(kit::AgentId target) {
  if (target.isNull()) return;
  for (const auto& follower : followers)
    if (kit::KitNpc* npc = follower.get()) npc->assignTarget(target);
}

void SquadCaptain::fixedUpdate() {
  // Must come before the loop below, which uses each reference without a null test.
  std::erase_if(followers, [](const Ref<kit::KitNpc>& follower) { return !follower; });
  for (const auto& follower : followers) {
    kit::KitNpc* npc = follower.get();
    // Written again at every step, so a new follower or a changed followDistance takes effect at
    // the next one.
    npc->follow = gameObject().shared_from_this();
    npc->followDistance = followDistance;
  }
  if (const auto* self = gameObject().getComponent<kit::KitNpc>(); self && self->engaged) order(self->target());
}

}  // namespace platform
