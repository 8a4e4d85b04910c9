#include "platform/backend/desktop/WeaponModel.h"

#include <array>

namespace platform::desktop {

namespace {

using Shape = MeshSet::Shape;

constexpr glm::vec3 kSteel{0.34f, 0.36f, 0.40f};
constexpr glm::vec3 kDark{0.18f, 0.18f, 0.20f};
constexpr glm::vec3 kWood{0.55f, 0.35f, 0.18f};
constexpr glm::vec3 kOlive{0.36f, 0.42f, 0.24f};
constexpr glm::vec3 kTan{0.66f, 0.56f, 0.40f};

constexpr WeaponPart box(glm::vec3 centre, glm::vec3 size, glm::vec3 color) {
  return {Shape::Cube, centre, size, color};
}
constexpr WeaponPart tube(glm::vec3 centre, float diameter, float length, glm::vec3 color) {
  return {Shape::Cylinder, centre, {diameter, diameter, length}, color};
}

// A short slide over a grip.
constexpr std::array kPistol{
    box({0, 0.045f, 0.07f}, {0.035f, 0.04f, 0.19f}, kSteel),
    box({0, -0.03f, 0.0f}, {0.03f, 0.11f, 0.045f}, kDark),
    tube({0, 0.05f, 0.17f}, 0.016f, 0.02f, kDark),
};
// A boxy body, a magazine straight down, a short barrel.
constexpr std::array kSmg{
    box({0, 0.04f, 0.10f}, {0.05f, 0.07f, 0.28f}, kSteel),
    box({0, -0.03f, 0.0f}, {0.035f, 0.10f, 0.045f}, kDark),
    box({0, -0.06f, 0.13f}, {0.03f, 0.14f, 0.04f}, kDark),
    tube({0, 0.05f, 0.30f}, 0.022f, 0.10f, kDark),
    box({0, 0.03f, -0.10f}, {0.03f, 0.04f, 0.14f}, kDark),
};
// A long body with a stock, a curved-looking magazine and a sight on top.
constexpr std::array kRifle{
    box({0, 0.04f, 0.14f}, {0.05f, 0.07f, 0.42f}, kOlive),
    box({0, -0.03f, 0.0f}, {0.035f, 0.10f, 0.045f}, kDark),
    box({0, -0.07f, 0.17f}, {0.032f, 0.13f, 0.06f}, kDark),
    tube({0, 0.05f, 0.44f}, 0.022f, 0.22f, kDark),
    box({0, 0.02f, -0.18f}, {0.045f, 0.09f, 0.22f}, kOlive),
    box({0, 0.09f, 0.12f}, {0.025f, 0.03f, 0.10f}, kDark),
};
// A long wooden stock, a long barrel and a big scope.
constexpr std::array kSniper{
    box({0, 0.03f, 0.12f}, {0.05f, 0.07f, 0.50f}, kWood),
    box({0, -0.03f, 0.0f}, {0.035f, 0.10f, 0.045f}, kDark),
    tube({0, 0.05f, 0.52f}, 0.02f, 0.40f, kDark),
    box({0, 0.01f, -0.22f}, {0.045f, 0.10f, 0.24f}, kWood),
    tube({0, 0.115f, 0.12f}, 0.045f, 0.24f, kDark),
};
// A thick double tube over a wooden fore-end.
constexpr std::array kShotgun{
    box({0, 0.03f, 0.06f}, {0.055f, 0.07f, 0.22f}, kSteel),
    box({0, -0.03f, 0.0f}, {0.035f, 0.10f, 0.045f}, kWood),
    tube({0, 0.06f, 0.36f}, 0.04f, 0.42f, kDark),
    box({0, 0.01f, 0.30f}, {0.05f, 0.045f, 0.18f}, kWood),
    box({0, 0.02f, -0.17f}, {0.045f, 0.09f, 0.20f}, kWood),
};
// A heavy rifle with a box magazine and a bipod-like front.
constexpr std::array kMachineGun{
    box({0, 0.045f, 0.14f}, {0.07f, 0.09f, 0.46f}, kSteel),
    box({0, -0.03f, 0.0f}, {0.035f, 0.10f, 0.045f}, kDark),
    box({0.0f, -0.06f, 0.16f}, {0.09f, 0.11f, 0.10f}, kOlive),
    tube({0, 0.06f, 0.50f}, 0.03f, 0.30f, kDark),
    box({0, 0.03f, -0.18f}, {0.05f, 0.09f, 0.22f}, kSteel),
};
// A shoulder tube with a warhead at its mouth.
constexpr std::array kLauncher{
    tube({0, 0.10f, 0.12f}, 0.11f, 0.90f, kOlive),
    box({0, -0.02f, 0.0f}, {0.035f, 0.12f, 0.05f}, kDark),
    tube({0, 0.10f, 0.60f}, 0.08f, 0.10f, kTan),
    box({0.06f, 0.16f, 0.10f}, {0.03f, 0.06f, 0.08f}, kDark),
};
// A round body, its lever and pin.
constexpr std::array kGrenade{
    WeaponPart{Shape::Sphere, {0, 0.03f, 0.02f}, {0.06f, 0.075f, 0.06f}, kOlive},
    box({0, 0.09f, 0.0f}, {0.02f, 0.03f, 0.03f}, kSteel),
    box({0.0f, 0.05f, -0.035f}, {0.015f, 0.06f, 0.012f}, kSteel),
};

}  // namespace

WeaponModel weaponModel(kit::WeaponKind kind) {
  switch (kind) {
    case kit::WeaponKind::Pistol: return {kPistol, 0.18f};
    case kit::WeaponKind::Smg: return {kSmg, 0.35f};
    case kit::WeaponKind::Rifle: return {kRifle, 0.55f};
    case kit::WeaponKind::Sniper: return {kSniper, 0.72f};
    case kit::WeaponKind::Shotgun: return {kShotgun, 0.57f};
    case kit::WeaponKind::MachineGun: return {kMachineGun, 0.65f};
    case kit::WeaponKind::RocketLauncher: return {kLauncher, 0.65f};
    case kit::WeaponKind::Grenade: return {kGrenade, 0.05f};
  }
  return {kPistol, 0.18f};
}

}  // namespace platform::desktop
