#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Handle.h"
#include "platform/kit/Vec3Codec.h"

namespace platform::kit {

/// A trigger volume carrying its object's tag: a box of `size` (× the object's scale) or, with
/// `sphere`, a ball of `radius`, centred on the object. Agents entering, staying and leaving reach
/// onTriggerEnter/Stay/Exit of this object's components and of the agent's. Static while active.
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

 private:
  TriggerId trigger_;
};

}  // namespace platform::kit
