#include "autoplay/LevelPilot.h"

#include "autoplay/ScreenView.h"

namespace autoplay {

namespace {

/// Real seconds a video may take before the bot gives up on it and goes on.
constexpr double kVideoPatience = 8.0;
/// Real seconds it lets the results count up before leaving them.
constexpr double kResultsLook = 1.5;

}  // namespace

LevelPilot::Outcome LevelPilot::act(Screen screen, const ScreenView& view, double now, bool home) {
  switch (screen) {
    case Screen::Objectives: return pressed(view.press("ObjectivePanel/OkButton"));
    case Screen::RatePrompt: return pressed(view.press("RateUsPanel/LaterButton"));
    case Screen::Paused: return pressed(view.press("PausePanel/ResumeButton"));
    case Screen::Gift: return gift(view, now);
    case Screen::Complete: return complete(view, now, home);
    case Screen::Failed: return view.press("FailPanel/HomeButton") ? Outcome::LeftByHome : Outcome::Nothing;
    case Screen::EndlessResults:
      return view.press("FailPanelInfiniteMode/HomeButton") ? Outcome::LeftByHome : Outcome::Nothing;
    default: return Outcome::Nothing;
  }
}

LevelPilot::Outcome LevelPilot::gift(const ScreenView& view, double now) {
  if (giftVideoAt_ < 0.0 && view.press("GiftPanel/WatchVideo")) {
    giftVideoAt_ = now;
    return Outcome::Pressed;
  }
  // No video came (no network filled it): the panel's own way out.
  if (giftVideoAt_ < 0.0 || now - giftVideoAt_ > kVideoPatience)
    return pressed(view.press("GiftPanelGroup/NoThanks"));
  return Outcome::Nothing;
}

LevelPilot::Outcome LevelPilot::complete(const ScreenView& view, double now, bool home) {
  if (doubleRewardAt_ < 0.0 && view.press("CompletePanel/DoubleRewardButton")) {
    doubleRewardAt_ = now;
    return Outcome::Pressed;
  }
  if (doubleRewardAt_ >= 0.0 && now - doubleRewardAt_ < kVideoPatience &&
      view.pressable("CompletePanel/DoubleRewardButton"))
    return Outcome::Nothing;
  const bool canLeave =
      view.pressable("CompletePanel/NextButton") || view.pressable("CompletePanel/HomeButton");
  if (!canLeave) return Outcome::Nothing;
  if (nextShownAt_ < 0.0) nextShownAt_ = now;
  if (now - nextShownAt_ < kResultsLook) return Outcome::Nothing;
  if (!home && view.press("CompletePanel/NextButton")) return Outcome::LeftByNext;
  return view.press("CompletePanel/HomeButton") ? Outcome::LeftByHome : Outcome::Nothing;
}

}  // namespace autoplay
