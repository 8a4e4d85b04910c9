#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "platform/kit/Aabb.h"

namespace platform::kit {

/// A volume that reports agents entering, staying in and leaving it; it never blocks movement.
struct Trigger {
  enum class Shape { Box, Sphere };
  Shape shape = Shape::Box;
  Aabb box;                ///< the volume when shape is Box
  glm::vec3 center{0.0f};  ///< the volume when shape is Sphere
  float radius = 0.0f;
  std::string tag;  ///< copied into every event, so handlers need no lookup
  std::uint64_t user = 0;

  static Trigger makeBox(const Aabb& volume, std::string tagText) {
    return {Shape::Box, volume, {}, 0.0f, std::move(tagText), 0};
  }
  static Trigger makeSphere(glm::vec3 c, float r, std::string tagText) {
    return {Shape::Sphere, {c - glm::vec3(r), c + glm::vec3(r)}, c, r, std::move(tagText), 0};
  }
  Aabb bounds() const {
    return shape == Shape::Box ? box : Aabb{center - glm::vec3(radius), center + glm::vec3(radius)};
  }
};

}  // namespace platform::kit
