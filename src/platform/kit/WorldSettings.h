#pragma once

namespace platform::kit {

/// Tuning of a World's physics; the defaults suit human-sized agents on a 0.02 s step.
struct WorldSettings {
  float gravity = 9.81f;       ///< m/s², pulls along -y
  float maxFallSpeed = 50.0f;  ///< m/s, terminal speed of agents and grenades
  float groundNormalY = 0.7f;  ///< a contact whose normal points at least this much up is ground
  float cellSize = 4.0f;       ///< m, broad-phase grid cell
  int maxSubSteps = 16;        ///< per agent per step; more would mean a speed no agent should have
};

}  // namespace platform::kit
