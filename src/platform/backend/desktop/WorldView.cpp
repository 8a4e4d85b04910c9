/*
 * Works out where the world is seen from and turns its points into places on the canvas. The view
 * comes from the first active camera that has a player, and toCanvas uses the same matrix as the
 * renderer, so what is placed with it lines up with the picture.
 */
#include "platform/backend/desktop/WorldView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "platform/backend/desktop/Letterbox.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitCamera.h"
#include "platform/kit/KitPlayer.h"
#include "platform/render/Animator.h"

namespace platform::desktop {

std::optional<WorldView> WorldView::of(Engine& engine) {
  for (kit::KitCamera* camera : engine.findAll<kit::KitCamera>()) {
    const kit::KitPlayer* player = camera->player.get();
    if (!camera->isActiveAndEnabled() || !player) continue;
    WorldView view;
    const glm::vec3 eye = player->eye();
    view.forward = player->aimDirection();
    view.thirdPerson = camera->thirdPerson;
    // With the player's eye at (0, 1.6, 0), aim along +z, distance 4 and height 1, the camera sits
    // at (0, 2.6, -4).
    view.eye =
        camera->thirdPerson ? eye - view.forward * camera->distance + glm::vec3(0, camera->height, 0) : eye;
    if (const auto* lens = camera->gameObject().getComponent<Camera>()) view.fieldOfView = lens->fieldOfView;
    return view;
  }
  return std::nullopt;
}

// Forward must not be parallel to the up vector, or the view has no sideways axis. NO means depth
// from -1 to 1, which the near layer in the vertex shader counts on.
glm::mat4 WorldView::viewProjection(float aspect) const {
  // The world is left-handed (+z forward, +x right), hence the left-handed matrices.
  const glm::mat4 view = glm::lookAtLH(eye, eye + forward, glm::vec3(0, 1, 0));
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, kNear, kFar);
  return projection * view;
}

std::optional<glm::vec2> WorldView::toCanvas(glm::vec3 point) const {
  const glm::vec4 clip =
      viewProjection(Letterbox::kCanvasWidth / Letterbox::kCanvasHeight) * glm::vec4(point, 1.0f);
  // Here w is the distance along forward; a point behind the eye would otherwise come out
  // mirrored.
  if (clip.w <= kNear) return std::nullopt;
  const glm::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
  // Canvas y runs downwards, so an ndc y of 0.5 lands a quarter of the way down. Points outside
  // the picture still get a position, beyond the canvas's edges.
  return glm::vec2((ndc.x + 1.0f) * 0.5f * Letterbox::kCanvasWidth,
                   (1.0f - ndc.y) * 0.5f * Letterbox::kCanvasHeight);
}

}  // namespace platform::desktop
