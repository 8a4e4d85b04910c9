/*
 * Draws the claim calendar and turns button presses into calls on the schedule. start builds the
 * cards, subscribes to claims and redraws; from then on UpdateUI sets the card states after a
 * fresh CheckRewards. A press on the claim button reaches OnClaimPrize by way of the schedule's
 * listeners, so the reward panel opens for an accepted claim, not for the press itself. Between
 * claims, update shows the countdown and redraws when it runs out.
 */
#include "frontend/rewards/DailyRewardsInterface.h"

#include <cstdio>

#include "frontend/WidgetLayout.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "sdk/Guarded.h"

namespace {

using guarded::setText;

}  // namespace

void DailyRewardsInterface::reflect(platform::TypeBuilder<DailyRewardsInterface>& type) {
  type.field("dailyRewards", &DailyRewardsInterface::dailyRewards)
      .field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab)
      .field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup)
      .field("cardSpacing", &DailyRewardsInterface::cardSpacing)
      .field("scrollRect", &DailyRewardsInterface::scrollRect)
      .field("textInfo", &DailyRewardsInterface::textInfo)
      .field("buttonClaim", &DailyRewardsInterface::buttonClaim)
      .field("panelReward", &DailyRewardsInterface::panelReward)
      .field("textReward", &DailyRewardsInterface::textReward)
      .field("textRewardMessage", &DailyRewardsInterface::textRewardMessage)
      .field("imageReward", &DailyRewardsInterface::imageReward)
      .field("panelDebug", &DailyRewardsInterface::panelDebug)
      .field("isDebug", &DailyRewardsInterface::isDebug)
      .operation("UpdateUI", &DailyRewardsInterface::UpdateUI)
      .operation("OnClaimPrize", &DailyRewardsInterface::OnClaimPrize)
      .operation("BackToMenu", &DailyRewardsInterface::BackToMenu)
      .operation("OnClaimButton", &DailyRewardsInterface::OnClaimButton)
      .operation("CloseRewardPanel", &DailyRewardsInterface::CloseRewardPanel)
      .operation("AdvanceDay", &DailyRewardsInterface::AdvanceDay)
      .operation("AdvanceHour", &DailyRewardsInterface::AdvanceHour)
      .operation("ResetDebug", &DailyRewardsInterface::ResetDebug);
}

std::string DailyRewardsInterface::formatWait(int seconds) {
  char text[32];
  // 3725 seconds read 01:02:05. Two digits are a minimum, so 360000 seconds read 100:00:00.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void DailyRewardsInterface::start() {
  // The cards must exist before UpdateUI, which gives them their state.
  buildCards();
  guarded::setActive(panelDebug, isDebug);
  if (DailyRewards* schedule = dailyRewards.get())
    subscription_ = schedule->subscribe([this](int day) { OnClaimPrize(day); });
  UpdateUI();
}

void DailyRewardsInterface::onDestroy() {
  // The listener holds a bare this, so it must go before the object does. If start never ran, the
  // number is 0, which no listener has.
  if (DailyRewards* schedule = dailyRewards.get()) schedule->unsubscribe(subscription_);
}

void DailyRewardsInterface::buildCards() {
  const DailyRewards* schedule = dailyRewards.get();
  if (!schedule || !dailyRewardsGroup) return;
  for (int day = 1; day <= static_cast<int>(schedule->rewards.size()); ++day) {
    platform::GameObject* card = engine().instantiate(dailyRewardPrefab, dailyRewardsGroup.get());
    DailyRewardUI* ui = card ? card->getComponent<DailyRewardUI>() : nullptr;
    if (!ui) continue;
    card->setName("DailyCard" + std::to_string(day));
    // With a spacing of 110, day 1 stays in place and day 3 moves down 220.
    shiftWidgetsDown(*card, cardSpacing * static_cast<float>(day - 1));
    ui->day = day;
    ui->reward = schedule->rewards[static_cast<std::size_t>(day - 1)];
    cards_.push_back(std::static_pointer_cast<DailyRewardUI>(ui->shared_from_this()));
  }
}

void DailyRewardsInterface::UpdateUI() {
  DailyRewards* schedule = dailyRewards.get();
  if (!schedule) return;
  schedule->CheckRewards();
  const int available = schedule->availableReward;
  for (const auto& entry : cards_) {
    DailyRewardUI* card = entry.get();
    if (!card) continue;
    // The offered day is tested first, since it can also lie within the claimed ones: with no
    // readable claim time, day 1 is offered while lastReward may still be 3.
    card->state = card->day == available              ? DailyRewardState::UNCLAIMED_AVAILABLE
                  : card->day <= schedule->lastReward ? DailyRewardState::CLAIMED
                                                      : DailyRewardState::UNCLAIMED_UNAVAILABLE;
    card->Refresh();
  }
  if (buttonClaim) buttonClaim->interactable = available > 0;
  // With nothing to claim, the info text is left to update, which writes the countdown.
  if (available > 0) {
    scrollTo(available);
    setText(textInfo, "You can claim your reward!");
  }
}

void DailyRewardsInterface::scrollTo(int day) {
  const int count = static_cast<int>(cards_.size());
  if (!scrollRect || count < 2) return;
  // The first card maps to 1 and the last to 0: with 7 cards, day 4 gives 1 - 3/6 = 0.5. A single
  // card would divide by zero, hence the check above.
  scrollRect->verticalPosition = 1.0f - static_cast<float>(day - 1) / static_cast<float>(count - 1);
}

void DailyRewardsInterface::update() {
  const DailyRewards* schedule = dailyRewards.get();
  if (!schedule || schedule->availableReward > 0) return;
  const int left = schedule->GetTimeDifference();
  // GetTimeDifference drops part seconds, so this can be true a moment early; availableReward then
  // stays 0 and the next frame tries again.
  if (left <= 0) {
    UpdateUI();
    return;
  }
  setText(textInfo, "Come back in " + formatWait(left) + " for your next reward");
}

void DailyRewardsInterface::OnClaimButton() {
  // ClaimPrize calls OnClaimPrize before it returns; the redraw then finds the day claimed.
  if (DailyRewards* schedule = dailyRewards.get()) schedule->ClaimPrize();
  UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  const DailyRewards* schedule = dailyRewards.get();
  // This runs in the middle of ClaimPrize, before the day is stored, so the reward is looked up by
  // the number passed in.
  const Reward* entry = schedule ? schedule->GetReward(day) : nullptr;
  if (!entry) return;
  guarded::setActive(panelReward, true);
  if (imageReward) imageReward->sprite = entry->sprite;
  const std::string amount = std::to_string(entry->reward);
  if (entry->reward >= 1) {
    setText(textReward, "You got " + amount + " " + entry->unit + "!");
    setText(textRewardMessage, "Congratulation !  You got " + amount + " " + entry->unit + "!");
  } else {
    setText(textRewardMessage, "Congratulation !  You got " + entry->unit + "!");
  }
}

void DailyRewardsInterface::CloseRewardPanel() {
  guarded::setActive(panelReward, false);
  CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
}

void DailyRewardsInterface::BackToMenu() {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->ShowTopBar();
  CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  // Hiding does not end the subscription; onDestroy does.
  gameObject().setActive(false);
}

void DailyRewardsInterface::advanceHours(int hours) {
  // The offset changes in memory only; ClaimPrize stores it along with the claim time. Right after
  // a claim, 24 hours offer the next day and 48 start again at day 1.
  if (DailyRewards* schedule = dailyRewards.get()) schedule->debugTime += hours;
  UpdateUI();
}

void DailyRewardsInterface::AdvanceDay() {
  advanceHours(24);
}

void DailyRewardsInterface::AdvanceHour() {
  advanceHours(1);
}

void DailyRewardsInterface::ResetDebug() {
  // Reset clears the store and the offset; UpdateUI then works out a schedule never claimed and
  // offers day 1.
  if (DailyRewards* schedule = dailyRewards.get()) schedule->Reset();
  UpdateUI();
}
