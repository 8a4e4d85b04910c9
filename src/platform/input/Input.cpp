#include "platform/input/Input.h"

#include <utility>

namespace platform {

bool Input::touchButtonHeld(std::string_view name) const {
  const auto found = touchHeld_.find(name);
  return found != touchHeld_.end() && found->second;
}

void Input::beginFrame() {
  backKeyDown_ = std::exchange(queuedBackKey_, false);
  pointerDown_ = std::exchange(queuedPointer_, false);
  for (auto& [name, held] : queuedTouch_) touchHeld_[name] = held;
  queuedTouch_.clear();
}

}  // namespace platform
