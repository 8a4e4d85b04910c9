#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::kit {

/// A list of subscribers called in subscription order. A handler may subscribe or unsubscribe others
/// (itself included) while it runs: emit walks a copy, and skips those removed meanwhile.
/// A subscriber may hear only the emits about one key (an agent's object): emitFor reaches the plain
/// subscribers and those of its key, still in subscription order, and costs nothing for the others, so
/// a notice about one agent does not walk the handlers of every agent.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(const Args&...)>;

  /// Answers an id for unsubscribe; never 0.
  int subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  /// As subscribe, for the emits about `key` only (emitFor); plain emits skip it.
  int subscribeFor(const void* key, Handler handler) {
    keyed_[key].push_back({++lastId_, std::move(handler)});
    keyOf_[lastId_] = key;
    return lastId_;
  }
  void unsubscribe(int id) {
    if (const auto keyed = keyOf_.find(id); keyed != keyOf_.end()) {
      const auto list = keyed_.find(keyed->second);
      std::erase_if(list->second, [id](const Entry& e) { return e.id == id; });
      if (list->second.empty()) keyed_.erase(list);
      keyOf_.erase(keyed);
      return;
    }
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void emit(const Args&... args) const { run(handlers_, args...); }
  void emitFor(const void* key, const Args&... args) const {
    const auto keyed = keyed_.find(key);
    if (keyed == keyed_.end()) return run(handlers_, args...);
    std::vector<Entry> merged;
    merged.reserve(handlers_.size() + keyed->second.size());
    std::merge(handlers_.begin(), handlers_.end(), keyed->second.begin(), keyed->second.end(),
               std::back_inserter(merged), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    run(merged, args...);
  }
  std::size_t size() const { return handlers_.size() + keyOf_.size(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  void run(std::vector<Entry> snapshot, const Args&... args) const {
    for (const Entry& entry : snapshot)
      if (subscribed(entry.id)) entry.handler(args...);
  }
  bool subscribed(int id) const {
    if (keyOf_.contains(id)) return true;
    return std::any_of(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> handlers_;
  std::unordered_map<const void*, std::vector<Entry>> keyed_;
  std::unordered_map<int, const void*> keyOf_;
  int lastId_ = 0;
};

}  // namespace platform::kit
