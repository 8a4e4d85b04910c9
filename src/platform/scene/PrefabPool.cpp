/*
 * Hands out the copy given back last, and builds a new one when none is usable.
 */
#include "platform/scene/PrefabPool.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

PrefabPool::PrefabPool(Engine& engine, std::string prefabName, GameObject* parent)
    : engine_(engine), prefabName_(std::move(prefabName)) {
  if (parent) parent_ = parent->shared_from_this();
}

GameObject* PrefabPool::take() {
  while (!pooled_.empty()) {
    GameObject* copy = pooled_.back().get();
    pooled_.pop_back();
    // Dead copies leave the pool here, as they are popped before the check.
    if (!copy || copy->isBeingDestroyed()) continue;
    copy->setActive(true);
    return copy;
  }
  return engine_.instantiate(prefabName_, parent_.get());
}

void PrefabPool::giveBack(GameObject& copy) {
  copy.setActive(false);
  // A second entry for one copy would let take() hand it to two users.
  if (std::none_of(pooled_.begin(), pooled_.end(), [&](const Ref<GameObject>& ref) { return ref == &copy; }))
    pooled_.emplace_back(copy.shared_from_this());
}

void PrefabPool::prewarm(std::size_t count) {
  // Counts copies already waiting: with 3 pooled, a `count` of 5 builds 2.
  while (pooled_.size() < count) {
    GameObject* copy = engine_.instantiate(prefabName_, parent_.get());
    if (!copy) return;
    giveBack(*copy);
  }
}

}  // namespace platform
