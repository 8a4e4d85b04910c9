/*
 * Joins the player's scene object to its agent in the kit's world and turns input into movement,
 * shots and grenades. onEnable adds the agent, start applies the talent settings and onDisable
 * removes the agent. Each fixedUpdate pushes authored hit points into the agent, sets its wanted
 * velocity and steps the weapon; update handles grenade and reload presses. mirror copies the
 * agent's state back to the fields, and mirrored_ tells a script's write to hitPoints from the
 * last copied value.
 */
#include "platform/kit/KitPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"

namespace platform::kit {

namespace {
constexpr const char* kFireButton = "Fire";
constexpr const char* kGrenadeButton = "Throw Grenade";
}  // namespace

void KitPlayer::reflect(TypeBuilder<KitPlayer>& type) {
  type.field("hitPoints", &KitPlayer::hitPoints)
      .field("maxHitPoints", &KitPlayer::maxHitPoints)
      .field("healthLvl", &KitPlayer::healthLvl)
      .field("autoFire", &KitPlayer::autoFire)
      .field("dead", &KitPlayer::dead)
      .field("moveSpeed", &KitPlayer::moveSpeed)
      .field("stickX", &KitPlayer::stickX)
      .field("stickY", &KitPlayer::stickY)
      .field("eyeHeight", &KitPlayer::eyeHeight)
      .field("look", &KitPlayer::look)
      .field("inventory", &KitPlayer::inventory)
      .operation("Heal", &KitPlayer::Heal)
      .operation("TurnAutoFire", &KitPlayer::TurnAutoFire)
      .operation("SetStick", &KitPlayer::SetStick);
}

void KitPlayer::awake() {
  const std::string where = "KitPlayer on '" + gameObject().path() + "': ";
  if (!look) look = refTo(gameObject().getComponentInChildren<KitLookController>(true));
  if (!inventory) inventory = refTo(gameObject().getComponentInChildren<KitWeaponInventory>(true));
  if (!look) DebugLog::error(where + "no look controller; it looks along its object's forward");
  if (!inventory) DebugLog::error(where + "no weapon inventory; it cannot shoot");
}

void KitPlayer::onEnable() {
  ShooterKit& kit = engine().service<ShooterKit>();
  AgentDesc desc;
  desc.feet = transform().position();
  // A maximum of at least 1 also keeps the clamp below valid, since std::clamp needs a low bound
  // that is not above the high one.
  desc.maxHitPoints = std::max(1.0f, maxHitPoints);
  desc.faction = kPlayerFaction;
  agent_ = kit.addBody(gameObject(), *this, desc);
  if (Agent* agent = kit.world().findAgent(agent_))
    agent->hitPoints = std::clamp(hitPoints, 0.0f, desc.maxHitPoints);
  // Matches the field as it stands, so the first step sees no script write and leaves the agent's
  // clamped value alone.
  mirrored_ = hitPoints;
  kit.setPlayer(this);
}

void KitPlayer::start() {
  ShooterKit& kit = engine().service<ShooterKit>();
  if (const std::optional<TalentGrade>& health = kit.settings().health) {
    healthLvl = health->level;
    healthMultiplier_ = health->multiplier;
  }
  autoFire = kit.settings().autoFire.value_or(autoFire);
  // The field itself is raised, so a later onEnable registers the body with the multiplied
  // maximum: 100 with a multiplier of 1.5 becomes 150.
  maxHitPoints = std::max(1.0f, maxHitPoints) * healthMultiplier_;
  if (Agent* agent = kit.world().findAgent(agent_)) {
    agent->desc.maxHitPoints = maxHitPoints;
    agent->hitPoints = maxHitPoints;
    mirror(*agent);
  }
}

void KitPlayer::onDisable() {
  ShooterKit& kit = engine().service<ShooterKit>();
  kit.removeBody(agent_);
  agent_ = {};
  // Another player may have registered since; only the one still registered clears the entry.
  if (kit.player() == this) kit.setPlayer(nullptr);
}

void KitPlayer::placeAt(glm::vec3 feet) {
  transform().setPosition(feet);
  engine().service<ShooterKit>().place(agent_, feet);
}

void KitPlayer::SetStick(float x, float y) {
  // std::clamp lets NaN through, so input that is not finite becomes 0 first; infinity also gives
  // 0, not 1.
  stickX = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
  stickY = std::isfinite(y) ? std::clamp(y, -1.0f, 1.0f) : 0.0f;
}

float KitPlayer::Heal(float amount) {
  Agent* agent = engine().service<ShooterKit>().world().findAgent(agent_);
  // Written as !(amount > 0) so that a NaN amount is refused along with zero and negatives.
  if (!agent || !agent->alive || !(amount > 0.0f)) return 0.0f;
  const float before = agent->hitPoints;
  agent->hitPoints = std::min(agent->desc.maxHitPoints, before + amount);
  mirror(*agent);
  // With 90 of 100 points, Heal(25) sets 100 and answers 10.
  return agent->hitPoints - before;
}

void KitPlayer::pushAuthoredHitPoints(Agent& agent) {
  // A field set by a script or the game since the last step wins over the world's value.
  if (hitPoints != mirrored_) agent.hitPoints = std::clamp(hitPoints, 0.0f, agent.desc.maxHitPoints);
}

void KitPlayer::walk(Agent& agent) const {
  glm::vec2 stick(stickX, stickY);
  // stickX and stickY are public, reflected fields, so a value can arrive without passing
  // SetStick's checks.
  if (!std::isfinite(stick.x) || !std::isfinite(stick.y)) stick = {0.0f, 0.0f};
  // Only shortens: (1, 1) becomes about (0.71, 0.71), so diagonals are no faster, while a half
  // push keeps half speed.
  if (glm::dot(stick, stick) > 1.0f) stick = glm::normalize(stick);
  const glm::vec3 forward =
      look ? look->flatForward() : glm::normalize(transform().forward() * glm::vec3(1, 0, 1));
  // Forward turned a quarter turn about the up axis: (0, 0, 1) gives (1, 0, 0).
  const glm::vec3 right = glm::vec3(forward.z, 0.0f, -forward.x);
  const glm::vec3 move = (forward * stick.y + right * stick.x) * moveSpeed;
  agent.desiredVelocity = {move.x, 0.0f, move.z};
}

void KitPlayer::takeRecordedStick() {
  const Input& input = engine().input();
  const std::uint64_t frame = engine().time().frameCount();
  // Both fixedUpdate and update call this; the frame check keeps the second call from overwriting
  // a SetStick made in between.
  if (!input.stickChanged() || stickTakenFrame_ == frame) return;
  stickTakenFrame_ = frame;
  SetStick(input.stick().x, input.stick().y);
}

void KitPlayer::fixedUpdate() {
  takeRecordedStick();
  ShooterKit& kit = engine().service<ShooterKit>();
  Agent* agent = kit.world().findAgent(agent_);
  if (!agent) return;
  pushAuthoredHitPoints(*agent);
  agent->invulnerable = kit.godMode();
  if (!agent->alive) {
    // walk is not reached for a dead agent, so its last wanted velocity is cleared here.
    agent->desiredVelocity = {};
    return;
  }
  walk(*agent);
  const TouchControls& touch = engine().service<TouchControls>();
  // The mouse's fire key obeys a lock on the touch button as the button does.
  const bool fireKey = engine().input().keyHeld(KeyCode::MouseLeft) && !touch.locked(kFireButton);
  // Short-circuiting casts the crosshair ray only when auto-fire is on and neither button nor key
  // is held.
  const bool held = touch.held(kFireButton) || fireKey || (autoFire && crosshairOnEnemy());
  if (KitWeaponInventory* weapons = inventory.get()) weapons->step(ShooterKit::kStep, held, aim());
}

void KitPlayer::update() {
  takeRecordedStick();
  const Input& input = engine().input();
  KitWeaponInventory* weapons = inventory.get();
  // Keys reach the body only while the game runs: on a paused game's panels they mean nothing here.
  const bool running = engine().time().timeScale() > 0.0f;
  const bool throwKey = running && input.keyDown(KeyCode::G);
  if (!dead && weapons && (engine().service<TouchControls>().down(kGrenadeButton) || throwKey)) {
    ShotRequest lob = aim();
    // Tilts the throw upwards: a level aim rises by about 14 degrees (0.25 up for 1 forward), then
    // is scaled back to unit length.
    lob.direction = glm::normalize(lob.direction + glm::vec3(0.0f, 0.25f, 0.0f));
    weapons->throwGrenade(lob);
  }
  if (!dead && weapons && running && input.keyDown(KeyCode::R)) weapons->Reload();
}

glm::vec3 KitPlayer::eye() const {
  const Agent* agent = engine().service<ShooterKit>().world().findAgent(agent_);
  // Without an agent, as after onDisable, the object's own position stands in for the feet.
  const glm::vec3 feet = agent ? agent->feet : transform().position();
  return feet + glm::vec3(0.0f, eyeHeight, 0.0f);
}

glm::vec3 KitPlayer::aimDirection() const {
  return look ? look->direction() : transform().forward();
}

ShotRequest KitPlayer::aim() const {
  return {eye(), aimDirection(), agent_};
}

bool KitPlayer::crosshairOnEnemy() const {
  const KitWeapon* weapon = inventory ? inventory->current.get() : nullptr;
  if (!weapon || !weapon->weaponTuning()) return false;
  World& world = engine().service<ShooterKit>().world();
  RayFilter filter;
  // The ray starts at the player's own eye, so the player's body must not count as a hit.
  filter.ignore = agent_;
  const auto hit = world.raycast(eye(), aimDirection(), weapon->weaponTuning()->range, filter);
  // A hit with no agent is scenery in front of whatever lies behind it, so the view is blocked.
  if (!hit || hit->agent.isNull()) return false;
  const Agent* target = world.findAgent(hit->agent);
  return target && target->alive && target->desc.faction != kPlayerFaction;
}

void KitPlayer::mirror(const Agent& agent) {
  hitPoints = agent.hitPoints;
  // Updated together with hitPoints, so pushAuthoredHitPoints reacts only to a write made after
  // this copy.
  mirrored_ = hitPoints;
  dead = !agent.alive;
}

void KitPlayer::bodyDied(const DeathEvent&) {
  dead = true;
  stickX = stickY = 0.0f;
}

}  // namespace platform::kit
