#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/kit/World.h"

namespace platform::kit {

namespace {

constexpr int kMaxBouncesPerStep = 4;
// Below this speed a grenade bouncing off the ground stops instead of jittering.
constexpr float kRestSpeed = 0.5f;
// Share of the along-surface speed a grenade keeps across a bounce.
constexpr float kBounceFriction = 0.8f;

}  // namespace

void World::moveProjectiles(float dt) {
  spent_.clear();
  for (std::size_t i = 0; i < projectiles_.size(); ++i) {
    const ProjectileId id = projectiles_.idAtDense(i);
    if (moveProjectile(id, projectiles_.atDense(i), dt)) spent_.push_back(id);
  }
  for (ProjectileId id : spent_) projectiles_.remove(id);
}

// Sweeps the projectile's centre along its path against solids grown by its radius (and, for a missile,
// against agents), so no speed passes through a wall. Answers true when it blew up.
bool World::moveProjectile(ProjectileId id, Projectile& p, float dt) {
  p.fuse -= dt;
  if (p.kind == Projectile::Kind::Grenade) {
    p.velocity.y = std::max(p.velocity.y - settings_.gravity * dt, -settings_.maxFallSpeed);
  }
  float remaining = dt;
  for (int bounce = 0; bounce < kMaxBouncesPerStep && remaining > 0.0f; ++bounce) {
    const float length = glm::length(p.velocity) * remaining;
    if (length < 1e-6f) break;
    const glm::vec3 direction = glm::normalize(p.velocity);
    std::optional<RayHit> hit = raycastSolids(p.position, direction, length, p.radius);
    if (p.kind == Projectile::Kind::Missile) {
      const auto agent =
          raycastPastTeamMates(p.position, direction, hit ? hit->distance : length, {p.owner, false, true});
      if (agent) hit = agent;
      if (hit) {
        explode(id, p, hit->point);
        return true;
      }
    }
    if (!hit) {
      p.position += direction * length;
      break;
    }
    p.position = hit->point + hit->normal * 1e-3f;
    remaining *= 1.0f - hit->distance / length;
    const glm::vec3 normalPart = glm::dot(p.velocity, hit->normal) * hit->normal;
    p.velocity = (p.velocity - normalPart) * kBounceFriction - normalPart * p.restitution;
    if (hit->normal.y >= settings_.groundNormalY && glm::length(p.velocity) < kRestSpeed) {
      p.velocity = glm::vec3(0.0f);
    }
  }
  if (p.fuse <= 0.0f) {
    explode(id, p, p.position);
    return true;
  }
  return false;
}

void World::explode(ProjectileId id, const Projectile& p, glm::vec3 point) {
  pending_.explosions.push_back({id, p.owner, point, p.blastRadius});
  applyRadiusDamage(point, p.blastRadius, p.damage, p.owner);
}

}  // namespace platform::kit
