#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rule of the components a chapter scene holds once: at start, if another live copy already holds
/// the slot, this copy destroys its own object; otherwise it takes the slot. Returns whether `self`
/// holds it.
template <class T>
bool claimSceneInstance(platform::Ref<T>& slot, T& self) {
  T* current = slot.live();
  if (current && current != &self) {
    self.engine().destroy(self.gameObject());
    return false;
  }
  slot = std::static_pointer_cast<T>(self.shared_from_this());
  return true;
}
