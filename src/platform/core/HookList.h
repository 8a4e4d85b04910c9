#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

/// The components of one per-frame hook (update, fixedUpdate, ...), in creation order. Components that
/// have gone inactive are parked (taken out) at the end of the frame, so an inactive object costs the
/// frames nothing however many pile up; one that is enabled again is put back in its place at once, and
/// a walk in progress stays on course, as if it had never left.
class HookList {
 public:
  explicit HookList(std::uint8_t bit) : bit_(bit) {}

  void add(Component& component) { list_.push_back(&component); }
  /// Calls `hook` on the started, live, active components, by index and size at entry: components
  /// added during the walk wait for their start.
  template <class Hook>
  void forEach(Hook hook);
  /// Takes out the started components that are inactive now.
  void parkInactive();
  /// Puts a parked component back (nothing when it is not parked here).
  void unpark(Component& component);
  /// Drops the components marked for destruction.
  void eraseDestroyed();

 private:
  struct Walk {
    std::size_t index;
    std::size_t count;
  };
  std::uint8_t bit_;
  std::vector<Component*> list_;
  Walk* walk_ = nullptr;
};

template <class Hook>
void HookList::forEach(Hook hook) {
  Walk walk{0, list_.size()};
  Walk* outer = walk_;
  walk_ = &walk;
  for (; walk.index < walk.count; ++walk.index) {
    Component* component = list_[walk.index];
    if (component->started_ && !component->destroyPending_ && component->isActiveAndEnabled())
      hook(*component);
  }
  walk_ = outer;
}

}  // namespace platform
