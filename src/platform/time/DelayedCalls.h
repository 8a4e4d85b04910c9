#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;

/// Delayed calls by name on game time. A min-heap on the due time, so a frame with thousands of pending
/// calls and none due costs one comparison; the calls are also listed by owner, so canceling a
/// component's calls costs only its own calls, however many others wait.
class DelayedCalls {
 public:
  void add(Component& target, std::string_view name, double dueTime);
  /// Cancels the target's calls of that name; an empty name cancels all of them.
  void cancel(const Component* target, std::string_view name);
  bool has(const Component* target, std::string_view name) const;
  /// Runs every call due at `now` that was posted before the pass began, earliest first (in order of
  /// request on equal times). Calls posted by these calls wait for the next pass, even those already
  /// due, so a call that posts itself again with no delay runs once a frame, not forever.
  void runDue(double now);
  std::size_t pending() const { return calls_.size(); }

 private:
  using Sequence = std::uint64_t;
  struct Call {
    const Component* owner;
    std::weak_ptr<Component> target;
    std::string name;
  };
  struct Slot {
    double due;
    Sequence sequence;
  };
  static bool dueAfter(const Slot& a, const Slot& b);
  static void invoke(Component& target, const std::string& name);
  void forget(Sequence sequence, const Component* owner);
  void dropCanceledSlots();

  static constexpr std::size_t kCompactionFloor = 64;

  /// Canceled calls leave their slot behind; the slot is dropped when it reaches the top.
  std::vector<Slot> heap_;
  std::unordered_map<Sequence, Call> calls_;
  std::unordered_map<const Component*, std::vector<Sequence>> byOwner_;
  Sequence nextSequence_ = 0;
};

}  // namespace platform
