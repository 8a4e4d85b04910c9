#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

/// A notice with listeners that each belong to a component. A listener is heard only while its owner
/// lives: from the frame the owner is marked for destruction it is skipped, and once the owner is gone
/// the connection is dropped. So a listener left on an object that outlives its owner (a persistent
/// panel, a static notice) can never call into a destroyed component.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void connect(const Component& owner, Listener listener) {
    connections_.push_back({owner.weak_from_this(), std::move(listener)});
  }
  /// Ends every connection `owner` made.
  void disconnect(const Component& owner) {
    std::erase_if(connections_, [&owner](const Connection& c) { return c.owner.lock().get() == &owner; });
  }
  void disconnectAll() { connections_.clear(); }
  /// The connections whose owner is still there (marked for destruction or not).
  std::size_t connectionCount() const {
    return static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                                  [](const Connection& c) { return !c.owner.expired(); }));
  }

  void emit(Args... args) {
    std::erase_if(connections_, [](const Connection& c) { return c.owner.expired(); });
    // A copy: a listener may connect or disconnect others, or destroy its own owner.
    const auto connections = connections_;
    for (const Connection& connection : connections) {
      const std::shared_ptr<const Component> owner = connection.owner.lock();
      if (owner && !owner->isBeingDestroyed()) connection.listener(args...);
    }
  }

 private:
  struct Connection {
    std::weak_ptr<const Component> owner;
    Listener listener;
  };
  std::vector<Connection> connections_;
};

}  // namespace platform
