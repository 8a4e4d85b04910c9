#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/PrefabPool.h"

namespace platform::kit {

/// Indexed pools of prefab copies: pool i (1 to the number of `prefabs`) reuses copies of prefabs[i−1];
/// pool 0 is "not pooled": spawn builds a fresh copy of the prefab named and release destroys it. Each
/// pool builds `prewarm` inactive copies at awake. A pool number outside the list logs an error naming
/// the object and falls back to pool 0.
class KitObjectPool : public Component {
  SF_COMPONENT(KitObjectPool)

 public:
  std::vector<std::string> prefabs;
  int prewarm = 0;
  static void reflect(TypeBuilder<KitObjectPool>& type);

  void awake() override;

  /// An active copy: from `pool`, or for pool 0 a new copy of `prefab`; null (error logged) on failure.
  GameObject* spawn(int pool, const std::string& prefab = {});
  /// Gives a copy back to `pool` (deactivated), or destroys it for pool 0.
  void release(GameObject& copy, int pool);
  /// Copies waiting in a pool (0 for pool 0 or an unknown one).
  int Pooled(int pool) const;

 private:
  bool knows(int pool) const { return pool >= 1 && pool <= static_cast<int>(pools_.size()); }
  int checked(int pool) const;

  std::vector<std::unique_ptr<PrefabPool>> pools_;
};

}  // namespace platform::kit
