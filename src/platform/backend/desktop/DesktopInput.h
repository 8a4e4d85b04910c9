#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/UiDrawList.h"
#include "platform/backend/desktop/UiRenderer.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

union SDL_Event;
struct SDL_Window;

namespace platform {
class Engine;
class GameObject;
class InputField;
}  // namespace platform

namespace platform::desktop {

/// Turns the window's events into the game's input:
///   mouse or touch on a widget    a press of the top-most control under it (see UiDrawList), on release
///   WASD / arrows                 the player's movement stick
///   mouse, while captured         the look controller; left button "Fire"
///   G, R, Escape                  "Throw Grenade", reload, the back key
///   1 to 9                        the digit keys, and the key hook (the weapon panel)
///   Tab                           frees or takes back the mouse while playing
///   focus lost / regained         the application pauses / resumes
/// The mouse is captured while the game locks the cursor (playing) and free on menus and panels.
class DesktopInput {
 public:
  /// Given a digit key 1 to 9 as it goes down; the application binds it to the game.
  using KeyHook = std::function<void(KeyCode)>;

  explicit DesktopInput(Engine& engine) : engine_(engine) {}

  void setKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }
  /// One event; `items` is what was drawn last, so a press reaches what the player sees.
  void handle(const SDL_Event& event, const Letterbox& letterbox, const std::vector<UiDrawItem>& items);
  /// Once a frame, after the events: the stick, and the mouse's capture.
  void update(SDL_Window* window);
  bool closeRequested() const { return closeRequested_; }
  /// The pressed control and the focused field, if they still live.
  UiState uiState(bool caretOn) const;

 private:
  void pointerDown(glm::vec2 canvas, const std::vector<UiDrawItem>& items);
  void pointerUp(glm::vec2 canvas, const std::vector<UiDrawItem>& items);
  void drag(glm::vec2 canvas);
  void key(int sdlKey, bool down, bool repeat);
  void commitTyping();
  bool captured() const;

  Engine& engine_;
  KeyHook keyHook_;
  // Weak: a scene load may take them away between a press and its release.
  Ref<GameObject> pressed_;
  Ref<Component> focused_;
  std::string typing_;
  bool closeRequested_ = false;
  bool freedByPlayer_ = false;
  bool wasCaptured_ = false;
  int left_ = 0, right_ = 0, forward_ = 0, back_ = 0;
  glm::vec2 lastStick_{0.0f};
};

}  // namespace platform::desktop
