#pragma once

#include <bitset>
#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/KeyMap.h"

namespace platform {

/// The per-frame input record: what a person's devices did, as the frame sees it. Every driver (the
/// window's events, the scenario runner, the autoplay bot) queues into it between frames; the queued
/// changes become visible together at the start of the next frame (Engine.h, step 1) and stay as they
/// are for the whole frame:
///   - keys and pointer buttons: "down" and "up" in the one frame the change became visible, "held" from
///     the press to the release; a press queued without a release (queueKeyPress, queuePointer) is
///     released one frame later, as a tap is;
///   - the pointer's position on the 1920 x 1080 canvas (the widgets' hit test, platform/ui, turns its
///     presses into clicks);
///   - look motion: relative mouse counts summed over the frame (the look controller turns them into
///     degrees);
///   - the movement stick, which stays where it was last put: by queueStick, or by the movement keys
///     (W A S D and the arrows), which put it whenever one of them goes down or up.
/// A key a person presses (queueKey, queueKeyPress) goes through the key map the game sets, so a
/// rebound key reads as the key it stands in for; while a key is wanted (captureNextKey) the next one
/// pressed is taken as it is and reaches nothing else.
/// Touch-controls buttons by name ("Fire", "Throw Grenade") are the touch kit's
/// (platform/touch/TouchControls.h).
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

  /// Relative look motion of this frame in mouse counts: x to the right, y downwards.
  glm::vec2 lookDelta() const { return look_; }
  /// The movement stick: x -1 (left) to 1 (right), y -1 (back) to 1 (forward).
  glm::vec2 stick() const { return stick_; }
  /// True in the frame the stick was put somewhere else.
  bool stickChanged() const { return stickChanged_; }

  bool cursorLocked() const { return cursorLocked_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  /// A key of a keyboard, as pressed: through the key map.
  void queueKey(KeyCode key, bool down);
  /// Down in the next frame, up in the one after; through the key map.
  void queueKeyPress(KeyCode key);
  /// A key as the game reads it, past the key map: a controller's buttons stand for those.
  void queueGameKey(KeyCode key, bool down) { queued_.push_back({keySlot(key), down}); }
  void queueBackKey() { queueKeyPress(KeyCode::Back); }
  void queuePointerMove(glm::vec2 position) { queuedPointerPosition_ = position; }
  /// Ignored for a button outside 0 to kPointerButtons - 1.
  void queuePointerButton(int button, bool down);
  /// The primary pointer button taps at the current position.
  void queuePointer() { queuePress(pointerSlot(0)); }
  /// Adds to the next frame's look motion; a count that is not finite is dropped.
  void queueLook(glm::vec2 counts);
  /// Puts the stick for the next frame, each axis clamped to -1..1 (not finite: 0).
  void queueStick(glm::vec2 stick);

  const KeyMap& keyMap() const { return map_; }
  /// A different map releases every held key: its release would otherwise read as another key.
  void setKeyMap(const KeyMap& map);

  /// The next key pressed is taken, unmapped, as capturedKey() of the frame after, and neither it nor
  /// its release reaches the keys.
  void captureNextKey();
  void stopKeyCapture() { capturing_ = false; }
  bool capturingKey() const { return capturing_; }
  std::optional<KeyCode> capturedKey() const { return captured_; }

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
  glm::vec2 keysStick() const;
  bool movementKeyChanged() const;
  bool captured(KeyCode key, bool down);

  Slots held_;
  Slots down_;
  Slots up_;
  std::vector<Change> queued_;
  std::vector<std::size_t> releaseNextFrame_;
  std::vector<std::size_t> pendingRelease_;
  glm::vec2 pointerPosition_{0, 0};
  glm::vec2 queuedPointerPosition_{0, 0};
  glm::vec2 look_{0, 0};
  glm::vec2 queuedLook_{0, 0};
  glm::vec2 stick_{0, 0};
  glm::vec2 queuedStick_{0, 0};
  bool stickChanged_ = false;
  KeyMap map_;
  bool capturing_ = false;
  std::optional<KeyCode> queuedCapture_;
  std::optional<KeyCode> captured_;
  std::bitset<256> swallowRelease_;
  bool cursorLocked_ = false;
  bool cursorVisible_ = true;
};

}  // namespace platform
