#include "platform/core/HookList.h"

#include <algorithm>

namespace platform {

void HookList::parkInactive() {
  std::erase_if(list_, [this](Component* component) {
    // Started and disabled since: it comes back only through an enable, which unparks it.
    if (!component->started_ || component->enabledCalled_ || component->isActiveAndEnabled()) return false;
    component->parked_ |= bit_;
    return true;
  });
}

void HookList::unpark(Component& component) {
  if (!(component.parked_ & bit_)) return;
  component.parked_ &= static_cast<std::uint8_t>(~bit_);
  const auto at =
      std::lower_bound(list_.begin(), list_.end(), &component,
                       [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
  const auto position = static_cast<std::size_t>(at - list_.begin());
  list_.insert(at, &component);
  if (!walk_) return;
  // Back before the walk's place: the walk moves on with its component; after it: still to be visited.
  if (position <= walk_->index) ++walk_->index;
  if (position <= walk_->count) ++walk_->count;
}

void HookList::eraseDestroyed() {
  std::erase_if(list_, [](const Component* component) { return component->destroyPending_; });
}

}  // namespace platform
