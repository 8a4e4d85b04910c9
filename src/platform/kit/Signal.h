#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform::kit {

/// A list of subscribers called in subscription order. A handler may subscribe or unsubscribe others
/// (itself included) while it runs: emit walks a copy, and skips those removed meanwhile.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(const Args&...)>;

  /// Answers an id for unsubscribe; never 0.
  int subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void unsubscribe(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void emit(const Args&... args) const {
    const auto snapshot = handlers_;
    for (const Entry& entry : snapshot)
      if (subscribed(entry.id)) entry.handler(args...);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  bool subscribed(int id) const {
    for (const Entry& entry : handlers_)
      if (entry.id == id) return true;
    return false;
  }
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace platform::kit
