// The soldiers, the weapons they and the player hold, and the player's tracers.
#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "platform/backend/desktop/WeaponModel.h"
#include "platform/backend/desktop/WorldRenderer.h"
#include "platform/core/Engine.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"

namespace platform::desktop {

namespace {

using Shape = MeshSet::Shape;

constexpr float kAimSeconds = 1.2f;   // a soldier keeps its weapon up this long after a shot
constexpr float kFallSeconds = 0.7f;  // the death fall
constexpr float kFlinchSeconds = 0.35f;
constexpr float kTracerSeconds = 0.07f;
constexpr float kPuffSeconds = 0.35f;
constexpr glm::vec3 kSkin{0.86f, 0.70f, 0.56f};
constexpr glm::vec3 kBoots{0.12f, 0.11f, 0.10f};
constexpr glm::vec3 kDead{0.22f, 0.22f, 0.22f};
constexpr glm::vec3 kTracer{1.0f, 0.92f, 0.55f};
constexpr glm::vec3 kPuff{0.62f, 0.60f, 0.56f};
constexpr glm::vec3 kSleeve{0.78f, 0.64f, 0.50f};
constexpr glm::vec3 kHeldAt{0.12f, -0.12f, 0.20f};  // the grip, from the eye, in the view's axes
constexpr float kHeldScale = 0.55f;

glm::mat4 placed(glm::vec3 at, glm::vec3 size) {
  return glm::scale(glm::translate(glm::mat4(1.0f), at), size);
}

/// A part's unit shape placed in its weapon's space (see WeaponPart).
glm::mat4 partMatrix(const WeaponPart& part) {
  if (part.shape == Shape::Cylinder) {
    const glm::mat4 lying = glm::rotate(glm::translate(glm::mat4(1.0f), part.centre),
                                        std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0));
    return glm::translate(glm::scale(lying, glm::vec3(part.size.x / 2, part.size.z, part.size.y / 2)),
                          glm::vec3(0, -0.5f, 0));
  }
  return placed(part.centre, part.shape == Shape::Sphere ? part.size * 0.5f : part.size);
}

/// The frame whose axes are the view's right, up and forward, at `origin`.
glm::mat4 viewFrame(const WorldView& view, glm::vec3 origin) {
  const glm::vec3 forward = glm::normalize(view.forward);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1, 0, 0);
  const glm::vec3 up = glm::cross(forward, right);
  glm::mat4 frame(1.0f);
  frame[0] = glm::vec4(right, 0);
  frame[1] = glm::vec4(up, 0);
  frame[2] = glm::vec4(forward, 0);
  frame[3] = glm::vec4(origin, 1);
  return frame;
}

float fade(float since, float seconds) {
  return since >= 0 && since < seconds ? 1.0f - since / seconds : 0.0f;
}

kit::WeaponKind npcWeapon(const kit::KitNpc& npc) {
  if (npc.fireInterval < 0.25f) return kit::WeaponKind::Smg;
  if (npc.fireInterval > 1.0f) return kit::WeaponKind::Sniper;
  return kit::WeaponKind::Rifle;
}

}  // namespace

void WorldRenderer::drawWeapon(kit::WeaponKind kind, const glm::mat4& hand, float emissive) {
  for (const WeaponPart& part : weaponModel(kind).parts)
    drawShape(part.shape, hand * partMatrix(part), part.color, emissive);
}

void WorldRenderer::drawLimb(const glm::mat4& body, glm::vec3 from, glm::vec3 to, float thickness,
                             glm::vec3 color) {
  const glm::vec3 along = to - from;
  const float length = glm::length(along);
  if (length < 1e-4f) return;
  const glm::vec3 z = along / length;
  glm::vec3 x = glm::cross(glm::vec3(0, 1, 0), z);
  x = glm::length(x) > 1e-4f ? glm::normalize(x) : glm::vec3(1, 0, 0);
  glm::mat4 frame(1.0f);
  frame[0] = glm::vec4(x, 0);
  frame[1] = glm::vec4(glm::cross(z, x), 0);
  frame[2] = glm::vec4(z, 0);
  frame[3] = glm::vec4((from + to) * 0.5f, 1);
  drawShape(Shape::Cube, body * glm::scale(frame, glm::vec3(thickness, thickness, length)), color);
}

void WorldRenderer::drawFigure(const kit::Agent& agent, const Pose& pose, float now) {
  const float height = agent.desc.height, head = agent.desc.headRadius;
  const glm::vec3 color = pose.fall > 0 ? glm::mix(pose.color, kDead, 0.6f) : pose.color;
  // Falls backwards about the feet; a flinch rocks the body back a little.
  const float tilt = -glm::radians(90.0f) * pose.fall - 0.22f * pose.flinch;
  glm::mat4 body =
      glm::rotate(glm::translate(glm::mat4(1.0f), agent.feet + glm::vec3(0, 0.12f * pose.fall, 0)),
                  glm::radians(pose.yaw), glm::vec3(0, 1, 0));
  body = glm::rotate(body, tilt, glm::vec3(1, 0, 0));
  const float shoulder = height - 2 * head - 0.03f;
  // The hips sit a little under the body zone's middle, so the torso covers the point sight aims at.
  const float hip = shoulder * 0.5f;
  const float swing = std::sin(now * 2 * std::numbers::pi_v<float> * 1.7f) * 0.55f * pose.walk;
  // Legs swing about the hips in turn.
  for (const float side : {-1.0f, 1.0f}) {
    const float angle = swing * side;
    const glm::vec3 hipAt{0.1f * side, hip, 0};
    const glm::vec3 foot = hipAt + glm::vec3(0, -hip * std::cos(angle), hip * std::sin(angle));
    drawLimb(body, hipAt, foot + glm::vec3(0, 0.08f, 0), 0.17f, color * 0.7f);
    drawLimb(body, foot + glm::vec3(0, 0.08f, -0.02f), foot + glm::vec3(0, 0.04f, 0.12f), 0.13f, kBoots);
  }
  const float bob = std::abs(swing) * 0.03f;
  drawShape(Shape::Cube,
            body * placed({0, (hip + shoulder) * 0.5f + bob, 0}, {0.46f, shoulder - hip + 0.06f, 0.24f}),
            color);
  // The head is the hit zone's own sphere, where the kit tests it.
  const glm::vec3 headAt{0, height - head, 0};
  drawShape(Shape::Sphere, body * placed(headAt, glm::vec3(head)), pose.fall > 0 ? kDead : kSkin);
  if (pose.enemy) {
    drawShape(Shape::Sphere,
              body * placed(headAt + glm::vec3(0, head * 0.3f, -0.01f),
                            glm::vec3(head * 1.12f, head * 0.8f, head * 1.15f)),
              color * 0.6f);
  } else {
    drawShape(
        Shape::Cube,
        body * placed(headAt + glm::vec3(0, head * 0.75f, 0.02f), {head * 2.0f, head * 0.45f, head * 2.1f}),
        color * 1.15f);
    drawShape(Shape::Cube, body * placed({0, shoulder - 0.22f, -0.19f}, {0.34f, 0.36f, 0.16f}),
              color * 0.55f);
  }
  // Both hands on the weapon: lowered across the body at rest, at the shoulder when aiming.
  const float raise = pose.aim;
  const glm::vec3 grip{0.10f, glm::mix(hip + 0.12f, shoulder - 0.06f, raise), glm::mix(0.22f, 0.30f, raise)};
  const float pitch = glm::mix(0.45f, 0.0f, raise);
  const glm::mat4 hand = glm::rotate(glm::translate(body, grip), pitch, glm::vec3(1, 0, 0));
  drawWeapon(pose.weapon, hand);
  const glm::vec3 support = glm::vec3(hand * glm::vec4(0, 0.02f, 0.22f, 1));
  const glm::vec3 gripAt = glm::vec3(hand * glm::vec4(0, 0, 0, 1));
  const glm::mat4 inverse = glm::inverse(body);
  drawLimb(body, {0.26f, shoulder - 0.04f, 0}, glm::vec3(inverse * glm::vec4(gripAt, 1)), 0.11f,
           color * 0.9f);
  drawLimb(body, {-0.26f, shoulder - 0.04f, 0}, glm::vec3(inverse * glm::vec4(support, 1)), 0.11f,
           color * 0.9f);
}

void WorldRenderer::drawAgents(Engine& engine, const SceneLook& look, const WorldView& view,
                               const FightFeedback& fight, float now) {
  kit::ShooterKit& kit = engine.service<kit::ShooterKit>();
  for (const kit::KitNpc* npc : engine.findAll<kit::KitNpc>()) {
    const kit::Agent* agent = kit.world().findAgent(npc->agentId());
    if (!agent || !npc->isActiveAndEnabled()) continue;
    const float shotAt = fight.npcShotAt(npc);
    if (shotAt == now) {
      const float yaw = glm::radians(npc->facing());
      const glm::vec3 muzzle =
          agent->chest() + glm::vec3(std::sin(yaw), 0.25f, std::cos(yaw)) * (agent->desc.radius + 0.35f);
      flashes_.push_back({muzzle, now + kFlashSeconds, 0.14f});
    }
    const float sinceShot = shotAt == FightFeedback::kNever ? 1e9f : now - shotAt;
    const float diedAt = fight.diedAt(npc->agentId().key());
    Pose pose;
    pose.color = look.factionColor(npc->faction);
    pose.yaw = npc->facing();
    pose.walk = std::min(glm::length(glm::vec2(agent->velocity.x, agent->velocity.z)) / 3.0f, 1.0f);
    pose.aim = sinceShot < kAimSeconds ? 1.0f : 0.0f;
    pose.flinch = fade(now - fight.hurtAt(npc->agentId().key()), kFlinchSeconds);
    pose.fall = agent->alive                      ? 0.0f
                : diedAt == FightFeedback::kNever ? 1.0f
                                                  : std::min((now - diedAt) / kFallSeconds, 1.0f);
    pose.enemy = npc->faction != kit::kPlayerFaction;
    pose.weapon = npcWeapon(*npc);
    drawFigure(*agent, pose, now);
  }
  const kit::KitPlayer* player = kit.player();
  if (!view.thirdPerson || !player || !player->isActiveAndEnabled()) return;
  if (const kit::Agent* agent = kit.world().findAgent(player->agentId())) {
    Pose pose;
    pose.color = look.factionColor(kit::kPlayerFaction);
    pose.yaw = glm::degrees(std::atan2(view.forward.x, view.forward.z));
    pose.walk = std::min(glm::length(glm::vec2(agent->velocity.x, agent->velocity.z)) / 3.0f, 1.0f);
    pose.aim = 1;
    pose.fall = agent->alive ? 0.0f : 1.0f;
    if (fight.weapon()) pose.weapon = fight.weapon()->kind;
    drawFigure(*agent, pose, now);
  }
}

void WorldRenderer::drawHeldWeapon(const FightFeedback& fight, const WorldView& view, float now) {
  if (!fight.weapon()) return;
  const FightFeedback::Weapon& weapon = *fight.weapon();
  const float kick = std::exp(-std::max(now - fight.lastShot(), 0.0f) * 16.0f);
  const float heavy = weapon.kind == kit::WeaponKind::Shotgun || weapon.kind == kit::WeaponKind::Sniper ||
                              weapon.kind == kit::WeaponKind::RocketLauncher
                          ? 1.8f
                          : 1.0f;
  const float dip = weapon.reloadShare >= 0 ? std::sin(std::numbers::pi_v<float> * weapon.reloadShare) : 0.0f;
  // Held low and to the right; a shot kicks it back and up, a reload dips and rolls it.
  // Drawn at a little over half size this close, it reads as a full-size weapon held at arm's length.
  glm::mat4 hand =
      glm::translate(viewFrame(view, view.eye), kHeldAt + glm::vec3(0, -0.08f * dip, -0.03f * kick * heavy));
  hand =
      glm::rotate(hand, -glm::radians(6.0f) * kick * heavy + glm::radians(25.0f) * dip, glm::vec3(1, 0, 0));
  hand = glm::rotate(hand, glm::radians(40.0f) * dip, glm::vec3(0, 0, 1));
  hand = glm::scale(hand, glm::vec3(kHeldScale));
  nearLayer_ = true;
  // Lit a little from within: seen from behind, its sunlit faces are the ones turned away.
  drawWeapon(weapon.kind, hand, 0.3f);
  // A hand and sleeve under the grip.
  drawShape(Shape::Cube, hand * placed({0.0f, -0.07f, -0.01f}, {0.06f, 0.07f, 0.07f}), kSkin);
  drawShape(Shape::Cube, hand * placed({0.02f, -0.10f, -0.16f}, {0.09f, 0.09f, 0.22f}), kSleeve * 0.6f);
  const float since = now - fight.lastShot();
  if (weapon.kind != kit::WeaponKind::Grenade && since >= 0 && since < kFlashSeconds) {
    const float muzzle = weaponModel(weapon.kind).muzzle;
    // A star of three crossed blades at the barrel's end.
    for (const float roll : {0.0f, 1.05f, 2.1f})
      drawShape(
          Shape::Cube,
          glm::rotate(hand * placed({0, 0.05f, muzzle + 0.05f}, glm::vec3(1)), roll, glm::vec3(0, 0, 1)) *
              placed({0, 0, 0}, {0.06f, 0.012f, 0.03f}),
          kFlash, 1.0f);
  }
  nearLayer_ = false;
}

void WorldRenderer::drawTracers(const FightFeedback& fight, float now) {
  for (const FightFeedback::Tracer& tracer : fight.tracers()) {
    const float since = now - tracer.at;
    // The streak runs from the muzzle to the hit within a few frames; a puff rises where it struck.
    if (const float streak = fade(since, kTracerSeconds); streak > 0) {
      glm::mat4 frame(1.0f);
      const glm::vec3 along = tracer.to - tracer.from;
      const glm::vec3 z = glm::normalize(along);
      glm::vec3 x = glm::cross(glm::vec3(0, 1, 0), z);
      x = glm::length(x) > 1e-4f ? glm::normalize(x) : glm::vec3(1, 0, 0);
      frame[0] = glm::vec4(x, 0);
      frame[1] = glm::vec4(glm::cross(z, x), 0);
      frame[2] = glm::vec4(z, 0);
      frame[3] = glm::vec4(tracer.from + along * 0.5f, 1);
      drawShape(Shape::Cube, glm::scale(frame, glm::vec3(0.012f, 0.012f, glm::length(along))), kTracer, 1.0f,
                0.8f * streak);
    }
    if (const float puff = fade(since, kPuffSeconds); puff > 0)
      drawShape(Shape::Sphere,
                placed(tracer.to + glm::vec3(0, 0.3f * (1 - puff), 0), glm::vec3(0.05f + 0.2f * (1 - puff))),
                kPuff, 0.3f, 0.6f * puff);
  }
}

}  // namespace platform::desktop
