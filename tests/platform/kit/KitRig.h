/*
 * Provides the world that the kit tests share in form: an engine with the ShooterKit service, a
 * floor at y = 0 and builders for walls, players and NPCs. Every builder goes through make(),
 * which leaves the object inactive, then adds components and sets fields, and activates the object
 * last. Time passes only when a test calls seconds() or runs frames itself.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTypes.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"

namespace platform::kit::testing {

/// An engine on the shipped assets (weapons table, kit prefabs) with a floor, and helpers that build
/// kit objects as scene data would: inactive while their fields are set, then activated.
struct KitRig {
  // Must stay declared before kit: members are initialised in this order, and kit is fetched from
  // the engine.
  Engine engine{EngineSettings{.assets = Assets(SQUADFIRE_ASSETS_DIR)}};
  ShooterKit& kit = engine.service<ShooterKit>();

  KitRig() {
    // Runs for every rig, so registering the types again in one process has to be harmless.
    registerKitTypes();
    // The box is 1 m thick and centred at -0.5, which puts its top at y = 0, where feet stand.
    GameObject& floor = make("Floor", {0, -0.5f, 0});
    floor.addComponent<KitBoxSolid>()->size = {200, 1, 200};
    floor.setActive(true);
  }

  // Hands back an inactive object: the caller adds components, sets their fields and then calls
  // setActive(true). Until then the components do not run with half-set data.
  GameObject& make(const std::string& name, glm::vec3 at, float yaw = 0.0f, GameObject* parent = nullptr) {
    GameObject& object = engine.activeScene().createObject(name, parent);
    object.setActive(false);
    object.transform().setPosition(at);
    object.transform().setEulerAngles({0, yaw, 0});
    return object;
  }

  GameObject& wall(const std::string& name, glm::vec3 center, glm::vec3 size) {
    GameObject& object = make(name, center);
    object.addComponent<KitBoxSolid>()->size = size;
    object.setActive(true);
    return object;
  }

  /// A player with the assault rifle (7) and three grenades, looking along +z.
  KitPlayer& player(glm::vec3 at = {0, 0, 0}) {
    GameObject& object = make("Player", at);
    auto* body = object.addComponent<KitPlayer>();
    object.addComponent<KitWeaponInventory>();
    for (int number : {7, 18}) {
      auto* weapon = object.addComponent<KitWeapon>();
      weapon->weaponNumber = number;
      weapon->haveWeapon = true;
    }
    // The view is a child at eye height and is made ready before the player is activated, so the
    // player finds its look controller when it starts.
    GameObject& view = make("View", {0, 1.6f, 0}, 0.0f, &object);
    view.addComponent<KitLookController>();
    view.setActive(true);
    object.setActive(true);
    return *body;
  }

  // configure runs after the damage component and faction are in place and before activation, so
  // it can override either of them as well as the NPC's own fields.
  KitNpc& npc(const std::string& name, glm::vec3 at, float yaw, int faction,
              const std::function<void(KitNpc&)>& configure = {}) {
    GameObject& object = make(name, at, yaw);
    object.addComponent<KitNpcDamage>();
    auto* npc = object.addComponent<KitNpc>();
    npc->faction = faction;
    if (configure) configure(*npc);
    object.setActive(true);
    return *npc;
  }

  void seconds(double s) {
    // Converts to frames at 60 a second, rounded to the nearest: 0.1 s is 6 frames and 0.05 s is
    // 3.
    for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) engine.runFrame();
  }

  // Needs the id of an agent present in the world, as the result of findAgent is dereferenced
  // unchecked. An NPC without a damage component has a null id and cannot be passed here.
  const Agent& agent(AgentId id) { return *kit.world().findAgent(id); }
  const Agent& agent(const KitNpc& npc) { return agent(npc.agentId()); }
  const Agent& agent(const KitPlayer& p) { return agent(p.agentId()); }
};

}  // namespace platform::kit::testing
