/*
 * Answers ray, sight and radius questions about the world's solids and agents. raycast normalises
 * the direction, asks raycastSolids first and then lets raycastAgents search only as far as the
 * solid found. raycastPastTeamMates repeats raycast from each team-mate it meets, while
 * lineOfSight looks at solids alone and serves canSee and agentsInRadius. The index walks refresh
 * their index before use, so callers need not do it after moving things.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/kit/World.h"

namespace platform::kit {

namespace {

// Rays end here at the latest, so a ray into empty space stops walking cells.
constexpr float kMaxRayDistance = 10000.0f;

}  // namespace

std::optional<RayHit> World::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const RayFilter& filter) const {
  const float length = glm::length(direction);
  // Written as negations so that NaN is turned away along with zero and negative values; a zero
  // direction could not be normalised below.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  const glm::vec3 unit = direction / length;
  maxDistance = std::min(maxDistance, kMaxRayDistance);
  std::optional<RayHit> best = filter.solids ? raycastSolids(origin, unit, maxDistance) : std::nullopt;
  if (filter.agents) {
    // With a wall at 8 the agents are searched only up to 8, so an agent found here can replace
    // the wall without comparing distances.
    const auto agent = raycastAgents(origin, unit, best ? best->distance : maxDistance, filter.ignore);
    if (agent) best = agent;
  }
  return best;
}

std::optional<RayHit> World::raycastSolids(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           float inflate) const {
  refreshSolidIndex();
  std::optional<RayHit> best;
  float nearest = maxDistance;
  solidIndex_.traverse(origin, direction, maxDistance, [&](std::uint32_t item) {
    // Each box is tested only up to the nearest hit so far, and handing that distance back lets
    // the walk skip cells beyond it. The inflate margin grows the boxes, which makes a ray stand
    // for a sphere of that radius.
    const auto contact = rayBox(origin, direction, nearest, solids_.atDense(item).expanded(inflate));
    if (contact && (!best || contact->distance < nearest)) {
      nearest = contact->distance;
      best = RayHit{nearest,      origin + direction * nearest, contact->normal, solids_.idAtDense(item), {},
                    HitZone::None};
    }
    return nearest;
  });
  return best;
}

namespace {

// Team-mates a ray may pass in a row before what it meets stops it anyway.
constexpr int kTeamMatesPassed = 4;

}  // namespace

std::optional<RayHit> World::raycastPastTeamMates(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                  RayFilter filter) const {
  const Agent* shooter = findAgent(filter.ignore);
  const glm::vec3 unit = glm::normalize(direction);
  float travelled = 0.0f;
  for (int passed = 0; passed <= kTeamMatesPassed; ++passed) {
    std::optional<RayHit> hit = raycast(origin, unit, maxDistance - travelled, filter);
    const Agent* met = hit && !hit->agent.isNull() ? findAgent(hit->agent) : nullptr;
    // The ray goes on only when shooter and met agent are both of kPlayerFaction. A miss, a solid,
    // an unknown shooter or any other agent ends it here.
    if (!hit || !shooter || !met || shooter->desc.faction != kPlayerFaction ||
        met->desc.faction != kPlayerFaction) {
      // Distances are told from the first origin: a team-mate at 3 and a wall 7 beyond him give
      // 10. With a maxDistance of 20 the second cast gets the remaining 17.
      if (hit) hit->distance += travelled;
      return hit;
    }
    // The next cast starts on the team-mate's surface, so he has to be ignored or he would be hit
    // again at once.
    filter.ignore = hit->agent;
    origin = hit->point;
    travelled += hit->distance;
  }
  return std::nullopt;
}

std::optional<RayHit> World::raycastAgents(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           AgentId ignore) const {
  refreshAgentIndex();
  std::optional<RayHit> best;
  float nearest = maxDistance;
  const auto consider = [&](std::optional<RayContact> contact, AgentId id, HitZone zone) {
    // The first contact is taken even at exactly maxDistance; later ones must be strictly nearer.
    // As the head is tested before the body, it wins a tie on the same agent.
    if (!contact || (best && contact->distance >= nearest)) return;
    nearest = contact->distance;
    best = RayHit{nearest, origin + direction * nearest, contact->normal, {}, id, zone};
  };
  agentIndex_.traverse(origin, direction, maxDistance, [&](std::uint32_t item) {
    const Agent& agent = agents_.atDense(item).agent;
    const AgentId id = agents_.idAtDense(item);
    if (!agent.alive || id == ignore) return nearest;
    consider(raySphere(origin, direction, nearest, agent.headCenter(), agent.desc.headRadius), id,
             HitZone::Head);
    consider(rayCapsule(origin, direction, nearest, agent.bodyZone()), id, HitZone::Body);
    return nearest;
  });
  return best;
}

bool World::lineOfSight(glm::vec3 from, glm::vec3 to) const {
  const glm::vec3 span = to - from;
  const float distance = glm::length(span);
  if (distance < 1e-6f) return true;
  // The negation makes a NaN distance answer false, as does a span longer than rays may reach.
  if (!(distance <= kMaxRayDistance)) return false;
  const glm::vec3 direction = span / distance;
  refreshSolidIndex();
  bool blocked = false;
  solidIndex_.traverse(from, direction, distance, [&](std::uint32_t item) {
    blocked = rayBox(from, direction, distance, solids_.atDense(item)).has_value();
    // Any solid in the way settles the answer, so the limit drops to -1 instead of narrowing to
    // the nearest hit.
    return blocked ? -1.0f : distance;
  });
  return !blocked;
}

bool World::canSee(AgentId viewer, AgentId target) const {
  const Agent* a = findAgent(viewer);
  const Agent* b = findAgent(target);
  if (!a || !b) return false;
  return lineOfSight(a->headCenter(), b->headCenter()) || lineOfSight(a->headCenter(), b->chest());
}

void World::agentsInRadius(glm::vec3 center, float radius, bool requireSight,
                           std::vector<RadiusHit>& out) const {
  out.clear();
  refreshAgentIndex();
  agentIndex_.query(Aabb::fromCenter(center, glm::vec3(radius)), [&](std::uint32_t item) {
    const Agent& agent = agents_.atDense(item).agent;
    if (!agent.alive) return;
    // Distance runs to the body's axis, not its surface: with a radius of 3, an axis 3.2 away is
    // out even if the body is 0.4 thick.
    const float distance = glm::distance(center, closestOnSegment(agent.bodyZone(), center));
    if (distance > radius) return;
    if (requireSight && !lineOfSight(center, agent.chest()) && !lineOfSight(center, agent.headCenter()))
      return;
    out.push_back({agents_.idAtDense(item), distance});
  });
  // Equal distances fall back to the agent id, so the order does not depend on how the index walks
  // its cells.
  std::sort(out.begin(), out.end(), [](const RadiusHit& a, const RadiusHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.agent < b.agent;
  });
}

}  // namespace platform::kit
