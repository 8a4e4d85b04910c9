/*
 * Casts rays at boxes, spheres and upright capsules, and finds the push that parts a capsule from
 * a box. The ray tests expect a unit direction: raySphere() drops the quadratic's leading
 * coefficient on that basis. A ray starting inside a box or sphere reports distance 0. A capsule
 * is handled as a vertical inner segment with a radius around it, so its ray test joins a side
 * wall with two end spheres, and its box test measures from the segment.
 */
#include "platform/kit/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace platform::kit {

std::optional<RayContact> rayBox(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Aabb& box) {
  if (box.contains(origin)) return RayContact{0.0f, -direction};
  // The ray is inside the box while it is between both faces on all three axes: tNear is the
  // latest entry so far, tFar the earliest exit, capped by maxDistance.
  float tNear = 0.0f;
  float tFar = maxDistance;
  int nearAxis = -1;
  float nearSign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    // Parallel to this pair of faces: dividing would give infinities or NaN, and the ray can only
    // hit if it already runs between them.
    if (std::abs(d) < 1e-12f) {
      if (o < box.min[axis] || o > box.max[axis]) return std::nullopt;
      continue;
    }
    float t0 = (box.min[axis] - o) / d;
    float t1 = (box.max[axis] - o) / d;
    float sign = -1.0f;  // entering through the min face faces -axis
    // Travelling towards negative, the max face comes first: from 6 with direction -1, a box from
    // 2 to 4 gives 4 and 2, swapped to enter at 2.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = axis;
      nearSign = sign;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return std::nullopt;
  }
  // No face was entered, so there is no axis to index the normal with; an all-NaN origin ends
  // here.
  if (nearAxis < 0) return std::nullopt;
  RayContact contact{tNear, glm::vec3(0.0f)};
  contact.normal[nearAxis] = nearSign;
  return contact;
}

std::optional<RayContact> raySphere(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    glm::vec3 center, float radius) {
  const glm::vec3 m = origin - center;
  const float b = glm::dot(m, direction);
  const float c = glm::dot(m, m) - radius * radius;
  // `c` is positive outside the sphere and `b` is positive when heading away from its centre.
  if (c > 0.0f && b > 0.0f) return std::nullopt;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return std::nullopt;
  // The nearer root; from inside it is negative and clamps to 0.
  const float t = std::max(0.0f, -b - std::sqrt(discriminant));
  if (t > maxDistance) return std::nullopt;
  const glm::vec3 n = origin + direction * t - center;
  const float length = glm::length(n);
  return RayContact{t, length > 0.0f ? n / length : -direction};
}

namespace {

// The side wall of the capsule: an infinite upright cylinder clipped to the inner segment's height.
std::optional<RayContact> rayCylinderWall(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                          const VerticalCapsule& capsule) {
  const float ox = origin.x - capsule.feet.x;
  const float oz = origin.z - capsule.feet.z;
  const float a = direction.x * direction.x + direction.z * direction.z;
  // A vertical ray never crosses the wall; the end spheres handle it.
  if (a < 1e-12f) return std::nullopt;
  const float b = ox * direction.x + oz * direction.z;
  const float c = ox * ox + oz * oz - capsule.radius * capsule.radius;
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  // An origin within the cylinder's radius counts as a hit at 0, subject to the height check
  // below. Otherwise dividing by `a` allows for slant: starting 3.4 m from the axis of a 0.4 m
  // capsule and aimed at it with horizontal part 0.6, the ray hits at 5, not 3.
  const float t = c <= 0.0f ? 0.0f : (-b - std::sqrt(discriminant)) / a;
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  const float y = origin.y + direction.y * t;
  if (y < capsule.segmentBottom() || y > capsule.segmentTop()) return std::nullopt;
  const glm::vec3 n(ox + direction.x * t, 0.0f, oz + direction.z * t);
  const float length = glm::length(n);
  return RayContact{t, length > 0.0f ? n / length : -direction};
}

}  // namespace

std::optional<RayContact> rayCapsule(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const VerticalCapsule& capsule) {
  std::optional<RayContact> best = rayCylinderWall(origin, direction, maxDistance, capsule);
  const glm::vec3 axis = capsule.feet;
  for (float y : {capsule.segmentBottom(), capsule.segmentTop()}) {
    const auto cap = raySphere(origin, direction, maxDistance, {axis.x, y, axis.z}, capsule.radius);
    // On a tie the wall's contact stays.
    if (cap && (!best || cap->distance < best->distance)) best = cap;
  }
  return best;
}

// The segment is vertical, so only the height needs clamping; std::clamp requires the bottom not
// to exceed the top.
glm::vec3 closestOnSegment(const VerticalCapsule& capsule, glm::vec3 point) {
  return {capsule.feet.x, std::clamp(point.y, capsule.segmentBottom(), capsule.segmentTop()), capsule.feet.z};
}

namespace {

// The capsule's segment point lies inside the box: leave by the face that needs the shortest move.
Penetration deepPenetration(const VerticalCapsule& capsule, const Aabb& box) {
  const float r = capsule.radius;
  const glm::vec3 p = capsule.feet;
  // Each move takes the whole capsule past one face, in the order of `normals`: with the face at x
  // = 4, the axis at 3.9 and radius 0.4, it is 0.5.
  const float moves[6] = {box.max.x - p.x + r,
                          p.x - box.min.x + r,
                          box.max.y - capsule.segmentBottom() + r,
                          capsule.segmentTop() - box.min.y + r,
                          box.max.z - p.z + r,
                          p.z - box.min.z + r};
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (moves[i] < moves[best]) best = i;
  }
  return {normals[best], moves[best]};
}

}  // namespace

std::optional<Penetration> capsuleBoxPenetration(const VerticalCapsule& capsule, const Aabb& box) {
  const float y0 = capsule.segmentBottom();
  const float y1 = capsule.segmentTop();
  float segmentY;
  if (y1 < box.min.y) {
    segmentY = y1;
  } else if (y0 > box.max.y) {
    segmentY = y0;
  } else {
    // The heights overlap, so the gap is purely horizontal and any shared height would do; this
    // takes the middle. A segment from 0.4 to 1.4 beside a box from 0 to 1 gives 0.7.
    segmentY = 0.5f * (std::max(y0, box.min.y) + std::min(y1, box.max.y));
  }
  const glm::vec3 onSegment(capsule.feet.x, segmentY, capsule.feet.z);
  const glm::vec3 onBox = glm::clamp(onSegment, box.min, box.max);
  const glm::vec3 gap = onSegment - onBox;
  const float distanceSq = glm::dot(gap, gap);
  if (distanceSq > capsule.radius * capsule.radius) return std::nullopt;
  const float distance = std::sqrt(distanceSq);
  // Too short a gap to give a direction, and dividing by it could divide by zero.
  if (distance < 1e-6f) return deepPenetration(capsule, box);
  // The normal points from the box to the capsule; bare touching gives depth 0.
  return Penetration{gap / distance, capsule.radius - distance};
}

}  // namespace platform::kit
