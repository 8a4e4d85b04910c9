#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

/// A hand or foot that the inverse-kinematics pass can pull towards a target.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Where an IK pass wants a limb: weights 0 (the animation wins) to 1 (the target wins).
struct IkTarget {
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Animation state by parameters, as an animation controller would read them. `controller` names the
/// authored controller; playing it, and bending limbs to the IK targets, is the backend's business.
class Animator : public Component {
  SF_COMPONENT(Animator)

 public:
  static constexpr std::size_t kIkGoals = 4;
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
  /// The target of one limb, set during onAnimatorIK; it holds until changed.
  IkTarget& ikTarget(IkGoal goal) { return ik_[static_cast<std::size_t>(goal)]; }
  const IkTarget& ikTarget(IkGoal goal) const { return ik_[static_cast<std::size_t>(goal)]; }

 private:
  std::array<IkTarget, kIkGoals> ik_{};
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
