#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace platform {
class Engine;
}

namespace platform::desktop {

/// Where the world is seen from: the first active kit camera, placed as it places itself (at the
/// player's eye, or behind and above it in third person) from the player's state of this frame.
struct WorldView {
  static constexpr float kNear = 0.05f;
  static constexpr float kFar = 400.0f;

  glm::vec3 eye{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  float fieldOfView = 60.0f;  ///< vertical, degrees
  bool thirdPerson = false;

  /// Null when the scene has no active kit camera following a player (menus, the splash).
  static std::optional<WorldView> of(Engine& engine);
  /// World to clip space for a view of this width over height. The world's axes are +x right, +y up
  /// and +z forward.
  glm::mat4 viewProjection(float aspect) const;
  /// Where a world point lands on the 1920 × 1080 canvas; nothing when it is behind the eye.
  std::optional<glm::vec2> toCanvas(glm::vec3 point) const;
};

}  // namespace platform::desktop
