/*
 * Keeps coin labels in step with the wallet, either at once or by rolling the number. Labels enter
 * a static list in awake, and refreshSt walks that list, so code that changes the wallet can
 * redraw them without holding one. update repeats the plain redraw each frame, while rolling_
 * keeps it from overwriting a label in mid-roll.
 */
#include "frontend/rewards/cashPlusButton.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "frontend/RewardedVideo.h"
#include "platform/core/GameObject.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

// Undoes labelFor: "1500 " gives 1500. Text that does not begin with a number, or has one too
// large for int, gives 0.
int shownValue(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const auto last = text.find_last_not_of(' ');
  int value = 0;
  std::from_chars(text.data() + first, text.data() + last + 1, value);
  return value;
}

}  // namespace

void cashPlusButton::reflect(platform::TypeBuilder<cashPlusButton>& type) {
  type.field("cashText", &cashPlusButton::cashText)
      .field("message_to_show", &cashPlusButton::message_to_show)
      .field("popup_confirmation", &cashPlusButton::popup_confirmation)
      .operation("refreshCash", &cashPlusButton::refreshCash)
      .operation("refreshSt", &cashPlusButton::refreshSt)
      .operation("zWatchVideo", &cashPlusButton::zWatchVideo)
      .operation("panelOff", &cashPlusButton::panelOff);
}

std::string cashPlusButton::labelFor(int cash) {
  return std::to_string(cash) + " ";
}

void cashPlusButton::awake() {
  std::erase_if(instances, [](const platform::Ref<cashPlusButton>& entry) { return !entry; });
  // A label listed twice would start two rolls for one animated refresh.
  const bool listed =
      std::any_of(instances.begin(), instances.end(),
                  [this](const platform::Ref<cashPlusButton>& entry) { return entry == this; });
  if (!listed) instances.push_back(std::static_pointer_cast<cashPlusButton>(shared_from_this()));
  refreshSt(false);
}

void cashPlusButton::update() {
  refreshSt(false);
}

// Deactivation stops the roll; the next redraw shows the wallet again.
void cashPlusButton::onDisable() {
  rolling_ = false;
}

void cashPlusButton::onApplicationQuit() {
  instances.clear();
}

void cashPlusButton::refreshSt(bool animated) {
  for (const auto& entry : instances)
    if (cashPlusButton* label = entry.get()) label->refreshCash(animated);
}

void cashPlusButton::refreshCash(bool animated) {
  if (!cashText) return;
  // An inactive label is not rolled; it falls through to the plain redraw.
  if (animated && gameObject().activeInHierarchy()) {
    startRoutine(rollTo(shownValue(cashText->text)));
    return;
  }
  if (!rolling_) cashText->text = labelFor(GameConfiguration::getTotalCash());
}

platform::Routine cashPlusButton::rollTo(int start) {
  // Set before the wait; otherwise the redraw each frame would show the final number during the
  // delay.
  rolling_ = true;
  co_await platform::WaitSeconds(kAnimationDelaySeconds);
  for (int k = 0; k < kAnimationSteps; ++k) {
    const int total = GameConfiguration::getTotalCash();
    const double t = static_cast<double>(k) / kAnimationSteps;
    // From 200 to 300, k = 10 shows 250 and k = 19 shows 295; the line after the loop sets 300.
    // The total is read at each step, so coins added meanwhile are included.
    guarded::setText(cashText, labelFor(static_cast<int>(start + (total - start) * t)));
    co_await platform::WaitSeconds(kAnimationStepSeconds);
  }
  guarded::setText(cashText, labelFor(GameConfiguration::getTotalCash()));
  co_await platform::WaitSeconds(kAnimationHoldSeconds);
  rolling_ = false;
}

void cashPlusButton::zWatchVideo() {
  showRewardedVideo(*this, PlaceholderName::RewardedLocation2, [](cashPlusButton& label) {
    GameConfiguration::addTotalCash(kVideoCoins);
    // Comes after the coins are added but while the labels still show the old number, which is
    // where the roll begins.
    refreshSt(true);
    if (label.message_to_show.empty()) label.message_to_show = "100 cash!";
    if (!label.popup_confirmation) return;
    label.popup_confirmation->setActive(true);
    if (auto* message = label.popup_confirmation->getComponentInChildren<platform::Text>(true))
      message->text = label.message_to_show;
  });
}

void cashPlusButton::panelOff() {
  guarded::setActive(popup_confirmation, false);
}
