/*
 * Keeps button state by name and brings it up to date on demand: changes are queued with their
 * frame number, and a read or a lock first applies those from earlier frames. A press or release
 * edge is found by comparing the frame of the last change with the current one, so nothing has to
 * be reset between frames.
 */
#include "platform/touch/TouchControls.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace platform {

void TouchControls::queue(std::string name, bool isHeld) {
  queued_.push_back({std::move(name), isHeld, engine_.time().frameCount()});
}

void TouchControls::catchUp() const {
  // Changes become visible at the first read in a later frame than the one they were queued in.
  const std::uint64_t frame = engine_.time().frameCount();
  std::size_t applied = 0;
  // The queue is in frame order, so the loop can stop at the first change of the current frame: of
  // changes queued in frames 4, 4 and 5, a read in frame 5 applies two.
  for (; applied < queued_.size() && queued_[applied].queuedFrame < frame; ++applied) {
    const Change& change = queued_[applied];
    Button& button = buttons_[change.name];
    // A repeated press must not renew changedFrame, or down would report the button a second time.
    if (button.locked || button.held == change.held) continue;
    button.held = change.held;
    button.changedFrame = frame;
  }
  queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(applied));
}

const TouchControls::Button* TouchControls::find(std::string_view name) const {
  catchUp();
  const auto found = buttons_.find(name);
  return found == buttons_.end() ? nullptr : &found->second;
}

bool TouchControls::held(std::string_view name) const {
  const Button* button = find(name);
  return button && button->held;
}

bool TouchControls::down(std::string_view name) const {
  const Button* button = find(name);
  return button && button->held && button->changedFrame == engine_.time().frameCount();
}

bool TouchControls::up(std::string_view name) const {
  const Button* button = find(name);
  return button && !button->held && button->changedFrame == engine_.time().frameCount();
}

void TouchControls::lock(std::string_view name, bool isLocked) {
  // Applied before the lock is set, so earlier changes are judged by the old lock state.
  catchUp();
  auto found = buttons_.find(name);
  if (found == buttons_.end()) found = buttons_.emplace(std::string(name), Button{}).first;
  Button& button = found->second;
  button.locked = isLocked;
  if (isLocked && button.held) {
    button.held = false;
    button.changedFrame = engine_.time().frameCount();
  }
}

bool TouchControls::locked(std::string_view name) const {
  const Button* button = find(name);
  return button && button->locked;
}

void TouchControls::lockCursor() {
  engine_.input().setCursorLocked(true);
  engine_.input().setCursorVisible(false);
}

void TouchControls::releaseCursor() {
  engine_.input().setCursorLocked(false);
  engine_.input().setCursorVisible(true);
}

}  // namespace platform
