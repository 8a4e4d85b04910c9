/*
 * Draws a grenade or a medic kit at random each time the panel is enabled, shows its picture, and
 * gives that same item through the rewarded video's callback. The drawn number links the steps, so
 * it must not change between picture and gift.
 */
#include "frontend/rewards/GiftPanel.h"

#include "frontend/RewardedVideo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "profile/GameConfiguration.h"

void GiftPanel::reflect(platform::TypeBuilder<GiftPanel>& type) {
  type.field("mediKitSprite", &GiftPanel::mediKitSprite)
      .field("grenadeSprite", &GiftPanel::grenadeSprite)
      .field("giftImage", &GiftPanel::giftImage)
      .field("randomNumberForGift", &GiftPanel::randomNumberForGift)
      .operation("WatchVideoForGift", &GiftPanel::WatchVideoForGift);
}

// Decided when shown, so the picture always matches what the video gives.
void GiftPanel::onEnable() {
  randomNumberForGift = engine().random().range(kMediKit, kGrenade + 1);
  // Any number but kGrenade counts as the medic kit, here and in giveGift; keep the two tests
  // alike.
  if (giftImage) giftImage->sprite = randomNumberForGift == kGrenade ? grenadeSprite : mediKitSprite;
}

void GiftPanel::WatchVideoForGift() {
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded, [](GiftPanel& panel) { panel.giveGift(); });
}

void GiftPanel::giveGift() {
  // The stock setters show the success message themselves.
  if (randomNumberForGift == kGrenade)
    GameConfiguration::setGrenade(1);
  else
    GameConfiguration::setMediKit(1);
  gameObject().setActive(false);
  giftGiven.emit();
}
