#pragma once

#include "platform/kit/World.h"

namespace platform::kit::testing {

inline constexpr float kStep = 0.02f;

/// A 100 m square floor whose top is y = 0.
inline SolidId addFloor(World& world) {
  return world.addSolid({{-50, -1, -50}, {50, 0, 50}});
}

inline void runSteps(World& world, int steps) {
  for (int i = 0; i < steps; ++i) world.step(kStep);
}

inline AgentDesc agentAt(glm::vec3 feet, int faction = 0) {
  AgentDesc desc;
  desc.feet = feet;
  desc.faction = faction;
  return desc;
}

}  // namespace platform::kit::testing
