#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace platform::desktop {

/// Game controllers through SDL's game controller API, filling the same input record as the mouse and
/// keys. While playing (the game locks the cursor):
///   left stick        the movement stick
///   right stick       look motion, a full deflection turning at a steady rate whatever the framerate
///   right trigger     the touch button "Fire"; left trigger the grenade key G
///   X or B            the reload key R; Start the back key (the pause)
///   Y, right shoulder the next-weapon key E; left shoulder the previous-weapon key Q
/// On menus and panels, a focus moves between the controls drawn: d-pad or left stick moves it to the
/// nearest one that way, A presses it as a tap there would, B and Start are the back key.
class DesktopGamepad {
 public:
  /// Turn rate of a full right-stick deflection, in mouse counts a second: half a turn a second at the
  /// default look sensitivity.
  static constexpr float kLookCountsPerSecond = 1800.0f;

  explicit DesktopGamepad(Engine& engine);
  ~DesktopGamepad();
  DesktopGamepad(const DesktopGamepad&) = delete;
  DesktopGamepad& operator=(const DesktopGamepad&) = delete;

  /// One event; false when it is not a controller's.
  bool handle(const SDL_Event& event, bool playing);
  /// Once a frame, after the events: the right stick's look over `seconds`.
  void update(bool playing, double seconds);
  /// The control the focus is on while on menus, if it still lives.
  const GameObject* focus() const;

 private:
  void removed(int instance);
  void axis(int axis, float value, bool playing);
  void button(int button, bool down, bool playing);
  void playButton(int button, bool down);
  void menuButton(int button, bool down);
  void moveFocus(glm::vec2 direction);
  void key(KeyCode code, bool down);

  Engine& engine_;
  std::vector<_SDL_GameController*> opened_;
  glm::vec2 move_{0, 0};
  glm::vec2 look_{0, 0};
  bool fire_ = false;
  bool grenade_ = false;
  bool navigating_ = false;  ///< the left stick is out of the middle on a menu
  Ref<GameObject> focus_;
};

}  // namespace platform::desktop
