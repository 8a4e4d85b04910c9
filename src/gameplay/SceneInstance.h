#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rule of the components a chapter scene holds once: at start, if another live copy already holds
/// the slot, this copy destroys its own object; otherwise it takes the slot. Returns whether `self`
/// holds it.
template <class T>
bool claimSceneInstance(platform::Ref<T>& slot, T& self) {
  T* current = slot.get();
  if (current && current != &self && !current->isBeingDestroyed()) {
    self.engine().destroy(self.gameObject());
    return false;
  }
  slot = std::static_pointer_cast<T>(self.shared_from_this());
  return true;
}

/// The instance in `slot` unless it is marked for destruction.
template <class T>
T* sceneInstance(const platform::Ref<T>& slot) {
  T* current = slot.get();
  return current && !current->isBeingDestroyed() ? current : nullptr;
}
