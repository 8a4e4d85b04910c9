#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/kit/Aabb.h"

namespace platform::kit {

/// An upright capsule standing on `feet`: total height `height` (at least 2 × radius), in metres.
struct VerticalCapsule {
  glm::vec3 feet{0.0f};
  float radius = 0.4f;
  float height = 1.8f;

  float segmentBottom() const { return feet.y + radius; }
  float segmentTop() const { return feet.y + height - radius; }
  Aabb bounds() const {
    return {{feet.x - radius, feet.y, feet.z - radius}, {feet.x + radius, feet.y + height, feet.z + radius}};
  }
};

/// Where a ray meets a shape: distance along the unit direction and the surface normal there.
struct RayContact {
  float distance = 0.0f;
  glm::vec3 normal{0.0f};
};

/// How far and which way to move a capsule out of a shape it overlaps (depth 0: just touching).
struct Penetration {
  glm::vec3 normal{0.0f};
  float depth = 0.0f;
};

// Every ray function takes a unit direction and answers the first contact within [0, maxDistance].
// A ray that starts inside a box meets it at distance 0, facing back along the ray.
std::optional<RayContact> rayBox(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Aabb& box);
std::optional<RayContact> raySphere(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    glm::vec3 center, float radius);
std::optional<RayContact> rayCapsule(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const VerticalCapsule& capsule);

/// Null when the capsule is clear of the box; touching counts as overlap.
std::optional<Penetration> capsuleBoxPenetration(const VerticalCapsule& capsule, const Aabb& box);
/// The point of the capsule's inner segment closest to `point`.
glm::vec3 closestOnSegment(const VerticalCapsule& capsule, glm::vec3 point);

}  // namespace platform::kit
