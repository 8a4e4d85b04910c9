#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

/// Delayed calls by name on game time. A min-heap on the due time, so a frame with thousands of pending
/// calls and none due costs one comparison. Canceled entries are dropped lazily.
class DelayedCalls {
 public:
  void add(Component& target, std::string_view name, double dueTime);
  /// Cancels the target's calls of that name; an empty name cancels all of them.
  void cancel(const Component* target, std::string_view name);
  bool has(const Component* target, std::string_view name) const;
  /// Runs every call due at `now`, earliest first (in order of request on equal times). Calls made
  /// by these calls that are already due run in the same pass.
  void runDue(double now);
  std::size_t pending() const { return heap_.size(); }

 private:
  struct Entry {
    double due;
    std::uint64_t sequence;
    const Component* key;
    std::weak_ptr<Component> target;
    std::string name;
    bool canceled;
  };
  static bool later(const Entry& a, const Entry& b);
  static void call(Component& target, const std::string& name);

  std::vector<Entry> heap_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace platform
