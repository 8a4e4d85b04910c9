#pragma once

#include <glm/vec3.hpp>
#include <span>

#include "platform/backend/desktop/MeshSet.h"
#include "platform/kit/WeaponTuning.h"

namespace platform::desktop {

/// A weapon as a handful of boxes and cylinders, in metres around the grip: +x right, +y up, +z
/// along the barrel. The same parts make the weapon in the player's hand and those the soldiers hold.
struct WeaponPart {
  MeshSet::Shape shape;
  glm::vec3 centre;
  glm::vec3 size;  ///< full extents; a cylinder lies along z (diameter x, y; length z)
  glm::vec3 color;
};

struct WeaponModel {
  std::span<const WeaponPart> parts;
  float muzzle;  ///< m along +z from the grip to the barrel's end
};

/// The model of a weapon class (a machine gun looks like a heavier rifle).
WeaponModel weaponModel(kit::WeaponKind kind);

}  // namespace platform::desktop
