/*
 * Connects the player's body to pickups, flags, medic kits, weapon choice and enemy tracking.
 * start claims the scene's single instance, fills in missing references and subscribes to the
 * kit's events, which onDestroy undoes. Those events keep enemiesList current, and update searches
 * that list for the trackers. Trigger callbacks sort what the player touches by its tag. The medic
 * kit count lives both in the profile and in totalMedicKitsAvailable, so code that spends a kit
 * has to write both.
 */
#include "gameplay/player/CustomCharacterController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "gameplay/SceneInstance.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/BulletsAllpickup.h"
#include "gameplay/player/CarriedWeapons.h"
#include "gameplay/player/GameController.h"
#include "gameplay/player/GameStat.h"
#include "gameplay/player/PickupCoins.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/minimap/MinimapMarker.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

platform::Ref<CustomCharacterController> CustomCharacterController::instance_;

void CustomCharacterController::reflect(platform::TypeBuilder<CustomCharacterController>& type) {
  type.field("medicKitUIAnimator", &CustomCharacterController::medicKitUIAnimator)
      .field("medicKitImage", &CustomCharacterController::medicKitImage)
      .field("flagCapturedSound", &CustomCharacterController::flagCapturedSound)
      .field("fpSPlayer", &CustomCharacterController::fpSPlayer)
      .field("playerWeapons", &CustomCharacterController::playerWeapons)
      .field("totalMedicKitsAvailable", &CustomCharacterController::totalMedicKitsAvailable)
      .field("medicKitText", &CustomCharacterController::medicKitText)
      .field("flagCapturedNumbers", &CustomCharacterController::flagCapturedNumbers)
      .field("lookAtEnemies", &CustomCharacterController::lookAtEnemies)
      .field("enemiesList", &CustomCharacterController::enemiesList)
      .field("closestEnemy", &CustomCharacterController::closestEnemy)
      .field("maxRange", &CustomCharacterController::maxRange)
      .field("CrntGun", &CustomCharacterController::CrntGun)
      .operation("SwitchUnlockedWeapons", &CustomCharacterController::SwitchUnlockedWeapons)
      .operation("RefillPlayerHealth", &CustomCharacterController::RefillPlayerHealth)
      .operation("ClosestEnemy", &CustomCharacterController::ClosestEnemy);
}

CustomCharacterController* CustomCharacterController::instance() {
  return instance_.live();
}

void CustomCharacterController::start() {
  // An instance that fails to claim the scene stops here, before it subscribes to anything; its
  // subscription numbers are then not set by start.
  if (!claimSceneInstance(instance_, *this)) return;
  // References already assigned are kept; only empty ones are looked up, on this same object.
  if (!fpSPlayer) fpSPlayer = platform::kit::refTo(gameObject().getComponent<platform::kit::KitPlayer>());
  if (!playerWeapons)
    playerWeapons = platform::kit::refTo(gameObject().getComponent<platform::kit::KitWeaponInventory>());
  attachMedicKitButton(medicKitUIAnimator.get(), medicKitText.get());
  CrntGun = GameConfiguration::GetIntegerKeyValue("Selected_Gun", 0);
  healthSubscription_ =
      engine().service<platform::kit::ShooterKit>().events().healthPickedUp.subscribe([](float amount) {
        GameStat* stat = GameStat::instance();
        if (stat && stat->CollectedText) {
          stat->CollectedText->text = "Health +" + std::to_string(static_cast<int>(amount));
          stat->CollectedText->gameObject().setActive(true);
        }
        guarded::playSound("pickup_health");
      });
  followRegistry();
}

// Accepts a null animator or text, which leaves the matching reference empty. The stock is read
// from the profile here so that a newly attached button shows the right number at once.
void CustomCharacterController::attachMedicKitButton(platform::Animator* animator, platform::Text* count) {
  medicKitUIAnimator = platform::kit::refTo(animator);
  medicKitImage =
      platform::kit::refTo(animator ? animator->gameObject().getComponent<platform::Image>() : nullptr);
  medicKitText = platform::kit::refTo(count);
  totalMedicKitsAvailable = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0);
  showMedicKits();
}

// Supplies the references that RefillPlayerHealth and SwitchUnlockedWeapons use; both check them
// first, so they can run before this call.
void CustomCharacterController::attachPlayerBars(platform::Image* fill, platform::GameObject* bars) {
  healthBarFill = platform::kit::refTo(fill);
  playerBars = platform::kit::refTo(bars);
}

// Enemies are spawned during the level, so the candidates for the nearest-enemy search follow the
// kit's registry: an enemy joins when it first steps, and leaves when the registry lets it go.
void CustomCharacterController::followRegistry() {
  platform::kit::KitEvents& events = engine().service<platform::kit::ShooterKit>().events();
  platform::Ref<CustomCharacterController> self =
      std::static_pointer_cast<CustomCharacterController>(shared_from_this());
  // The event reports any agent that starts, so the handler keeps only those found among the kit's
  // enemies. The second search prevents a double entry if the same agent is announced again.
  joinSubscription_ = events.agentStarted.subscribe([self](platform::GameObject* agent) {
    CustomCharacterController* glue = self.get();
    if (!glue || !agent) return;
    const auto& enemies = glue->engine().service<platform::kit::ShooterKit>().enemies();
    const bool hostile = std::any_of(enemies.begin(), enemies.end(),
                                     [agent](const auto* npc) { return &npc->gameObject() == agent; });
    const bool listed = std::any_of(glue->enemiesList.begin(), glue->enemiesList.end(),
                                    [agent](const auto& known) { return known.get() == agent; });
    if (hostile && !listed) glue->enemiesList.emplace_back(agent->shared_from_this());
  });
  // Entries are matched by object address, the same test that the joining handler uses.
  leaveSubscription_ = events.leftRegistry.subscribe([self](platform::GameObject* agent) {
    if (CustomCharacterController* glue = self.get())
      std::erase_if(glue->enemiesList, [agent](const auto& known) { return known.get() == agent; });
  });
}

void CustomCharacterController::onDestroy() {
  platform::kit::KitEvents& events = engine().service<platform::kit::ShooterKit>().events();
  // Zero marks a subscription that was never made, so each number is tested before it is given
  // back.
  if (healthSubscription_ != 0) events.healthPickedUp.unsubscribe(healthSubscription_);
  if (joinSubscription_ != 0) events.agentStarted.unsubscribe(joinSubscription_);
  if (leaveSubscription_ != 0) events.leftRegistry.unsubscribe(leaveSubscription_);
}

// Several screens clear the stock-change signal, so the glue mirrors the stock itself: a read per frame.
void CustomCharacterController::update() {
  // The search is skipped when no tracker would receive its result.
  if (!lookAtEnemies.empty()) ClosestEnemy();
  if (EnemyCounter* counter = EnemyCounter::instance()) counter->isMedicKit = false;
  const int stock = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0);
  // The text is rebuilt only when the stock differs from the mirrored number: a change from 2 to 3
  // in the profile shows on the next update.
  if (stock == totalMedicKitsAvailable) return;
  totalMedicKitsAvailable = stock;
  showMedicKits();
}

void CustomCharacterController::showMedicKits() {
  guarded::setText(medicKitText, std::to_string(totalMedicKitsAvailable));
}

// The tag chooses the action, and the pickup component is checked separately because a tag does
// not guarantee it. The goal loses its tag before completion is requested, so entering it again no
// longer matches.
void CustomCharacterController::onTriggerEnter(platform::GameObject& other) {
  if (other.tag() == "pickupcoins") {
    if (auto* coins = other.getComponent<PickupCoins>()) coins->PickUpItem();
    guarded::playSound("terminal_hacked");
  } else if (other.tag() == "pickupbullets") {
    if (auto* bullets = other.getComponent<BulletsAllpickup>()) bullets->PickUpItem();
    guarded::playSound("terminal_hacked");
  } else if (other.tag() == "FinalDestination") {
    // The goal completes a template level; a chapter only marks it reached.
    other.setTag("Untagged");
    if (GameController* game = GameController::instance()) game->SetLevelComplete();
  }
}

void CustomCharacterController::onTriggerStay(platform::GameObject& other) {
  // A flag taken down in this step may still report a stay: it counts once.
  if (other.tag() != "Flag" || !other.activeSelf() || !GameStat::instance()) return;
  // Only endless mode counts flags; in other modes the flag still sounds, loses its marker and
  // disappears.
  if (readPlayMode() == PlayMode::Endless) ++flagCapturedNumbers;
  if (flagCapturedSound) flagCapturedSound->Play();
  if (auto* marker = other.getComponent<platform::MinimapMarker>()) {
    marker->HideMarker(true);
    marker->HideCircleArea(true);
  }
  // This is what makes the activeSelf test above turn away later stay reports for the same flag.
  other.setActive(false);
}

void CustomCharacterController::onCollisionEnter(platform::GameObject& other) {
  // Clearing the tag makes later contacts with this door fail the test.
  if (other.tag() == "Door") other.setTag("Untagged");
}

void CustomCharacterController::SwitchUnlockedWeapons(int gunIndex) {
  GameStat* stat = GameStat::instance();
  if (stat && stat->zoomImage && stat->zoomImage->activeSelf()) stat->zoomImage->setActive(false);
  // CrntGun and the selection panel change only for a weapon that is owned, lent or carried now.
  if (choosableWeapon(gunIndex, playerWeapons.get())) {
    CrntGun = gunIndex;
    // The last weapon number is the one choice that turns automatic fire off.
    if (gunIndex == ProfileKeys::kLastWeapon && fpSPlayer) fpSPlayer->TurnAutoFire(false);
    if (stat) stat->WeaponSelectionPanel();
  }
  if (playerWeapons) playerWeapons->SelectWeapon(gunIndex);
  guarded::clickSound();
  if (fpSPlayer) guarded::setActive(playerBars, true);
}

void CustomCharacterController::RefillPlayerHealth() {
  // With no kit left or no player, nothing is healed and no kit is spent.
  if (totalMedicKitsAvailable <= 0 || !fpSPlayer) return;
  fpSPlayer->Heal(kMedicKitHeal);
  if (healthBarFill) healthBarFill->fillAmount = 1.0f;
  --totalMedicKitsAvailable;
  // Writing the reduced stock back keeps the profile equal to the mirror; otherwise the next
  // update would read the old number and restore the spent kit.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, std::max(0, totalMedicKitsAvailable));
  showMedicKits();
}

// Starts the best distance at maxRange and narrows it with each nearer enemy. With a range of 50
// and enemies at 60, 30 and 20, the first is ignored, the second is taken and the third replaces
// it. An enemy at exactly maxRange does not count, because the comparison is strict.
void CustomCharacterController::ClosestEnemy() {
  float best = maxRange;
  const glm::vec3 here = transform().position();
  for (const auto& enemy : enemiesList) {
    // A reference may have gone empty while still in the list, so it is tested before its position
    // is read.
    if (!enemy) continue;
    const float d = glm::distance(enemy->transform().position(), here);
    if (d < best) {
      closestEnemy = enemy;
      best = d;
    }
  }
  // All trackers receive the same target, so one search serves them all.
  for (const auto& tracker : lookAtEnemies)
    if (tracker) tracker->enemy = closestEnemy;
}
