/*
 * Collects device input in queues and turns it into one stable picture per frame. The queue
 * methods only record changes; beginFrame() replays them through apply(), which keeps the held,
 * down and up bits consistent. Keyboard keys first pass captured(), which may take them for a
 * rebinding, and then the key map.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void Input::queueKey(KeyCode key, bool down) {
  if (captured(key, down)) return;
  if (const auto read = map_.read(key)) queued_.push_back({keySlot(*read), down});
}

void Input::queueKeyPress(KeyCode key) {
  if (captured(key, true)) {
    swallowRelease_.reset(keySlot(key));  // a tap brings no release of its own to swallow
    return;
  }
  if (const auto read = map_.read(key)) queuePress(keySlot(*read));
}

// Returns true when the key must go no further. A captured press marks its key in swallowRelease_,
// so the matching release is dropped even though capturing has ended by then.
bool Input::captured(KeyCode key, bool down) {
  const std::size_t slot = keySlot(key);
  if (!down && swallowRelease_.test(slot)) {
    swallowRelease_.reset(slot);
    return true;
  }
  if (!down || !capturing_) return false;
  capturing_ = false;
  queuedCapture_ = key;
  swallowRelease_.set(slot);
  return true;
}

void Input::captureNextKey() {
  capturing_ = true;
  queuedCapture_.reset();
}

void Input::setKeyMap(const KeyMap& map) {
  if (map == map_) return;
  map_ = map;
  // Covers the 256 key slots only, so pointer buttons stay held across a map change.
  for (std::size_t slot = 0; slot < swallowRelease_.size(); ++slot)
    if (held_.test(slot)) queued_.push_back({slot, false});
}

void Input::queuePointerButton(int button, bool down) {
  if (validButton(button)) queued_.push_back({pointerSlot(button), down});
}

void Input::queuePress(std::size_t slot) {
  queued_.push_back({slot, true});
  releaseNextFrame_.push_back(slot);
}

void Input::queueLook(glm::vec2 counts) {
  if (std::isfinite(counts.x) && std::isfinite(counts.y)) queuedLook_ += counts;
}

void Input::queueStick(glm::vec2 stick) {
  const auto axis = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
  queuedStick_ = {axis(stick.x), axis(stick.y)};
}

void Input::apply(const Change& change) {
  // A repeated press or a release of a key not held changes nothing. A press and release queued in
  // the same frame set both the down and up bits and leave the key not held.
  if (held_.test(change.slot) == change.down) return;
  held_.set(change.slot, change.down);
  (change.down ? down_ : up_).set(change.slot);
}

glm::vec2 Input::keysStick() const {
  // Two keys for one direction count once, and opposite directions cancel to 0.
  const auto held = [this](KeyCode a, KeyCode b) { return keyHeld(a) || keyHeld(b) ? 1.0f : 0.0f; };
  return {held(KeyCode::D, KeyCode::Right) - held(KeyCode::A, KeyCode::Left),
          held(KeyCode::W, KeyCode::Up) - held(KeyCode::S, KeyCode::Down)};
}

bool Input::movementKeyChanged() const {
  for (const KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Up, KeyCode::Left,
                            KeyCode::Down, KeyCode::Right})
    if (keyDown(key) || keyUp(key)) return true;
  return false;
}

void Input::beginFrame() {
  down_.reset();
  up_.reset();
  // Taps queued last frame release now, before this frame's own changes, so a tap repeated every
  // frame reads as a new press each time.
  for (const std::size_t slot : std::exchange(pendingRelease_, {})) apply({slot, false});
  for (const Change& change : std::exchange(queued_, {})) apply(change);
  // Moved on only after the presses were applied: a tap queued before frame 1 is down in frame 1
  // and released in frame 2.
  pendingRelease_ = std::exchange(releaseNextFrame_, {});
  captured_ = std::exchange(queuedCapture_, std::nullopt);
  pointerPosition_ = queuedPointerPosition_;
  look_ = std::exchange(queuedLook_, {0, 0});
  // The keys take the stick only when one of them changes, so a value from queueStick() survives
  // while they rest.
  if (movementKeyChanged()) queuedStick_ = keysStick();
  stickChanged_ = queuedStick_ != stick_;
  stick_ = queuedStick_;
}

}  // namespace platform
