/*
 * Runs a panel with a one-time free reward and a larger one earned by watching videos.
 * functionVideo grants the free offer at once and any other through its video's callback; grant
 * counts down, pays through addCoins when a reward is due, and redraws. The preference store holds
 * the counters and the claimed marker, and Draw rebuilds the panel from them.
 */
#include "frontend/rewards/rewardsByVideos.h"

#include "frontend/RewardedVideo.h"
#include "frontend/rewards/cashPlusButton.h"
#include "platform/core/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

namespace {

platform::PreferenceStore& store() {
  return platform::PreferenceStore::current();
}

}  // namespace

void rewardsByVideos::reflect(platform::TypeBuilder<rewardsByVideos>& type) {
  type.field("texts_", &rewardsByVideos::texts_)
      .field("buttons", &rewardsByVideos::buttons)
      .field("ppVids", &rewardsByVideos::ppVids)
      .field("arrayIntVids", &rewardsByVideos::arrayIntVids)
      .field("videoRewards", &rewardsByVideos::videoRewards)
      .field("cashKey", &rewardsByVideos::cashKey)
      .field("coinSound", &rewardsByVideos::coinSound)
      .field("dimmingLayer", &rewardsByVideos::dimmingLayer)
      .field("confirmationPanel", &rewardsByVideos::confirmationPanel)
      .field("confirmationText", &rewardsByVideos::confirmationText)
      .operation("functionVideo", &rewardsByVideos::functionVideo)
      .operation("Draw", &rewardsByVideos::Draw);
}

void rewardsByVideos::start() {
  // Only the key's presence counts. Without this check each start would set the counter back to 3
  // and lose videos already watched.
  if (!store().HasKey(ProfileKeys::kVideoPanelSetUp)) {
    store().SetInt(ProfileKeys::kVideoPanelSetUp, kMarkerValue);
    store().SetInt(counterKey(kLargeVideoOffer), kVideosForLargeReward);
  }
  Draw();
}

int rewardsByVideos::largeVideoCounter() const {
  return store().GetInt(counterKey(kLargeVideoOffer));
}

void rewardsByVideos::Draw() {
  arrayIntVids = {1, largeVideoCounter(), 0};
  const bool claimed = store().HasKey(ProfileKeys::kVideoPanelClaimed);
  if (!texts_.empty()) guarded::setText(texts_[0], claimed ? "CLAIMED" : "CLAIM");
  if (claimed && !buttons.empty() && buttons[0]) buttons[0]->interactable = false;
  if (texts_.size() > 1)
    guarded::setText(texts_[1], "WATCH " + std::to_string(largeVideoCounter()) + " VIDEOS");
}

void rewardsByVideos::functionVideo(int offer) {
  if (offer == 0) {
    // This check is what makes the reward one-time; grant itself does not test the marker.
    if (!store().HasKey(ProfileKeys::kVideoPanelClaimed)) grant(0);
    return;
  }
  guarded::logEvent("watch_video_for_cash_bundle");
  showRewardedVideo(*this, PlaceholderName::RewardedLocation1,
                    [offer](rewardsByVideos& panel) { panel.grant(offer); });
}

void rewardsByVideos::grant(int offer) {
  store().SetInt(counterKey(offer), store().GetInt(counterKey(offer)) - 1);
  if (offer == 0) {
    store().SetInt(ProfileKeys::kVideoPanelClaimed, kMarkerValue);
    addCoins(videoRewards.at(0));
    // The text is fixed, so it must be changed together with videoRewards.
    confirm("1000 CASH !");
  } else if (offer == kLargeVideoOffer && largeVideoCounter() <= 0) {
    // The counter goes 3, 2, 1, 0: the third video pays and sets it back to 3 for the next round.
    store().SetInt(counterKey(kLargeVideoOffer), kVideosForLargeReward);
    addCoins(videoRewards.at(1));
    confirm("3000 CASH !");
  }
  Draw();
}

void rewardsByVideos::addCoins(int amount) {
  store().SetInt(cashKey, store().GetInt(cashKey) + amount);
  guarded::playSound(coinSound);
  // Must follow the store write, as the roll reads the wallet to find its target.
  cashPlusButton::refreshSt(true);
}

void rewardsByVideos::confirm(const std::string& message) {
  guarded::setActive(dimmingLayer, false);
  guarded::setActive(confirmationPanel, true);
  guarded::setText(confirmationText, message);
}
