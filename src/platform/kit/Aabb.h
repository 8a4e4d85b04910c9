/*
 * A box given by two corners, whose tests count the boundary as inside, so boxes that merely touch
 * overlap.
 */
#pragma once

#include <glm/vec3.hpp>

namespace platform::kit {

/// An axis-aligned box in metres, min corner and max corner.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  static Aabb fromCenter(glm::vec3 center, glm::vec3 halfExtents) {
    return {center - halfExtents, center + halfExtents};
  }
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool contains(glm::vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  // A negative `by` shrinks the box and can turn it inside out: a 1 m box shrunk by 0.6 fails
  // isValid().
  Aabb expanded(float by) const { return {min - glm::vec3(by), max + glm::vec3(by)}; }
  bool isValid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
};

}  // namespace platform::kit
