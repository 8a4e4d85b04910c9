/*
 * Hands out and takes back prefab copies by pool number. awake builds one PrefabPool per listed
 * prefab; spawn and release then pass their number through checked, which turns an unknown one
 * into 0, the build-and-destroy path. A copy must go back with the number it was spawned with,
 * since nothing here records where it came from.
 */
#include "platform/kit/KitObjectPool.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

void KitObjectPool::reflect(TypeBuilder<KitObjectPool>& type) {
  type.field("prefabs", &KitObjectPool::prefabs)
      .field("prewarm", &KitObjectPool::prewarm)
      .operation("Pooled", &KitObjectPool::Pooled);
}

void KitObjectPool::awake() {
  pools_.clear();
  for (const std::string& prefab : prefabs) {
    pools_.push_back(std::make_unique<PrefabPool>(engine(), prefab));
    if (prewarm > 0) pools_.back()->prewarm(static_cast<std::size_t>(prewarm));
  }
}

int KitObjectPool::checked(int pool) const {
  if (pool == 0 || knows(pool)) return pool;
  DebugLog::error("KitObjectPool on '" + gameObject().path() + "': no pool " + std::to_string(pool) + " (it has " +
                  std::to_string(pools_.size()) + "); not pooled instead");
  return 0;
}

GameObject* KitObjectPool::spawn(int pool, const std::string& prefab) {
  const int index = checked(pool);
  // Pool numbers start at 1 and the vector at 0, so pool 2 takes from pools_[1].
  if (index > 0) return pools_[static_cast<std::size_t>(index - 1)]->take();
  if (prefab.empty()) {
    DebugLog::error("KitObjectPool on '" + gameObject().path() + "': nothing to spawn (pool 0 and no prefab)");
    return nullptr;
  }
  return engine().instantiate(prefab);
}

void KitObjectPool::release(GameObject& copy, int pool) {
  const int index = checked(pool);
  if (index > 0)
    pools_[static_cast<std::size_t>(index - 1)]->giveBack(copy);
  else
    engine().destroy(copy);
}

int KitObjectPool::Pooled(int pool) const {
  // Uses knows rather than checked, so asking about an unknown pool logs no error.
  return knows(pool) ? static_cast<int>(pools_[static_cast<std::size_t>(pool - 1)]->pooled()) : 0;
}

}  // namespace platform::kit
