#pragma once

#include <deque>
#include <functional>

#include "platform/core/EngineService.h"

namespace platform {

class Engine;

/// Work that only makes a later step quicker, such as parsing a file that is about to be loaded, done
/// when the main thread would otherwise sit waiting (for a download, say). A task must leave behind only
/// what the later step would make itself, so whether and when it runs changes nothing but the time the
/// later step takes.
class IdleWork : public EngineService {
 public:
  explicit IdleWork(Engine&) {}

  void add(std::function<void()> task);
  /// Runs the queued tasks, oldest first, for as long as `waiting` answers true; the rest stay queued.
  void runWhile(const std::function<bool()>& waiting);

 private:
  std::deque<std::function<void()>> tasks_;
};

}  // namespace platform
