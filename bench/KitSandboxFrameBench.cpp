#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTypes.h"
#include "platform/kit/SeededRandom.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "platform/time/SimulatedFrameClock.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=KitSandboxFrame
// One engine frame of a generated sandbox: floor, outer walls and crates, the player (auto fire on),
// a companion and N enemy NPCs (hunters, sentries and patrollers in turn) that keep fighting: every
// agent is invulnerable, so nobody dies and the fight never ends. 50 frames per second, so every frame
// holds exactly one physics step. Each repetition times one frame; the aggregates are over 600 frames.
// "Crowded" puts 500 in the 50-NPC arena; "SameCrowding" grows the arena with the count.

namespace {

using namespace platform;
using namespace platform::kit;

struct Sandbox {
  Engine engine{EngineSettings{.clock = std::make_unique<SimulatedFrameClock>(50),
                               .assets = Assets(SQUADFIRE_ASSETS_DIR)}};

  GameObject& make(const std::string& name, glm::vec3 at, float yaw = 0.0f, GameObject* parent = nullptr) {
    GameObject& object = engine.activeScene().createObject(name, parent);
    object.setActive(false);
    object.transform().setPosition(at);
    object.transform().setEulerAngles({0, yaw, 0});
    return object;
  }
  void solid(glm::vec3 center, glm::vec3 size) {
    GameObject& object = make("Solid", center);
    object.addComponent<KitBoxSolid>()->size = size;
    object.setActive(true);
  }
  void player() {
    GameObject& object = make("Player", {0, 0, 0});
    object.addComponent<KitPlayer>()->autoFire = true;
    object.addComponent<KitWeaponInventory>();
    auto* weapon = object.addComponent<KitWeapon>();
    weapon->weaponNumber = 12;  // never reloads: the fire goes on
    weapon->haveWeapon = true;
    GameObject& view = make("View", {0, 1.6f, 0}, 0.0f, &object);
    view.addComponent<KitLookController>();
    view.setActive(true);
    object.setActive(true);
  }
  void npc(glm::vec3 at, float yaw, int faction, int behaviour, GameObject* route) {
    GameObject& object = make("Npc", at, yaw);
    object.addComponent<KitNpcDamage>()->invulnerable = true;
    auto* npc = object.addComponent<KitNpc>();
    npc->faction = faction;
    npc->hunt = behaviour == 0;
    npc->standWatch = behaviour == 1;
    npc->patrol = behaviour == 2;
    npc->waypointGroup = route->shared_from_this();
    object.setActive(true);
  }

  Sandbox(int enemies, float scale) {
    registerKitTypes();
    SeededRandom random(7);
    const float h = 40.0f * scale;
    solid({0, -0.5f, 0}, {2 * h, 1, 2 * h});
    for (glm::vec3 wall : {glm::vec3(h, 0, 0), glm::vec3(-h, 0, 0)})
      solid(wall + glm::vec3(0, 1.5f, 0), {1, 3, 2 * h});
    for (glm::vec3 wall : {glm::vec3(0, 0, h), glm::vec3(0, 0, -h)})
      solid(wall + glm::vec3(0, 1.5f, 0), {2 * h, 3, 1});
    const int crates = static_cast<int>(std::lround(60 * scale * scale));
    for (int i = 0; i < crates; ++i)
      solid({random.range(4 - h, h - 4), 0.6f, random.range(4 - h, h - 4)},
            glm::vec3(random.range(0.8f, 2.0f)));
    GameObject& route = make("Route", {0, 0, 0});
    for (int i = 0; i < 4; ++i)
      make("Point", {random.range(-h / 2, h / 2), 0, random.range(-h / 2, h / 2)}, 0, &route).setActive(true);
    route.setActive(true);
    player();
    npc({2, 0, -1}, 0.0f, kPlayerFaction, 1, &route);
    for (int i = 0; i < enemies; ++i)
      npc({random.range(2 - h, h - 2), 0, random.range(2 - h, h - 2)}, random.range(-180.0f, 180.0f), 2,
          i % 3, &route);
    engine.service<ShooterKit>().setGodMode(true);
    for (int i = 0; i < 100; ++i) engine.runFrame();  // start, settle and engage
  }
};

Sandbox& sandboxFor(int enemies, float scale) {
  static std::map<std::pair<int, float>, std::unique_ptr<Sandbox>> made;
  auto& slot = made[{enemies, scale}];
  if (!slot) slot = std::make_unique<Sandbox>(enemies, scale);
  return *slot;
}

void frame(benchmark::State& state, float scale) {
  Sandbox& sandbox = sandboxFor(static_cast<int>(state.range(0)), scale);
  for (auto _ : state) sandbox.engine.runFrame();
}

void BM_KitSandboxFrame(benchmark::State& state) {
  frame(state, 1.0f);
}
void BM_KitSandboxFrameSameCrowding(benchmark::State& state) {
  frame(state, std::sqrt(static_cast<float>(state.range(0)) / 50.0f));
}

BENCHMARK(BM_KitSandboxFrame)->Arg(50)->Arg(500)->Apply(frame_timing::perFrame);
BENCHMARK(BM_KitSandboxFrameSameCrowding)->Arg(500)->Apply(frame_timing::perFrame);

}  // namespace
