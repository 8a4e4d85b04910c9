/*
 * Places NPC copies wave by wave and moves on when the current wave is gone. StartWaves() opens
 * wave 0, either by call or from the first fixedUpdate() with autoStart; after that fixedUpdate()
 * recounts wave_ on each step until the last wave is cleared and calls spawnWave() when a further
 * wave is due. Two lists are kept: wave_ holds the NPCs still counted as alive, while spawned_
 * remembers the placed NPCs with their pool index until recycle() hands the pooled bodies back.
 */
#include "platform/kit/KitWaveSpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

void KitWaveSpawner::reflect(TypeBuilder<KitWaveSpawner>& type) {
  type.field("templates", &KitWaveSpawner::templates)
      .field("poolIndices", &KitWaveSpawner::poolIndices)
      .field("waveSizes", &KitWaveSpawner::waveSizes)
      .field("spawnPoints", &KitWaveSpawner::spawnPoints)
      .field("pool", &KitWaveSpawner::pool)
      .field("autoStart", &KitWaveSpawner::autoStart)
      .field("currentWave", &KitWaveSpawner::currentWave)
      .field("aliveInWave", &KitWaveSpawner::aliveInWave)
      .field("cleared", &KitWaveSpawner::cleared)
      .operation("StartWaves", &KitWaveSpawner::StartWaves);
}

void KitWaveSpawner::StartWaves() {
  if (started_) return;
  // Set before the data check, so bad data is reported once: currentWave then stays -1 and
  // fixedUpdate() does nothing.
  started_ = true;
  const std::string where = "KitWaveSpawner on '" + gameObject().path() + "': ";
  if (templates.empty() || waveSizes.empty()) {
    DebugLog::error(where + "no templates or no waves; nothing spawns");
    return;
  }
  if (spawnPoints.empty()) DebugLog::error(where + "no spawn points; NPCs appear at the spawner");
  currentWave = 0;
  spawnWave();
}

void KitWaveSpawner::fixedUpdate() {
  if (autoStart && !started_) StartWaves();
  if (currentWave < 0 || cleared) return;
  aliveInWave = countAlive();
  if (aliveInWave > 0) return;
  // At most one wave advances per step. With waveSizes {3, 0, 2}, the empty second wave counts 0
  // on the next step and the third follows then.
  if (currentWave + 1 < static_cast<int>(waveSizes.size())) {
    ++currentWave;
    spawnWave();
    return;
  }
  // Set before the event, so that later steps return early and lastWaveCleared is raised once.
  cleared = true;
  recycle();
  engine().service<ShooterKit>().events().lastWaveCleared.emit(&gameObject());
}

int KitWaveSpawner::countAlive() {
  // Gone once its death has been handed out (its agent is dropped then), not when the blow lands: the
  // NPC's own death hooks must run before the wave moves on and recycles it.
  std::erase_if(wave_, [](const Ref<KitNpc>& npc) {
    return !npc || !npc->isActiveAndEnabled() || npc->agentId().isNull();
  });
  return static_cast<int>(wave_.size());
}

void KitWaveSpawner::recycle() {
  // The fallen of a cleared wave go back to their pools (a destroyed one is simply gone).
  KitObjectPool* objects = pool.get();
  for (const auto& [npc, poolIndex] : spawned_)
    if (GameObject* object = npc ? &npc->gameObject() : nullptr; object && objects && poolIndex > 0)
      objects->release(*object, poolIndex);
  spawned_.clear();
}

void KitWaveSpawner::spawnWave() {
  recycle();
  wave_.clear();
  const int size = waveSizes[static_cast<std::size_t>(currentWave)];
  for (int i = 0; i < size; ++i) {
    GameObject* copy = spawnOne(i);
    KitNpc* npc = copy ? copy->getComponent<KitNpc>() : nullptr;
    if (copy && !npc) {
      DebugLog::error("KitWaveSpawner on '" + gameObject().path() + "': template '" +
                      templates[static_cast<std::size_t>(i) % templates.size()] + "' has no KitNpc; removed");
      engine().destroy(*copy);
      continue;
    }
    if (!npc) continue;
    // The lambda holds its own copy of the pool reference and looks it up at release time, so a
    // pool gone by then leads to destroy instead.
    if (const int poolIndex = poolIndexOf(i); poolIndex > 0)
      npc->releaseBody = [objects = pool, poolIndex](GameObject& body) {
        if (KitObjectPool* owner = objects.get())
          owner->release(body, poolIndex);
        else
          body.engine().destroy(body);
      };
    npc->placeAt(spawnPoint(i));
    spawned_.emplace_back(refTo(npc), poolIndexOf(i));
    // An NPC without an agent after placeAt() would fail countAlive() at once, so it goes into
    // spawned_ only.
    if (!npc->agentId().isNull()) wave_.push_back(refTo(npc));
  }
  aliveInWave = static_cast<int>(wave_.size());
}

int KitWaveSpawner::poolIndexOf(int index) const {
  // With 3 templates and poolIndices {4, 7}, index 4 takes template 1 and pool 7, while index 5
  // takes template 2, which has no entry and gives 0. The modulo needs a non-empty templates list,
  // which StartWaves() checks.
  const std::size_t which = static_cast<std::size_t>(index) % templates.size();
  return which < poolIndices.size() ? poolIndices[which] : 0;
}

GameObject* KitWaveSpawner::spawnOne(int index) {
  const std::size_t which = static_cast<std::size_t>(index) % templates.size();
  if (KitObjectPool* objects = pool.get()) return objects->spawn(poolIndexOf(index), templates[which]);
  return engine().instantiate(templates[which]);
}

glm::vec3 KitWaveSpawner::spawnPoint(int index) const {
  if (spawnPoints.empty()) return transform().position();
  const GameObject* point = spawnPoints[static_cast<std::size_t>(index) % spawnPoints.size()].get();
  return point ? point->transform().position() : transform().position();
}

}  // namespace platform::kit
