#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Player input as the frame sees it. Presses are queued (by the backend or the scenario runner) and
/// become visible at the start of the next frame, for that one frame.
class Input {
 public:
  bool backKeyDown() const { return backKeyDown_; }
  bool pointerDown() const { return pointerDown_; }
  /// A touch-controls button held down ("Fire", ...).
  bool touchButtonHeld(std::string_view name) const;

  bool cursorLocked() const { return cursorLocked_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  void queueBackKey() { queuedBackKey_ = true; }
  void queuePointer() { queuedPointer_ = true; }
  void queueTouchButton(std::string name, bool held) { queuedTouch_[std::move(name)] = held; }

  void beginFrame();

 private:
  bool backKeyDown_ = false;
  bool pointerDown_ = false;
  bool queuedBackKey_ = false;
  bool queuedPointer_ = false;
  bool cursorLocked_ = false;
  bool cursorVisible_ = true;
  std::map<std::string, bool, std::less<>> touchHeld_;
  std::map<std::string, bool, std::less<>> queuedTouch_;
};

}  // namespace platform
