#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Vec3Codec.h"

/// A level door that slides open once the player touches it: its solid, or a trigger on the same
/// object (a sensor in the doorway). The object moves `openOffset` (in its parent's space) over
/// `openTime` seconds of game time, so a pause stops it halfway; the kit solid on the object is put
/// back at each new place, since kit solids do not follow their objects. Team-mates and enemies do
/// not open doors. The door opens once and stays open.
class SlidingDoor : public platform::Component {
  SF_COMPONENT(SlidingDoor)

 public:
  glm::vec3 openOffset{0.0f, 2.2f, 0.0f};
  float openTime = 1.0f;  ///< 0 or less: open at once
  bool isOpen = false;    ///< fully open
  static void reflect(platform::TypeBuilder<SlidingDoor>& type);

  /// Starts the slide; nothing when already opening or open.
  void Open();

  void update() override;
  void onCollisionEnter(platform::GameObject& other) override { openFor(other); }
  void onTriggerEnter(platform::GameObject& other) override { openFor(other); }

 private:
  void openFor(const platform::GameObject& other);
  void moveTo(float progress);

  bool opening_ = false;
  float elapsed_ = 0.0f;
  glm::vec3 closedPosition_{0.0f};
};
