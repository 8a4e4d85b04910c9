/*
 * Turns the kit's state into moments the window can fade from, mostly by comparing this frame with
 * the last. collect() gathers events step by step; update() runs once a frame, makes sure there is
 * an active player, then reads weapon, events, NPC shots and footfalls. Those readers use the
 * player without a null check, so they may run only after that test. collect() in turn does
 * nothing until update() has set playing_. Moments are stamped with the frame's `now`, so all
 * events gathered since the last frame share one time.
 */
#include "platform/backend/desktop/FightFeedback.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/backend/desktop/WorldView.h"
#include "platform/core/Engine.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"

namespace platform::desktop {

namespace {

constexpr float kKeepSeconds = 1.5f;    // hurts and tracers older than this are let go
constexpr float kTracerReach = 120.0f;  // m, as far as a tracer is drawn when nothing stops it

constexpr float kStride = 1.7f;  // m between two footfalls

}  // namespace

float FightFeedback::hurtAt(std::uint64_t agent) const {
  const auto found = agentHurt_.find(agent);
  // kNever lies so far back that a fade of seconds counted from it is long over.
  return found == agentHurt_.end() ? kNever : found->second;
}

float FightFeedback::npcShotAt(const void* npc) const {
  const auto seen = npcShotsSeen_.find(npc);
  return seen == npcShotsSeen_.end() ? kNever : seen->second.at;
}

float FightFeedback::diedAt(std::uint64_t agent) const {
  const auto found = agentDied_.find(agent);
  return found == agentDied_.end() ? kNever : found->second;
}

void FightFeedback::collect(Engine& engine) {
  // Off a fight the kit may not even exist; a level's first steps before its first frame go unseen.
  if (!playing_) return;
  const kit::WorldEvents& events = engine.service<kit::ShooterKit>().world().events();
  const auto keep = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
  keep(stepEvents_.damage, events.damage);
  keep(stepEvents_.deaths, events.deaths);
  keep(stepEvents_.explosions, events.explosions);
}

// Drops what the next frame would be compared with, so that a new fight does not begin with a
// false shot or footfall. Hurts, tracers and the recorded moments stay and simply grow old.
void FightFeedback::clear() {
  playing_ = false;
  weapon_.reset();
  weaponSeen_ = nullptr;
  feetSeen_.reset();
  newBlasts_.clear();
  newNpcShots_.clear();
  newSteps_ = 0;
  stepEvents_.clear();
}

void FightFeedback::update(Engine& engine, const WorldView& view, float now) {
  newBlasts_.clear();
  newNpcShots_.clear();
  newSteps_ = 0;
  eye_ = view.eye;
  std::erase_if(hurts_, [&](const Hurt& hurt) { return now - hurt.at > kKeepSeconds; });
  std::erase_if(tracers_, [&](const Tracer& tracer) { return now - tracer.at > kKeepSeconds; });
  const kit::KitPlayer* player = engine.service<kit::ShooterKit>().player();
  playing_ = player && player->isActiveAndEnabled();
  if (!playing_) return clear();
  health_ = player->hitPoints;
  // At least 1, so that health can be divided by it.
  maxHealth_ = std::max(player->maxHitPoints, 1.0f);
  readWeapon(engine, view, now);
  readEvents(engine, now);
  readNpcShots(engine, now);
  readSteps(engine);
}

void FightFeedback::readNpcShots(Engine& engine, float now) {
  kit::ShooterKit& kit = engine.service<kit::ShooterKit>();
  // Built afresh each frame, so that an NPC gone or inactive drops out; one that comes back starts
  // as unseen.
  std::map<const void*, NpcShots> shots;
  for (const kit::KitNpc* npc : engine.findAll<kit::KitNpc>()) {
    const kit::Agent* agent = kit.world().findAgent(npc->agentId());
    if (!agent || !npc->isActiveAndEnabled()) continue;
    NpcShots& seen = shots[npc];
    seen.count = npc->shotsFired;
    const auto before = npcShotsSeen_.find(npc);
    // On first sight the counter is only noted: an NPC first met at 7 shots has not fired them
    // now.
    if (before == npcShotsSeen_.end()) continue;
    seen.at = before->second.at;
    // A rise from 3 to 5 within one frame gives one entry, not two.
    if (npc->shotsFired > before->second.count) {
      seen.at = now;
      newNpcShots_.push_back(agent->chest());
    }
  }
  npcShotsSeen_ = std::move(shots);
}

void FightFeedback::readSteps(Engine& engine) {
  kit::ShooterKit& kit = engine.service<kit::ShooterKit>();
  const kit::Agent* agent = kit.world().findAgent(kit.player()->agentId());
  if (!agent || !agent->alive || !agent->grounded) {
    // Nothing is measured in the air or after death. On landing the position is taken anew, while
    // stride_ keeps its remainder.
    feetSeen_.reset();
    return;
  }
  // A teleport (a respawn, a level's start) is no walk.
  if (feetSeen_ && glm::distance(*feetSeen_, agent->feet) < 2.0f) {
    stride_ += glm::length(glm::vec2(agent->feet.x - feetSeen_->x, agent->feet.z - feetSeen_->z));
    // The rest carries over: 1.0 m walked and 0.9 m more make 1.9 m, which is one footfall with
    // 0.2 m left.
    for (; stride_ >= kStride; stride_ -= kStride) ++newSteps_;
  }
  feetSeen_ = agent->feet;
}

void FightFeedback::readWeapon(Engine& engine, const WorldView& view, float now) {
  const kit::KitPlayer* player = engine.service<kit::ShooterKit>().player();
  const kit::KitWeaponInventory* inventory = player->inventory.get();
  const kit::KitWeapon* grenade = inventory ? inventory->grenade.get() : nullptr;
  grenades_ = grenade && grenade->haveWeapon ? grenade->ammo : 0;
  const kit::KitWeapon* current = inventory ? inventory->current.get() : nullptr;
  if (!current || !current->weaponTuning() || !current->haveWeapon) {
    weapon_.reset();
    // Forgetting the weapon keeps the next one in hand from being compared with an old round
    // count.
    weaponSeen_ = nullptr;
    return;
  }
  const kit::WeaponTuning& tuning = *current->weaponTuning();
  Weapon weapon;
  weapon.kind = tuning.kind;
  weapon.spreadDegrees = tuning.spreadDegrees;
  weapon.magazine = current->bulletsLeft;
  weapon.spare = current->ammo;
  weapon.reloads = tuning.reloads && !current->isGrenade();
  if (current->reloading && current->reloadTime() > 0)
    weapon.reloadShare = std::clamp(1.0f - current->reloadLeft() / current->reloadTime(), 0.0f, 1.0f);
  // A round fewer in the same weapon is a shot; a reload or a new weapon only refills.
  if (current == weaponSeen_ && current->bulletsLeft < roundsSeen_) {
    // Going from 30 rounds to 27 in one frame is still one shot moment and at most one tracer.
    lastShot_ = now;
    if (tuning.isHitscan()) {
      // About where the barrel of the weapon in hand ends, low and to the right of the eye.
      const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.forward));
      const glm::vec3 muzzle = view.eye + view.forward * 0.5f + right * 0.12f - glm::vec3(0, 0.08f, 0);
      // The ray starts at the eye, where the aim is, and not at the muzzle. The tracer then joins
      // the muzzle to the point hit, or to the ray's end: 120 m away for a range of 300 m, 40 m
      // for a range of 40 m.
      const auto hit = engine.service<kit::ShooterKit>().world().raycast(
          view.eye, view.forward, std::min(tuning.range, kTracerReach), {player->agentId()});
      tracers_.push_back(
          {muzzle, hit ? hit->point : view.eye + view.forward * std::min(tuning.range, kTracerReach), now});
    }
  }
  weaponSeen_ = current;
  roundsSeen_ = current->bulletsLeft;
  weapon_ = weapon;
}

void FightFeedback::readEvents(Engine& engine, float now) {
  kit::ShooterKit& kit = engine.service<kit::ShooterKit>();
  const kit::AgentId me = kit.player()->agentId();
  for (const kit::DamageEvent& damage : stepEvents_.damage) {
    agentHurt_[damage.target.key()] = now;
    if (damage.source == me && damage.target != me) {
      lastHit_ = now;
      lastHitKind_ = damage.headshot ? HitKind::Head : HitKind::Body;
    }
    // Null when the world does not find the source; then there is no place to point at and no hurt
    // is recorded.
    const kit::Agent* source = kit.world().findAgent(damage.source);
    // One's own blast has no direction worth pointing at.
    if (damage.target == me && source && damage.source != me) hurts_.push_back({source->chest(), now});
  }
  newBlasts_ = stepEvents_.explosions;
  // Deaths are read after damage, so that a kill replaces the Body or Head that the same hit has
  // just set.
  for (const kit::DeathEvent& death : stepEvents_.deaths) {
    agentDied_[death.agent.key()] = now;
    if (death.killer == me && death.agent != me) {
      lastHit_ = now;
      lastHitKind_ = HitKind::Kill;
    }
  }
  // Consumed here, or the next frame would count the same events again.
  stepEvents_.clear();
  // Past a flinch and a fall an agent needs no record: the maps stay the size of the moment.
  const auto stale = [&](const auto& entry) { return now - entry.second > 5 * kKeepSeconds; };
  // The limit is 5 * 1.5 s: after 7.5 s hurtAt() and diedAt() answer kNever again.
  std::erase_if(agentHurt_, stale);
  std::erase_if(agentDied_, stale);
}

}  // namespace platform::desktop
