#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rule of the screens that exist once per run: the first live copy becomes the class-level
/// instance and its whole tree survives scene loads; a later copy destroys its own object. Returns
/// whether `self` is the instance.
template <class T>
bool claimPersistentInstance(platform::Ref<T>& slot, T& self) {
  T* current = slot.live();
  if (current && current != &self) {
    self.engine().destroy(self.gameObject());
    return false;
  }
  slot = std::static_pointer_cast<T>(self.shared_from_this());
  platform::GameObject* root = &self.gameObject();
  while (root->parent()) root = root->parent();
  self.engine().dontDestroyOnLoad(*root);
  return true;
}
