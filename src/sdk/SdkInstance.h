#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The SDK's class-level instances are weak references, so "has a live instance" is `if (slot)`.

/// Keeps `object` across scene loads by marking its root, so that the SDK's objects can sit under one
/// prefab root without being torn off it.
inline void keepAcrossScenes(platform::GameObject& object) {
  platform::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  object.engine().dontDestroyOnLoad(*root);
}

/// Records `component` as the class-level instance held in `slot`.
template <class T>
void recordInstance(platform::Ref<T>& slot, T& component) {
  slot = std::static_pointer_cast<T>(component.shared_from_this());
}

/// Records the first live T of the running engine's loaded scenes in `slot`; null when there is none.
template <class T>
T* findInstance(platform::Ref<T>& slot) {
  platform::Engine* engine = platform::Engine::current();
  T* found = engine ? engine->template findFirst<T>() : nullptr;
  if (found) recordInstance(slot, *found);
  return found;
}

/// As findInstance, and keeps the found object's SDK tree across scene loads.
template <class T>
T* findKeptInstance(platform::Ref<T>& slot) {
  T* found = findInstance(slot);
  if (found) keepAcrossScenes(found->gameObject());
  return found;
}
