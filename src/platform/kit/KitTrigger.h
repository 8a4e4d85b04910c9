#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/kit/Handle.h"
#include "platform/kit/Trigger.h"
#include "platform/kit/Vec3Codec.h"

namespace platform::kit {

class World;

/// A trigger volume carrying its object's tag: a box of `size` (× the object's scale) or, with
/// `sphere`, a ball of `radius`, centred on the object. Agents entering, staying and leaving reach
/// onTriggerEnter/Stay/Exit of this object's components and of the agent's. It follows its object:
/// before each physics step the kit moves it to where the object is (a pooled copy placed elsewhere,
/// a carried flag) and takes up a changed tag; moved while inactive, it starts where the object is.
class KitTrigger : public Component {
  SF_COMPONENT(KitTrigger)

 public:
  bool sphere = false;
  glm::vec3 size{1.0f};
  float radius = 0.5f;
  static void reflect(TypeBuilder<KitTrigger>& type);

  void onEnable() override;
  void onDisable() override;
  TriggerId triggerId() const { return trigger_; }

  /// Reshapes the world's trigger when the object moved, turned its scale or changed its tag.
  void follow(World& world) const;

 private:
  Trigger volume(std::string tag) const;

  TriggerId trigger_;
};

}  // namespace platform::kit
