#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitObjectPool.h"

namespace platform::kit {

/// Waves of NPC templates: wave w places waveSizes[w] copies, taking templates in turn (template i from
/// pool poolIndices[i] of `pool`, 0 or missing: not pooled) at the spawn points in turn. When every NPC
/// of a wave has died or gone, the next wave comes; after the last, KitEvents::lastWaveCleared is
/// raised once and `cleared` is set. `autoStart` starts at the first physics step.
/// Bad data logs an error naming the object: no templates or waves (nothing spawns), no spawn points
/// (the spawner's own position), a template without a KitNpc (destroyed; the wave goes on without it).
class KitWaveSpawner : public Component {
  SF_COMPONENT(KitWaveSpawner)

 public:
  std::vector<std::string> templates;
  std::vector<int> poolIndices;
  std::vector<int> waveSizes;
  std::vector<Ref<GameObject>> spawnPoints;
  Ref<KitObjectPool> pool;
  bool autoStart = true;
  int currentWave = -1;  ///< 0-based; -1 before the first
  int aliveInWave = 0;
  bool cleared = false;
  static void reflect(TypeBuilder<KitWaveSpawner>& type);

  void fixedUpdate() override;

  void StartWaves();

 private:
  void spawnWave();
  GameObject* spawnOne(int index);
  glm::vec3 spawnPoint(int index) const;
  int countAlive();

  std::vector<Ref<KitNpc>> wave_;
  bool started_ = false;
};

}  // namespace platform::kit
