/*
 * Draws one day's card from its day, state and reward fields. The card does not watch those
 * fields, so Refresh has to be called after they change.
 */
#include "frontend/rewards/DailyRewardUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "sdk/Guarded.h"

namespace {

const platform::Color kAvailable{1.0f, 0.85f, 0.2f, 1.0f};
const platform::Color kWaiting{0.6f, 0.6f, 0.6f, 1.0f};
const platform::Color kClaimed{0.3f, 0.8f, 0.3f, 1.0f};

}  // namespace

void DailyRewardUI::reflect(platform::TypeBuilder<DailyRewardUI>& type) {
  type.field("day", &DailyRewardUI::day)
      .field("state", &DailyRewardUI::state)
      .field("reward", &DailyRewardUI::reward)
      .field("textDay", &DailyRewardUI::textDay)
      .field("textReward", &DailyRewardUI::textReward)
      .field("imageRewardBackground", &DailyRewardUI::imageRewardBackground)
      .field("imageReward", &DailyRewardUI::imageReward)
      .field("claimedMark", &DailyRewardUI::claimedMark)
      .operation("Refresh", &DailyRewardUI::Refresh);
}

void DailyRewardUI::Refresh() {
  guarded::setText(textDay, "Day " + std::to_string(day));
  // Without a reward the earlier amount and picture stay. A reward of 500 with the unit Coins
  // reads "500 Coins".
  if (const Reward* entry = reward.get()) {
    guarded::setText(textReward, std::to_string(entry->reward) + " " + entry->unit);
    if (imageReward) imageReward->sprite = entry->sprite;
  }
  // Waiting is the fallback colour, used here for UNCLAIMED_UNAVAILABLE.
  if (imageRewardBackground)
    imageRewardBackground->color = state == DailyRewardState::UNCLAIMED_AVAILABLE ? kAvailable
                                   : state == DailyRewardState::CLAIMED           ? kClaimed
                                                                                  : kWaiting;
  // Set in both directions, so a card that leaves the claimed state loses its mark at the next
  // Refresh.
  guarded::setActive(claimedMark, state == DailyRewardState::CLAIMED);
}
