/*
 * Decides which day of a reward streak can be claimed, pays it and remembers it in the preference
 * store. CheckRewards compares the stored claim time with the clock and lets scheduleAfter turn
 * the gap into availableReward and lastReward. ClaimPrize builds on that result: it tells the
 * listeners, stores the day, pays, stores the claim time and ends with another CheckRewards. The
 * two members are thus a derived view, and the store holds the lasting state.
 */
#include "frontend/rewards/DailyRewards.h"

#include <algorithm>
#include <cmath>

#include "frontend/rewards/cashPlusButton.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

namespace {

platform::PreferenceStore& store() {
  return platform::PreferenceStore::current();
}

}  // namespace

void DailyRewards::reflect(platform::TypeBuilder<DailyRewards>& type) {
  type.field("rewards", &DailyRewards::rewards)
      .field("availableReward", &DailyRewards::availableReward)
      .field("lastReward", &DailyRewards::lastReward)
      .field("keepOpen", &DailyRewards::keepOpen)
      .field("debugTime", &DailyRewards::debugTime)
      .field("DunmirRewardDay", &DailyRewards::DunmirRewardDay)
      .field("now", &DailyRewards::now)
      .operation("CheckRewards", &DailyRewards::CheckRewards)
      .operation("ClaimPrize", &DailyRewards::ClaimPrize)
      .operation("GetTimeDifference", &DailyRewards::GetTimeDifference)
      .operation("Reset", &DailyRewards::Reset)
      .operation("DunmirRewards", &DailyRewards::DunmirRewards);
}

// Days here are whole 24-hour spans since the claim, not calendar dates. With 7 rewards and day 3
// claimed last, 20 hours give {0, 3}, 30 hours give {4, 3} and 50 hours give {1, 0}.
DailyRewards::Schedule DailyRewards::scheduleAfter(std::optional<double> elapsedHours, int lastReward,
                                                   int rewardCount) {
  if (!elapsedHours) return {1, lastReward};
  // A clock set back before the last claim grants nothing: the day comes once it has really passed.
  if (*elapsedHours < 0) return {0, lastReward};
  // The cast drops the fraction, so 47.9 hours still count as one day. Negative gaps must be gone
  // by now: -30 hours would become -1 and fall through to the last line, which grants day 1.
  const long days = static_cast<long>(*elapsedHours / 24.0);
  if (days == 0) return {0, lastReward};
  // After the last reward the list starts over, and lastReward drops to 0 so that no day of the
  // new round counts as claimed.
  if (days == 1) return lastReward == rewardCount ? Schedule{1, 0} : Schedule{lastReward + 1, lastReward};
  return {1, 0};
}

void DailyRewards::start() {
  // The offset has to be loaded first, because CheckRewards reads the clock through nowMicros,
  // which adds it.
  debugTime = store().GetInt(ProfileKeys::kDebugTime);
  CheckRewards();
  platform::DebugLog::info("DailyRewards: initialised");
  startRoutine(tickClock());
}

void DailyRewards::onApplicationPause(bool paused) {
  if (!paused) CheckRewards();
}

platform::Routine DailyRewards::tickClock() {
  while (true) {
    // This text leaves out debugTime; the schedule itself goes by nowMicros.
    now = engine().deviceClock().nowIso8601(engine().time().unscaledTime());
    co_await platform::WaitRealSeconds(kClockStepSeconds);
  }
}

// Read at every use rather than from the one-second tick, so a clock change counts at once. A large
// offset stops a day inside the years the stored text can write (in any zone): a claim time past 9999
// would read back as never claimed, and the calendar would pay without end.
std::int64_t DailyRewards::nowMicros() const {
  constexpr std::int64_t kDay = 24 * kMicrosPerHour;
  const std::int64_t moved = engine().deviceClock().nowUtcMicros(engine().time().unscaledTime()) +
                             std::int64_t{debugTime} * kMicrosPerHour;
  return std::clamp(moved, platform::DeviceClock::kEarliestMicros + kDay,
                    platform::DeviceClock::kLatestMicros - kDay);
}

std::optional<std::int64_t> DailyRewards::storedClaimTime() const {
  const std::string text = store().GetString(ProfileKeys::kLastRewardTime);
  if (text.empty()) return std::nullopt;
  const std::optional<std::int64_t> parsed = platform::DeviceClock::parseIso8601(text);
  if (!parsed)
    platform::DebugLog::error("DailyRewards: LastRewardTime \"" + text +
                              "\" is not a time; treated as never claimed");
  return parsed;
}

void DailyRewards::CheckRewards() {
  // A day past the list would offer a claim that no reward can pay.
  lastReward = std::clamp(store().GetInt(ProfileKeys::kLastReward), 0, static_cast<int>(rewards.size()));
  std::optional<double> elapsedHours;
  if (const std::optional<std::int64_t> claimed = storedClaimTime()) {
    elapsedHours = static_cast<double>(nowMicros() - *claimed) / kMicrosPerHour;
    platform::DebugLog::info(" Last claim was " + std::to_string(static_cast<long>(*elapsedHours)) +
                             " hours ago.");
  }
  const Schedule schedule = scheduleAfter(elapsedHours, lastReward, static_cast<int>(rewards.size()));
  if (elapsedHours && *elapsedHours >= 48.0)
    platform::DebugLog::info(" Prize reset ");
  else if (elapsedHours && schedule.availableReward > 1)
    platform::DebugLog::info(" Player can claim prize " + std::to_string(schedule.availableReward));
  availableReward = schedule.availableReward;
  lastReward = schedule.lastReward;
}

void DailyRewards::ClaimPrize() {
  Reward* entry = GetReward(availableReward);
  if (availableReward >= 1 && entry) {
    // Day and listeners are copied before the calls: a listener may run CheckRewards, which
    // changes availableReward, or subscribe and unsubscribe, which would upset a loop over
    // listeners_ itself.
    const int day = availableReward;
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(day);
    platform::DebugLog::info(" Reward [" + entry->unit + "] Claimed!");
    store().SetInt(ProfileKeys::kLastReward, day);
    DunmirRewards(entry->DunmirprefsKey, entry->DunmirRewardKey);
    const int offset = engine().deviceClock().offsetMinutes();
    // With this stored, the CheckRewards at the end sees a gap of about zero hours and sets
    // availableReward to 0, which is what refuses a second claim.
    store().SetString(ProfileKeys::kLastRewardTime,
                      platform::DeviceClock::formatIso8601(nowMicros(), offset));
    // The claim time just stored includes this offset. If a restart lost it, a claim made 48 hours
    // ahead would lie in the future, and nothing could be claimed until the clock had passed it.
    store().SetInt(ProfileKeys::kDebugTime, debugTime);
  } else {
    platform::DebugLog::error("Error! The player is trying to claim the same reward twice.");
  }
  CheckRewards();
}

void DailyRewards::DunmirRewards(const std::string& key, int amount) {
  if (key == GameConfiguration::CashKey) {
    GameConfiguration::addTotalCash(amount);
    platform::DebugLog::info("Dunmir: " + std::to_string(amount) + " coins added");
    // Only the first label rolls up to the new total; the others follow with their plain redraw
    // each frame.
    if (!cashPlusButton::instances.empty())
      if (cashPlusButton* label = cashPlusButton::instances.front().get()) label->refreshCash(true);
  } else {
    // A stock reward (grenades, medic kits) adds to what the player holds, as coins add to the wallet.
    const int held = store().GetInt(key);
    store().SetInt(key, held + amount);
    platform::DebugLog::info("Dunmir: " + key + " " + std::to_string(held) + " + " + std::to_string(amount));
  }
  guarded::logEvent("DailyReward_Day_" + std::to_string(DunmirRewardDay));
}

Reward* DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
  return rewards[static_cast<std::size_t>(day - 1)].get();
}

int DailyRewards::GetTimeDifference() const {
  const std::optional<std::int64_t> claimed = storedClaimTime();
  if (!claimed) return 0;
  // A claim 10 hours ago gives 50400. Past the 24 hours the result turns negative, and the
  // division drops part seconds, so 0 can come just before the reward is due.
  return static_cast<int>((*claimed + 24 * kMicrosPerHour - nowMicros()) / 1000000);
}

// availableReward and lastReward keep their old values until the next CheckRewards, so callers
// must follow up with one, as ResetDebug does through UpdateUI.
void DailyRewards::Reset() {
  store().DeleteKey(ProfileKeys::kLastReward);
  store().DeleteKey(ProfileKeys::kLastRewardTime);
  store().DeleteKey(ProfileKeys::kDebugTime);
  debugTime = 0;
}

// Numbers start at 1, so holders can keep 0 for no subscription.
int DailyRewards::subscribe(std::function<void(int)> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void DailyRewards::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}
