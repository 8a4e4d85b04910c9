#pragma once

#include <glm/vec3.hpp>

#include "platform/kit/Handle.h"

namespace platform::kit {

enum class HitZone { None, Body, Head };

/// What a raycast may hit.
struct RayFilter {
  AgentId ignore;  ///< usually the shooter
  bool solids = true;
  bool agents = true;
};

/// The first thing a ray met: a solid (solid set, agent null) or an agent's hit zone.
struct RayHit {
  float distance = 0.0f;  ///< m from the ray's origin
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  SolidId solid;
  AgentId agent;
  HitZone zone = HitZone::None;
};

/// An agent near a point, for blasts.
struct RadiusHit {
  AgentId agent;
  float distance = 0.0f;  ///< m from the point to the nearest point of the agent's body axis
};

}  // namespace platform::kit
