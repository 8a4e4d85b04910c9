#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace platform {

/// Player input as the frame sees it. A backend (or the scenario runner) queues key and
/// pointer changes between frames; they become visible together at the start of the next frame.
/// Touch-controls buttons by name are the touch kit's (platform/touch/TouchControls.h).
/// "Down" and "up" are true for the one frame in which the change became visible, "held" from the
/// press to the release. A press queued without a release (queueKeyPress) is released one frame later,
/// as a tap is.
class Input {
 public:
  static constexpr int kPointerButtons = 3;

  bool keyDown(KeyCode key) const { return down_.test(keySlot(key)); }
  bool keyHeld(KeyCode key) const { return held_.test(keySlot(key)); }
  bool keyUp(KeyCode key) const { return up_.test(keySlot(key)); }
  bool backKeyDown() const { return keyDown(KeyCode::Back); }

  /// Pointer position on the 1920 x 1080 canvas, y down from the top-left corner.
  glm::vec2 pointerPosition() const { return pointerPosition_; }
  /// Buttons 0 (primary) to kPointerButtons - 1; any other button reads as never pressed.
  bool pointerDown(int button = 0) const { return testPointer(down_, button); }
  bool pointerHeld(int button = 0) const { return testPointer(held_, button); }
  bool pointerUp(int button = 0) const { return testPointer(up_, button); }

  bool cursorLocked() const { return cursorLocked_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  void queueKey(KeyCode key, bool down) { queued_.push_back({keySlot(key), down}); }
  /// Down in the next frame, up in the one after.
  void queueKeyPress(KeyCode key) { queuePress(keySlot(key)); }
  void queueBackKey() { queueKeyPress(KeyCode::Back); }
  void queuePointerMove(glm::vec2 position) { queuedPointerPosition_ = position; }
  /// Ignored for a button outside 0 to kPointerButtons - 1.
  void queuePointerButton(int button, bool down);
  /// The primary pointer button taps at the current position.
  void queuePointer() { queuePress(pointerSlot(0)); }

  void beginFrame();

 private:
  // Keys and pointer buttons share one bit set: pointer buttons sit above every key code.
  static constexpr std::size_t kSlots = 256 + kPointerButtons;
  struct Change {
    std::size_t slot;
    bool down;
  };

  using Slots = std::bitset<kSlots>;

  static std::size_t keySlot(KeyCode key) { return static_cast<std::size_t>(key); }
  static std::size_t pointerSlot(int button) { return 256 + static_cast<std::size_t>(button); }
  static bool validButton(int button) { return button >= 0 && button < kPointerButtons; }
  static bool testPointer(const Slots& slots, int button) {
    return validButton(button) && slots.test(pointerSlot(button));
  }
  void queuePress(std::size_t slot);
  void apply(const Change& change);

  Slots held_;
  Slots down_;
  Slots up_;
  std::vector<Change> queued_;
  std::vector<std::size_t> releaseNextFrame_;
  std::vector<std::size_t> pendingRelease_;
  glm::vec2 pointerPosition_{0, 0};
  glm::vec2 queuedPointerPosition_{0, 0};
  bool cursorLocked_ = false;
  bool cursorVisible_ = true;
};

}  // namespace platform
