/*
 * Keeps the HUD's enemy count, headshot count and grenade stock current, and watches the field
 * weapons the player picked up. Deaths, hits and pick-ups arrive as calls or kit events and only
 * change fields; update then draws them every frame and copies the grenade weapon's rounds to the
 * profile. The play mode is read again at each use and decides what RemainingEnemies means. The
 * end of a level leaves here as the completionDue signal, after a delay or directly through
 * FlagCaptured.
 */
#include "gameplay/level/EnemyCounter.h"

#include "frontend/selection/GernadeMedicSelection.h"
#include "gameplay/SceneInstance.h"
#include "gameplay/level/Factions.h"
#include "gameplay/player/CarriedWeapons.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/touch/KitTouchControls.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

platform::Ref<EnemyCounter> EnemyCounter::instance_;

void EnemyCounter::reflect(platform::TypeBuilder<EnemyCounter>& type) {
  type.field("m64PickUp_Weapon", &EnemyCounter::m64PickUp_Weapon)
      .field("scriflePickUp_Weapon", &EnemyCounter::scriflePickUp_Weapon)
      .field("gernadeWeaaponBehaviour", &EnemyCounter::gernadeWeaaponBehaviour)
      .field("gernadeLeftText", &EnemyCounter::gernadeLeftText)
      .field("LevelEnemies", &EnemyCounter::LevelEnemies)
      .field("captureFlagInicator", &EnemyCounter::captureFlagInicator)
      .field("isDisableFlagIndicator", &EnemyCounter::isDisableFlagIndicator)
      .field("flagDisableTime", &EnemyCounter::flagDisableTime)
      .field("RemainingEnemies", &EnemyCounter::RemainingEnemies)
      .field("RemainingText", &EnemyCounter::RemainingText)
      .field("SelectedLevel", &EnemyCounter::SelectedLevel)
      .field("totalEnemies", &EnemyCounter::totalEnemies)
      .field("totalGernade", &EnemyCounter::totalGernade)
      .field("isPickUpGun", &EnemyCounter::isPickUpGun)
      .field("HeadSHotCOunter", &EnemyCounter::HeadSHotCOunter)
      .field("isMedicKit", &EnemyCounter::isMedicKit)
      .operation("DisbaleFlagIndicator", &EnemyCounter::DisbaleFlagIndicator)
      .operation("FlagCaptured", &EnemyCounter::FlagCaptured);
}

EnemyCounter* EnemyCounter::instance() {
  return instance_.live();
}

void EnemyCounter::start() {
  // A copy that loses the slot never subscribes, so its ids stay 0 and onDestroy has nothing to
  // undo for it.
  if (!claimSceneInstance(instance_, *this)) return;
  GernadeMedicSelection::closedByBack.connect(*this, [this] { isMedicKit = true; });
  totalGernade = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  // The weapon may still be unset here; adoptPlayerGrenade then loads it later from the
  // totalGernade read above.
  if (gernadeWeaaponBehaviour) gernadeWeaaponBehaviour->ammo = totalGernade;
  SelectedLevel = GameConfiguration::GetIntegerKeyValue(ProfileKeys::currentLevelKey(), 0);
  // For a level outside the list both counts keep their scene values, and the error names the
  // object and the level.
  if (SelectedLevel >= 0 && SelectedLevel < static_cast<int>(LevelEnemies.size()))
    RemainingEnemies = totalEnemies = LevelEnemies[static_cast<std::size_t>(SelectedLevel)];
  else
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': field 'LevelEnemies' has no entry for level " +
                              std::to_string(SelectedLevel));
  // The endless count is of kills, so it starts from none.
  if (readPlayMode() == PlayMode::Endless) RemainingEnemies = 0;
  platform::Ref<EnemyCounter> self = std::static_pointer_cast<EnemyCounter>(shared_from_this());
  platform::kit::KitEvents& events = engine().service<platform::kit::ShooterKit>().events();
  pickupSubscription_ = events.fieldWeaponPickedUp.subscribe([self](int) {
    // The event only raises a flag; the inventory is examined in update, and only while the flag
    // is up.
    if (EnemyCounter* counter = self.get()) counter->isPickUpGun = true;
  });
  hitSubscription_ = events.hit.subscribe([self](const platform::kit::KitHit& hit) {
    if (EnemyCounter* counter = self.get()) counter->onHit(hit);
  });
}

void EnemyCounter::onDestroy() {
  platform::kit::KitEvents& events = engine().service<platform::kit::ShooterKit>().events();
  if (pickupSubscription_ != 0) events.fieldWeaponPickedUp.unsubscribe(pickupSubscription_);
  if (hitSubscription_ != 0) events.hit.unsubscribe(hitSubscription_);
}

// A headshot counts on a living enemy only: not on a team-mate, not on a body.
void EnemyCounter::onHit(const platform::kit::KitHit& hit) {
  // The test uses the hit points before the shot, so a headshot that takes an enemy from 20 to 0
  // counts, while the next one into the body starts from 0 and does not.
  if (!hit.headshot || !hit.target || hit.hitPointsBefore <= 0.0f) return;
  auto* npc = hit.target->getComponent<platform::kit::KitNpc>();
  // Targets without a KitNpc are left out as well, since they have no faction to compare.
  if (!npc || npc->faction == factions::kCompanion) return;
  ++HeadSHotCOunter;
  headshotCounted.emit();
}

void EnemyCounter::enemyDown() {
  switch (readPlayMode()) {
    case PlayMode::Campaign: --RemainingEnemies; break;
    case PlayMode::Endless: ++RemainingEnemies; break;
    case PlayMode::Neither: break;
  }
}

// Overwrites the count that enemyDown keeps with the caller's own. With 3 remaining of 10 the HUD
// reads "3 / 10" at once, without waiting for the next update.
void EnemyCounter::showKillsToGo(int remaining, int target) {
  if (readPlayMode() != PlayMode::Campaign) return;
  RemainingEnemies = remaining;
  totalEnemies = target;
  drawCampaignCount();
}

void EnemyCounter::drawCampaignCount() {
  guarded::setText(RemainingText, std::to_string(RemainingEnemies) + " / " + std::to_string(totalEnemies));
}

void EnemyCounter::update() {
  // This must run before ShowGernadeMedicKitPanel, which writes the weapon's rounds over the
  // stored stock. If the weapon holds 2 and a purchase raises the stored stock to 5, the weapon is
  // first loaded with 5; in the other order the panel would store 2 again and the purchase would
  // be lost.
  if (GameConfiguration::isGrenadeMediBuy) {
    totalGernade = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
    if (gernadeWeaaponBehaviour) gernadeWeaaponBehaviour->ammo = totalGernade;
    guarded::setText(gernadeLeftText, std::to_string(totalGernade));
    platform::DebugLog::info(" Yes Its Purchased");
    // Lowered once handled, so the stock is reloaded once for each time the flag is raised.
    GameConfiguration::isGrenadeMediBuy = false;
  }
  // Comes before the panel, which does nothing while no grenade weapon is set.
  adoptPlayerGrenade();
  ShowGernadeMedicKitPanel();
  IsInfiniteMode();
  if (isPickUpGun) CheckPickUpGunsDetails();
}

// The HUD and the player rig are separate prefab copies, so a HUD that names no grenade weapon takes
// the player's own once the player exists, loaded with the stock read at start (the panel then writes
// the weapon's rounds back as the stock every frame).
void EnemyCounter::adoptPlayerGrenade() {
  if (gernadeWeaaponBehaviour) return;
  platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  auto* inventory = player ? player->gameObject().getComponent<platform::kit::KitWeaponInventory>() : nullptr;
  // No player or no grenade yet is no error: update tries again on the next frame.
  if (!inventory || !inventory->grenade) return;
  gernadeWeaaponBehaviour = inventory->grenade;
  gernadeWeaaponBehaviour->ammo = totalGernade;
}

void EnemyCounter::ShowGernadeMedicKitPanel() {
  if (!gernadeWeaaponBehaviour) return;
  // From here the weapon is the source of the stock: a throw that lowers its ammo reaches the
  // text, the profile and totalGernade in the same pass.
  const int stock = gernadeWeaaponBehaviour->ammo;
  guarded::setText(gernadeLeftText, std::to_string(stock));
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, stock);
  totalGernade = stock;
  // The search is repeated only until it finds the controls; after that the kept reference is
  // used.
  if (!touch_) touch_ = platform::kit::refTo(engine().findFirst<platform::KitTouchControls>());
  if (touch_ && touch_->IsHeld("Throw Grenade") && totalGernade != 0) guarded::playSound("fire in the hole");
}

void EnemyCounter::IsInfiniteMode() {
  switch (readPlayMode()) {
    case PlayMode::Campaign: drawCampaignCount(); break;
    case PlayMode::Endless:
      // In the endless mode 0 means no kill yet, so the flag indicator comes up from the start of
      // the game.
      if (RemainingEnemies == 0) {
        guarded::setActive(captureFlagInicator, true);
        if (isDisableFlagIndicator) DisbaleFlagIndicator();
      }
      guarded::setText(RemainingText, std::to_string(RemainingEnemies));
      break;
    case PlayMode::Neither: break;
  }
}

// Every weapon is a component of the player, so the field weapon "in use" is the one in hand.
void EnemyCounter::CheckPickUpGunsDetails() {
  platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  platform::kit::KitWeaponInventory* inventory = player ? player->inventory.get() : nullptr;
  if (!inventory) return;
  // References set by the scene are kept; only empty ones are looked up by weapon number, and
  // again on later frames if the inventory has no such weapon.
  if (!m64PickUp_Weapon) m64PickUp_Weapon = platform::kit::refTo(inventory->weaponNumbered(kM64));
  if (!scriflePickUp_Weapon) scriflePickUp_Weapon = platform::kit::refTo(inventory->weaponNumbered(kRifle));
  platform::kit::KitWeapon* inHand = inventory->current.get();
  // A field weapon that is carried but not in hand is left alone, even when it is empty.
  if (inHand && (inHand == m64PickUp_Weapon.get() || inHand == scriflePickUp_Weapon.get()))
    retireFieldWeapon(*inHand, *inventory);
}

// An emptied field weapon the player does not own is dropped for good: the next carried gun goes in
// hand (an owned one just runs dry, like any other).
bool EnemyCounter::retireFieldWeapon(platform::kit::KitWeapon& weapon,
                                     platform::kit::KitWeaponInventory& inventory) {
  // Both numbers must be 0: a weapon with bulletsLeft 0 and ammo 30 can still be fired after a
  // reload and stays.
  if (weapon.bulletsLeft != 0 || weapon.ammo != 0) return false;
  if (!ownedOrLent(weapon.weaponNumber)) {
    // Cleared before NextWeapon, so the weapon is already marked as not carried when the switch is
    // made.
    weapon.haveWeapon = false;
    inventory.NextWeapon();
  }
  // Ends the per-frame check for owned and dropped weapons alike, until the next pick-up event
  // raises the flag again.
  isPickUpGun = false;
  return true;
}

void EnemyCounter::DisbaleFlagIndicator() {
  startRoutine(flagDelay());
}

platform::Routine EnemyCounter::flagDelay() {
  co_await platform::WaitSeconds(flagDisableTime);
  FlagCaptured();
}

void EnemyCounter::FlagCaptured() {
  completionDue.emit();
}
