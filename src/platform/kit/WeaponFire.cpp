/*
 * Turns one shot into its effects on the World. fireWeapon either launches a single projectile,
 * whose damage is carried along in it, or casts one ray per pellet and applies damage at once.
 * Both paths bend the aim through scatter, which draws from the caller's random source, so the
 * order of draws decides where shots go.
 */
#include "platform/kit/WeaponFire.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace platform::kit {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kGrenadeRadius = 0.08f;
constexpr float kRocketRadius = 0.1f;
constexpr float kGrenadeRestitution = 0.35f;
// A rocket tuned without a fuse still comes down somewhere: it blows up after this long in the air.
constexpr float kRocketFlightTime = 10.0f;

ProjectileId launch(World& world, const WeaponTuning& tuning, const ShotRequest& request, glm::vec3 aim) {
  Projectile p;
  const bool grenade = tuning.kind == WeaponKind::Grenade;
  p.kind = grenade ? Projectile::Kind::Grenade : Projectile::Kind::Missile;
  p.position = request.origin;
  p.velocity = aim * tuning.projectileSpeed;
  p.radius = grenade ? kGrenadeRadius : kRocketRadius;
  // A grenade keeps its tuned fuse even at 0; only a rocket without one falls back to
  // kRocketFlightTime.
  p.fuse = tuning.fuse > 0.0f || grenade ? tuning.fuse : kRocketFlightTime;
  p.damage = tuning.damage;
  p.blastRadius = tuning.blastRadius;
  p.restitution = kGrenadeRestitution;
  p.owner = request.shooter;
  return world.addProjectile(p);
}

}  // namespace

// Tilts the aim by a random angle, then turns the tilt around it. With a spread of 10 degrees, a
// draw of 0.25 tilts by 5, as its root is 0.5.
glm::vec3 scatter(glm::vec3 direction, float spreadDegrees, RandomSource& random) {
  const glm::vec3 forward = glm::normalize(direction);
  // The negated test also catches NaN; no random numbers are drawn on this way out.
  if (!(spreadDegrees > 0.0f)) return forward;
  // sqrt keeps the hits even over the disc instead of crowding the centre.
  const float angle = glm::radians(spreadDegrees) * std::sqrt(random.range(0.0f, 1.0f));
  const float turn = random.range(0.0f, kTwoPi);
  // A nearly vertical aim needs another helper, or the cross product would shrink towards zero and
  // could not be normalized.
  const glm::vec3 helper = std::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 right = glm::normalize(glm::cross(forward, helper));
  const glm::vec3 up = glm::cross(right, forward);
  const glm::vec3 offset = right * std::cos(turn) + up * std::sin(turn);
  return glm::normalize(forward * std::cos(angle) + offset * std::sin(angle));
}

ShotResult fireWeapon(World& world, const WeaponTuning& tuning, const ShotRequest& request,
                      RandomSource& random) {
  ShotResult result;
  // A zero or NaN direction ends here with an empty result, before scatter would normalize it.
  if (!(glm::length(request.direction) > 0.0f)) return result;
  if (!tuning.isHitscan()) {
    result.projectile =
        launch(world, tuning, request, scatter(request.direction, tuning.spreadDegrees, random));
    return result;
  }
  for (int pellet = 0; pellet < std::max(tuning.pellets, 1); ++pellet) {
    const glm::vec3 aim = scatter(request.direction, tuning.spreadDegrees, random);
    const auto hit =
        world.raycastPastTeamMates(request.origin, aim, tuning.range, {request.shooter, true, true});
    if (!hit) continue;
    result.hits.push_back(*hit);
    // A hit on something other than an agent stays in hits but deals no damage.
    if (hit->agent.isNull()) continue;
    const bool head = hit->zone == HitZone::Head;
    const Agent* target = world.findAgent(hit->agent);
    // Read before the damage, so a target that was already dead does not count as another kill.
    const bool wasAlive = target && target->alive;
    result.damageDealt += world.applyDamage(hit->agent, tuning.damage * (head ? tuning.headMultiplier : 1.0f),
                                            request.shooter, head);
    if (wasAlive && !world.findAgent(hit->agent)->alive) ++result.kills;
  }
  return result;
}

}  // namespace platform::kit
