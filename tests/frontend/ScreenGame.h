#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "profile/ShippedGame.h"

namespace testing_support {

/// The shipped game with no scene loaded: a test copies the screen's shipped prefab into the empty
/// active scene and runs frames by real time.
class ScreenGame : public ShippedGame {
 public:
  using ShippedGame::ShippedGame;

  /// The prefab's copy, active and started (one frame run).
  platform::GameObject& place(const std::string& prefab) {
    platform::GameObject* root = engine.instantiate(prefab);
    if (!root) throw std::runtime_error("prefab " + prefab + " did not build");
    engine.runFrame();
    return *root;
  }
  template <class T>
  T& placed(const std::string& prefab) {
    return *place(prefab).getComponentInChildren<T>(true);
  }
  /// Runs frames for `seconds` more of real time.
  void runFor(double seconds) {
    const double end = engine.time().unscaledTime() + seconds;
    while (engine.time().unscaledTime() + 1e-9 < end) engine.runFrame();
  }
  platform::GameObject& object(const std::string& name) { return *engine.findObject(name); }
};

}  // namespace testing_support
