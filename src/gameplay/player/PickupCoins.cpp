/*
 * Pays out a coin pack once it is picked up and hides it when it is left lying. start sets the
 * timer, and PickUpItem adds the cash, counts the pack with the wave manager, shows the message
 * and destroys the object. The wave manager and the stat HUD are optional, so the cash is paid
 * without them too.
 */
#include "gameplay/player/PickupCoins.h"

#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"
#include "profile/GameConfiguration.h"

void PickupCoins::reflect(platform::TypeBuilder<PickupCoins>& type) {
  type.field("myTransform", &PickupCoins::myTransform)
      .field("FPSPlayerComponent", &PickupCoins::FPSPlayerComponent)
      .field("CoinstoAdd", &PickupCoins::CoinstoAdd)
      .field("removeOnUse", &PickupCoins::removeOnUse)
      .field("pickupSound", &PickupCoins::pickupSound)
      .field("fullSound", &PickupCoins::fullSound)
      .operation("PickUpItem", &PickupCoins::PickUpItem)
      .operation("DisableGameObject", &PickupCoins::DisableGameObject);
}

void PickupCoins::start() {
  if (auto* player = engine().service<platform::kit::ShooterKit>().player())
    FPSPlayerComponent = std::static_pointer_cast<platform::kit::KitPlayer>(player->shared_from_this());
  // The string is the operation name given in reflect; rename both together.
  invoke("DisableGameObject", kLifetime);
}

// The message always reads +1: it counts packs, not coins.
void PickupCoins::PickUpItem() {
  GameConfiguration::addTotalCash(CoinstoAdd);
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->countCoinPack();
  if (GameStat* stat = GameStat::instance(); stat && stat->CollectedText) {
    stat->CollectedText->text = "Cash Added+1";
    stat->CollectedText->gameObject().setActive(true);
  }
  // The position is read before the destroy, so the sound can play where the pack lay.
  const glm::vec3 where = transform().position();
  engine().destroy(gameObject());
  if (pickupSound) engine().audio().playOneShotAt(pickupSound, where);
}

void PickupCoins::DisableGameObject() {
  gameObject().setActive(false);
}
