#include "platform/input/Input.h"

#include <utility>

namespace platform {

void Input::queuePointerButton(int button, bool down) {
  if (validButton(button)) queued_.push_back({pointerSlot(button), down});
}

void Input::queuePress(std::size_t slot) {
  queued_.push_back({slot, true});
  releaseNextFrame_.push_back(slot);
}

void Input::apply(const Change& change) {
  if (held_.test(change.slot) == change.down) return;
  held_.set(change.slot, change.down);
  (change.down ? down_ : up_).set(change.slot);
}

void Input::beginFrame() {
  down_.reset();
  up_.reset();
  // Taps queued last frame release now, before this frame's own changes, so a tap repeated every
  // frame reads as a new press each time.
  for (const std::size_t slot : std::exchange(pendingRelease_, {})) apply({slot, false});
  for (const Change& change : std::exchange(queued_, {})) apply(change);
  pendingRelease_ = std::exchange(releaseNextFrame_, {});
  pointerPosition_ = queuedPointerPosition_;
}

}  // namespace platform
