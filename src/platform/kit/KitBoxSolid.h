#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Handle.h"
#include "platform/kit/Vec3Codec.h"

namespace platform::kit {

/// A static axis-aligned box solid (floor, wall, crate): `size` metres × the object's scale, centred
/// `center` from the object's position. It enters the world when active and leaves when inactive; it
/// does not follow the object while active (solids are static).
class KitBoxSolid : public Component {
  SF_COMPONENT(KitBoxSolid)

 public:
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  static void reflect(TypeBuilder<KitBoxSolid>& type);

  void onEnable() override;
  void onDisable() override;
  SolidId solidId() const { return solid_; }

 private:
  SolidId solid_;
};

}  // namespace platform::kit
