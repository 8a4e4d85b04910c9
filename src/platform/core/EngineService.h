#pragma once

namespace platform {

class Engine;

/// A per-engine service hung off the engine by type (simulated outside SDKs, physics and the like):
/// created on first use with the engine, destroyed with it, and given a turn every frame and every
/// fixed step.
class EngineService {
 public:
  virtual ~EngineService() = default;
  /// Runs once per fixed step, after the components' fixedUpdate and before the step's contacts are
  /// dispatched, so contacts it reports (Engine::reportTriggerEnter...) reach components in the same
  /// step (see Engine.h).
  virtual void fixedStep() {}
  /// Runs once per frame, as soon as the frame's input record is filled and before any start() (see
  /// Engine.h): the pointer's presses reach the widgets here.
  virtual void onInput() {}
  /// Runs once per frame, after routines and before lateUpdate (see Engine.h).
  virtual void onFrame() {}
};

}  // namespace platform
