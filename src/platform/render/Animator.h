#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

/// Animation state by parameters, as an animation controller would read them. `controller` names the
/// authored controller; playing it is the backend's business.
class Animator : public Component {
  SF_COMPONENT(Animator)

 public:
  std::string controller;
  static void reflect(TypeBuilder<Animator>& type);

  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(std::string_view name) const;
  void setInteger(const std::string& name, int value) { ints_[name] = value; }
  int getInteger(std::string_view name) const;
  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  float getFloat(std::string_view name) const;
  void setTrigger(const std::string& name) { bools_[name] = true; }
  void resetTrigger(const std::string& name) { bools_[name] = false; }
  /// Jumps to a state by name.
  void play(const std::string& state) { state_ = state; }
  const std::string& currentState() const { return state_; }

 private:
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::string state_;
};

/// A particle effect that can be played and stopped.
class ParticleSystem : public Component {
  SF_COMPONENT(ParticleSystem)

 public:
  bool playOnAwake = false;
  static void reflect(TypeBuilder<ParticleSystem>& type);

  void awake() override;
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

/// A view into the scene.
class Camera : public Component {
  SF_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  ///< vertical, degrees
  float depth = 0.0f;         ///< drawing order among cameras
  static void reflect(TypeBuilder<Camera>& type);
};

}  // namespace platform
