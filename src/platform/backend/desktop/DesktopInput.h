#pragma once

#include <bitset>
#include <glm/vec2.hpp>

#include "platform/backend/desktop/DesktopGamepad.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/UiRenderer.h"
#include "platform/input/KeyCode.h"

union SDL_Event;
struct SDL_Window;

namespace platform {
class Engine;
}  // namespace platform

namespace platform::desktop {

/// Fills the engine's input record from the window's events, and nothing more: what the record means
/// to the widgets (PointerInput) and to the player (the look controller, the body, the game's keys) is
/// decided where every driver's input goes.
///   mouse or touch, mouse free       the pointer on the canvas and its primary button
///   mouse motion, while captured     look motion in counts; the buttons the keys MouseLeft (fire),
///                                    MouseRight and MouseMiddle, as while a binding waits for a key
///   letters, digits, arrows, Space,  the keys, through the game's key map (the record puts the
///   Enter, Backspace, Shift,         movement stick by W A S D and the arrows); Escape the back key
///   Control, F1 to F12
///   Tab                              also frees or takes back the mouse while playing
///   text, while a field is typed in  the field (Enter or Escape ends the edit)
///   focus lost / regained            the application pauses / resumes (and the window mutes)
///   a game controller                DesktopGamepad
/// The mouse is captured while the game locks the cursor (playing) and free on menus and panels.
class DesktopInput {
 public:
  /// What a key does to the window itself, read through the key map: F11 (or Alt+Enter) switches the
  /// full screen, F12 takes a screenshot, unless the settings moved them to other keys.
  enum class WindowKey { None, Fullscreen, Screenshot };

  explicit DesktopInput(Engine& engine);

  /// One event, in window pixels of `letterbox`.
  void handle(const SDL_Event& event, const Letterbox& letterbox);
  /// Once a frame, after the events: the mouse's capture and text input.
  void update(SDL_Window* window);
  /// For a key or mouse button event; None while the game waits for a key to bind.
  WindowKey windowKey(const SDL_Event& event) const;
  bool closeRequested() const { return closeRequested_; }
  bool focused() const { return focused_; }
  /// The pressed control, the focused field and the controller's focus, if they still live.
  UiState uiState(bool caretOn) const;

 private:
  void focus(bool focused);
  void pointer(glm::vec2 canvas, int down);
  void mouseButton(const SDL_Event& event, const Letterbox& letterbox);
  void key(int sdlKey, bool down, bool repeat);
  bool typing(int sdlKey, bool down);
  bool captured() const;
  void releaseMouseKeys();

  Engine& engine_;
  DesktopGamepad gamepad_;
  bool closeRequested_ = false;
  bool freedByPlayer_ = false;
  bool wasCaptured_ = false;
  bool textInput_ = false;
  bool focused_ = true;
  /// The mouse buttons that went down as keys: they go up as keys too, whatever the mouse does between.
  std::bitset<3> mouseKeysDown_;
};

}  // namespace platform::desktop
