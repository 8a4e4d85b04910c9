#pragma once

#include <functional>
#include <memory>
#include <vector>

/// A class-level "configuration is ready" event. Listeners are tied to an owner and are skipped (and
/// dropped) once the owner is gone, so a component that vanished without unsubscribing is never
/// called.
class SdkReadyEvent {
 public:
  using Listener = std::function<void()>;
  using Owner = std::weak_ptr<const void>;

  /// Adds a listener; an owner listens at most once, so subscribing again replaces its listener.
  void subscribe(const Owner& owner, Listener listener);
  void unsubscribe(const Owner& owner);
  /// Calls every listener whose owner is still alive, in subscription order.
  void raise();

 private:
  struct Entry {
    Owner owner;
    Listener listener;
  };

  std::vector<Entry> entries_;
};
