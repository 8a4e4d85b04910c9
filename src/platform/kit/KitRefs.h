#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::kit {

/// A weak reference to a live component (none for null).
template <class T>
Ref<T> refTo(T* component) {
  if (!component) return {};
  return Ref<T>(std::static_pointer_cast<T>(component->shared_from_this()));
}

}  // namespace platform::kit
