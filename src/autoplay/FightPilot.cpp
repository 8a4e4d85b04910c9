#include "autoplay/FightPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string_view>
#include <vector>

#include "autoplay/ScreenView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"
#include "platform/ui/Widgets.h"

namespace autoplay {

namespace {

using platform::kit::KitNpc;
using platform::kit::KitPlayer;

constexpr float kSightRange = 60.0f;  ///< m: farther enemies are dots on the horizon
// Enemies scatter their shots by a fixed angle, so distance makes them miss: it keeps away while shooting.
constexpr float kCloseRange = 12.0f;      ///< m: nearer than this, back off while shooting
constexpr float kFarRange = 22.0f;        ///< m: farther than this, close in while shooting
constexpr double kMissPatience = 3.0;     ///< s of shooting without a hit before it closes in
constexpr float kHeadRange = 8.0f;        ///< m: nearer than this the head is big enough to aim at
constexpr float kGroupRadius = 4.0f;      ///< m: enemies this close together make a grenade target
constexpr float kGrenadeMin = 7.0f;       ///< m: nearer, the blast would reach the thrower
constexpr float kGrenadeMax = 22.0f;      ///< m
constexpr float kMaxTurnPerFrame = 7.0f;  ///< degrees: a thumb's quick swipe
constexpr float kBodyRadius = 0.35f;      ///< m: the part of a body the crosshair must rest on
constexpr float kLowHealth = 0.35f;       ///< share of the health bar at which a medic kit is used
constexpr float kPickupRange = 30.0f;     ///< m
constexpr int kStrafeFrames = 90;         ///< frames before changing the strafing side
constexpr int kStillFramesToDetour = 30;  ///< frames of pushing without moving before walking round
constexpr int kDetourFrames = 45;
constexpr int kErrandFrames = 30;

// HUD names, as the level's screen shows them.
constexpr const char* kGrenadeButton = "GamePlayUI/GrenadeButton";
constexpr const char* kGrenadeCount = "GamePlayUI/GrenadeText";
constexpr const char* kHealthBar = "GamePlayUI/HealthBarFill";
constexpr const char* kMedicKitButton = "GamePlayUI/MedicKitButton";
constexpr const char* kWeaponButton = "GamePlayUI/WeaponButton";
constexpr const char* kWeaponChoice = "WeaponSelectionPanel/Weapon";
constexpr int kWeapons = 17;
constexpr std::uint64_t kPanelWaitFrames = 60;
constexpr const char* kFlagIndicator = "GamePlayUI/CaptureFlagIndicator";

float yawOf(glm::vec3 d) {
  return glm::degrees(std::atan2(d.x, d.z));
}

float pitchOf(glm::vec3 d) {
  return glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.z * d.z);
}

/// The live objects of each tag, each list in findAllWithTag's order, from one walk over the objects.
template <std::size_t N>
std::array<std::vector<platform::GameObject*>, N> taggedObjects(platform::Engine& engine,
                                                                const std::array<std::string_view, N>& tags) {
  std::array<std::vector<platform::GameObject*>, N> found;
  for (const platform::Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
    for (platform::GameObject* object : scene->objects()) {
      if (object->isBeingDestroyed()) continue;
      for (std::size_t i = 0; i < N; ++i)
        if (object->tag() == tags[i]) found[i].push_back(object);
    }
  return found;
}

}  // namespace

KitPlayer* FightPilot::player() {
  if (KitPlayer* cached = player_.live()) return cached;
  KitPlayer* found = engine_.service<platform::kit::ShooterKit>().player();
  if (found)
    player_ = platform::Ref<KitPlayer>(std::static_pointer_cast<KitPlayer>(found->shared_from_this()));
  inFlightYaw_ = inFlightPitch_ = 0.0f;
  return found;
}

void FightPilot::step(const ScreenView& screen) {
  ++frame_;
  KitPlayer* body = player();
  if (!body || body->dead || !body->isActiveAndEnabled() || !body->look) return release();
  healWhenLow(screen);
  // An empty gun with nothing left to load: another from the weapon panel, each one once a level.
  // The panel takes a moment to come up: one press, then a wait.
  if (outOfRounds(*body) && !outOfWeapons_) {
    if (frame_ >= weaponAskedFrame_ + kPanelWaitFrames && screen.press(kWeaponButton))
      weaponAskedFrame_ = frame_;
    release();
    return;
  }
  const auto sight = nearestEnemyInSight(*body);
  // An empty gun clicks: then the rounds on the field matter more than the enemy in sight.
  if (sight && !outOfRounds(*body))
    fight(*body, *sight, screen);
  else
    roam(*body);
}

void FightPilot::release() {
  holdFire(false);
  if (grenadeHeld_) engine_.service<platform::TouchControls>().queue("Throw Grenade", false);
  grenadeHeld_ = false;
  engine_.input().queueStick({0.0f, 0.0f});
}

std::optional<FightPilot::Sight> FightPilot::nearestEnemyInSight(const KitPlayer& body) const {
  auto& kit = engine_.service<platform::kit::ShooterKit>();
  const glm::vec3 eye = body.eye();
  std::optional<Sight> best;
  std::vector<glm::vec3> inSight;
  for (KitNpc* npc : kit.enemies()) {
    const platform::kit::Agent* agent = npc->alive() ? kit.world().findAgent(npc->agentId()) : nullptr;
    if (!agent) continue;
    const float distance = glm::length(agent->chest() - eye);
    if (distance > kSightRange || !kit.world().lineOfSight(eye, agent->chest())) continue;
    inSight.push_back(agent->chest());
    if (best && best->distance <= distance) continue;
    // Close enough for the head: a player goes for the headshot bonus when the target is big on screen.
    const glm::vec3 point = distance < kHeadRange ? agent->headCenter() : agent->chest();
    best = Sight{npc, point, agent->chest(), distance, 0};
  }
  if (best)
    for (const glm::vec3& other : inSight)
      if (other != best->chest && glm::length(other - best->chest) < kGroupRadius) ++best->neighbours;
  return best;
}

void FightPilot::fight(KitPlayer& body, const Sight& sight, const ScreenView& screen) {
  turnTowards(body, sight.aimPoint);
  const glm::vec3 to = sight.aimPoint - body.eye();
  const glm::vec3 view = body.look->direction();
  const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), view), -1.0f, 1.0f)));
  // The trigger is pulled while the crosshair rests on the body, as a player's thumb would.
  const float onBody = std::max(0.5f, glm::degrees(std::atan2(kBodyRadius, sight.distance)));
  holdFire(off < onBody);
  tapGrenade(sight, screen);
  const double now = engine_.time().time();
  const platform::kit::Agent* target =
      engine_.service<platform::kit::ShooterKit>().world().findAgent(sight.enemy->agentId());
  const float hitPoints = target ? target->hitPoints : 0.0f;
  if (sight.enemy->agentId() != target_ || hitPoints < targetHitPoints_ || !fireHeld_) lastLanded_ = now;
  target_ = sight.enemy->agentId();
  targetHitPoints_ = hitPoints;
  const bool missing = now - lastLanded_ > kMissPatience;
  // Keep a fighting distance and sidestep, so the enemy's aim has to follow.
  const glm::vec3 feet = body.transform().position();
  const glm::vec3 toward{to.x, 0.0f, to.z};
  const glm::vec3 side{toward.z, 0.0f, -toward.x};
  const float strafe = (frame_ / kStrafeFrames) % 2 == 0 ? 0.5f : -0.5f;
  float approach = 0.0f;
  if (sight.distance > kFarRange || (missing && sight.distance > kHeadRange)) approach = 1.0f;
  if (sight.distance < kCloseRange && !missing) approach = -1.0f;
  const glm::vec3 wish = glm::length(toward) > 1e-3f
                             ? glm::normalize(toward) * approach + glm::normalize(side) * strafe
                             : glm::vec3(0.0f);
  walk(body, feet + wish, std::min(1.0f, glm::length(wish)));
}

void FightPilot::beginLevel(bool endless) {
  endless_ = endless;
  triedWeapons_.clear();
  outOfWeapons_ = false;
}

bool FightPilot::pickWeapon(const ScreenView& screen) {
  KitPlayer* body = player();
  const int inHand = body && body->inventory ? body->inventory->currentWeapon : 0;
  if (inHand > 0 && std::find(triedWeapons_.begin(), triedWeapons_.end(), inHand) == triedWeapons_.end())
    triedWeapons_.push_back(inHand);
  for (int number = kWeapons; number >= 1; --number) {
    if (std::find(triedWeapons_.begin(), triedWeapons_.end(), number) != triedWeapons_.end()) continue;
    if (!screen.press(kWeaponChoice + std::to_string(number))) continue;
    triedWeapons_.push_back(number);
    return true;
  }
  // Every weapon it carries is empty: close the panel and fight on with what the field drops.
  outOfWeapons_ = true;
  return screen.press(kWeaponButton);
}

bool FightPilot::outOfRounds(const KitPlayer& body) {
  const platform::kit::KitWeapon* weapon = body.inventory ? body.inventory->current.get() : nullptr;
  return weapon && weapon->bulletsLeft <= 0 && weapon->ammo <= 0;
}

void FightPilot::roam(KitPlayer& body) {
  holdFire(false);
  // Looking for the next errand is a glance round the field, not a frame's work.
  if (frame_ % kErrandFrames == 0 || !goal_) goal_ = errand(body);
  if (!goal_) {
    engine_.input().queueStick({0.0f, 0.0f});
    return;
  }
  turnTowards(body, *goal_ + glm::vec3(0.0f, body.eyeHeight, 0.0f));
  walk(body, *goal_, 1.0f);
}

std::optional<glm::vec3> FightPilot::errand(const KitPlayer& body) const {
  const glm::vec3 feet = body.transform().position();
  std::optional<glm::vec3> best;
  float bestDistance = kPickupRange;
  enum Errand { Coins, Bullets, Flags, Goal };
  constexpr std::array<std::string_view, 4> kTags{"pickupcoins", "pickupbullets", "Flag", "FinalDestination"};
  const auto tagged = taggedObjects(engine_, kTags);
  const auto consider = [&](Errand errand) {
    for (platform::GameObject* object : tagged[errand]) {
      if (!object->activeInHierarchy()) continue;
      const glm::vec3 at = object->transform().position();
      if (const float d = flatDistance(feet, at); d < bestDistance) {
        bestDistance = d;
        best = at;
      }
    }
  };
  consider(Coins);
  consider(Bullets);
  if (best) return best;
  // Flags count in the endless mode (the HUD shows their indicator there): they are its goal.
  if (endless_ || ScreenView(engine_).showing(kFlagIndicator)) {
    bestDistance = 1e9f;
    consider(Flags);
    if (best) return best;
  }
  // The minimap shows where the fight is: go there.
  auto& kit = engine_.service<platform::kit::ShooterKit>();
  bestDistance = 1e9f;
  for (KitNpc* npc : kit.enemies()) {
    if (!npc->alive()) continue;
    const glm::vec3 at = npc->transform().position();
    if (const float d = flatDistance(feet, at); d < bestDistance) {
      bestDistance = d;
      best = at;
    }
  }
  if (best) return best;
  bestDistance = 1e9f;
  consider(Goal);
  return best;
}

void FightPilot::turnTowards(KitPlayer& body, glm::vec3 point) {
  platform::kit::KitLookController& look = *body.look;
  const glm::vec3 to = point - body.eye();
  if (glm::dot(to, to) < 1e-6f) return;
  const glm::vec3 view = look.direction();
  // What the drags already on their way will still turn, so the view settles instead of overshooting.
  const float keep = std::clamp(look.touchSmoothing, 0.0f, 0.95f);
  const float yawError = std::remainder(yawOf(to) - yawOf(view) - inFlightYaw_, 360.0f);
  const float pitchError = pitchOf(to) - pitchOf(view) - inFlightPitch_;
  const float yawTurn = std::clamp(yawError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  const float pitchTurn = std::clamp(pitchError, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  // Counts of relative motion, as a mouse gives them: the look controller turns them into degrees.
  const float degreesPerCount = look.sensitivity * platform::kit::KitLookController::kDegreesPerCount;
  if (degreesPerCount <= 0.0f) return;
  const float up = look.invertY ? 1.0f : -1.0f;
  engine_.input().queueLook({yawTurn / degreesPerCount, up * pitchTurn / degreesPerCount});
  inFlightYaw_ = (inFlightYaw_ + yawTurn) * keep;
  inFlightPitch_ = (inFlightPitch_ + pitchTurn) * keep;
}

void FightPilot::walk(KitPlayer& body, glm::vec3 towards, float speed) {
  const glm::vec3 feet = body.transform().position();
  glm::vec3 direction{towards.x - feet.x, 0.0f, towards.z - feet.z};
  if (glm::length(direction) < 0.3f || speed <= 0.0f) {
    engine_.input().queueStick({0.0f, 0.0f});
    return;
  }
  direction = unstick(body, glm::normalize(direction));
  const platform::kit::KitLookController& look = *body.look;
  engine_.input().queueStick(
      {glm::dot(direction, look.flatRight()) * speed, glm::dot(direction, look.flatForward()) * speed});
}

glm::vec3 FightPilot::unstick(const KitPlayer& body, glm::vec3 direction) {
  const glm::vec3 feet = body.transform().position();
  const bool moved = flatDistance(feet, lastFeet_) > 0.01f;
  lastFeet_ = feet;
  if (detourFrames_ > 0) {
    --detourFrames_;
    return glm::normalize(glm::vec3(direction.z, 0.0f, -direction.x) * detourSide_ + direction * 0.3f);
  }
  stillFrames_ = moved ? 0 : stillFrames_ + 1;
  if (stillFrames_ >= kStillFramesToDetour) {
    stillFrames_ = 0;
    detourFrames_ = kDetourFrames;
    detourSide_ = -detourSide_;
  }
  return direction;
}

void FightPilot::holdFire(bool held) {
  if (held == fireHeld_) return;
  fireHeld_ = held;
  engine_.service<platform::TouchControls>().queue("Fire", held);
}

void FightPilot::tapGrenade(const Sight& sight, const ScreenView& screen) {
  auto& touch = engine_.service<platform::TouchControls>();
  if (grenadeHeld_) {
    touch.queue("Throw Grenade", false);
    grenadeHeld_ = false;
    return;
  }
  const double now = engine_.time().time();
  if (sight.neighbours < 1 || sight.distance < kGrenadeMin || sight.distance > kGrenadeMax ||
      now - lastGrenade_ < 4.0)
    return;
  if (!screen.pressable(kGrenadeButton) || screen.number(kGrenadeCount).value_or(0) <= 0) return;
  touch.queue("Throw Grenade", true);
  grenadeHeld_ = true;
  lastGrenade_ = now;
}

void FightPilot::healWhenLow(const ScreenView& screen) {
  const double now = engine_.time().time();
  if (now - lastHeal_ < 2.0 || frame_ % 10 != 0) return;
  const platform::GameObject* bar = screen.shown(kHealthBar);
  const auto* fill = bar ? bar->getComponent<platform::Image>() : nullptr;
  if (!fill || fill->fillAmount >= kLowHealth) return;
  if (screen.press(kMedicKitButton)) lastHeal_ = now;
}

}  // namespace autoplay
