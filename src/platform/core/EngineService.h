#pragma once

namespace platform {

class Engine;

/// A per-engine service hung off the engine by type (simulated outside SDKs and the like): created on
/// first use with the engine, destroyed with it, and given a turn every frame.
class EngineService {
 public:
  virtual ~EngineService() = default;
  /// Runs once per frame, after routines and before lateUpdate (see Engine.h).
  virtual void onFrame() {}
};

}  // namespace platform
