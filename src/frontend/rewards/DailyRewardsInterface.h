#pragma once

#include <string>
#include <vector>

#include "frontend/rewards/DailyRewardUI.h"
#include "frontend/rewards/DailyRewards.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The daily-reward dialog: one card per day, the claim button, the reward panel after a claim and,
/// for development, buttons that move the schedule's clock.
class DailyRewardsInterface : public platform::Component {
  SF_COMPONENT(DailyRewardsInterface)

 public:
  platform::Ref<DailyRewards> dailyRewards;
  /// Prefab of one day's card, copied under `dailyRewardsGroup`, one row below the other.
  std::string dailyRewardPrefab = "DailyRewardCard";
  platform::Ref<platform::GameObject> dailyRewardsGroup;
  float cardSpacing = 110.0f;
  platform::Ref<platform::ScrollView> scrollRect;
  platform::Ref<platform::Text> textInfo;
  platform::Ref<platform::Button> buttonClaim;
  platform::Ref<platform::GameObject> panelReward;
  platform::Ref<platform::Text> textReward;
  platform::Ref<platform::Text> textRewardMessage;
  platform::Ref<platform::Image> imageReward;
  platform::Ref<platform::GameObject> panelDebug;
  bool isDebug = false;

  static void reflect(platform::TypeBuilder<DailyRewardsInterface>& type);

  void UpdateUI();
  void OnClaimPrize(int day);
  void BackToMenu();
  /// The claim button: claim, then redraw.
  void OnClaimButton();
  /// The reward panel's close button.
  void CloseRewardPanel();
  void AdvanceDay();
  void AdvanceHour();
  void ResetDebug();

  /// "HH:MM:SS" for a wait in seconds.
  static std::string formatWait(int seconds);

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void buildCards();
  void scrollTo(int day);
  void advanceHours(int hours);

  std::vector<platform::Ref<DailyRewardUI>> cards_;
  int subscription_ = 0;
};
