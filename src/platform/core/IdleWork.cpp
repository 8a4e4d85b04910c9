#include "platform/core/IdleWork.h"

#include <utility>

namespace platform {

void IdleWork::add(std::function<void()> task) {
  tasks_.push_back(std::move(task));
}

void IdleWork::runWhile(const std::function<bool()>& waiting) {
  while (!tasks_.empty() && waiting()) {
    // Taken off first: a task may queue another.
    const std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
  }
}

}  // namespace platform
