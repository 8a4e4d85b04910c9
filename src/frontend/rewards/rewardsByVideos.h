#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The video rewards panel: a free 1000 coins once per profile, and 3000 coins for every three
/// videos, counted down in the profile so the count survives restarts.
class rewardsByVideos : public platform::Component {
  SF_COMPONENT(rewardsByVideos)

 public:
  static constexpr int kLargeVideoOffer = 1;
  static constexpr int kVideosForLargeReward = 3;
  static constexpr int kMarkerValue = 10;

  std::vector<platform::Ref<platform::Text>> texts_;
  std::vector<platform::Ref<platform::Button>> buttons;
  std::string ppVids = "ppVids";
  std::vector<int> arrayIntVids;
  /// Coins of offer k.
  std::vector<int> videoRewards{1000, 3000};
  /// The wallet every coin label shows.
  std::string cashKey = "Cash";
  std::string coinSound = "pickup_health";
  platform::Ref<platform::GameObject> dimmingLayer;
  platform::Ref<platform::GameObject> confirmationPanel;
  platform::Ref<platform::Text> confirmationText;

  static void reflect(platform::TypeBuilder<rewardsByVideos>& type);

  /// Offer 0: the free reward; any other offer: watch a video toward it.
  void functionVideo(int offer);
  void Draw();

  void start() override;

 private:
  std::string counterKey(int offer) const { return ppVids + std::to_string(offer); }
  int largeVideoCounter() const;
  void grant(int offer);
  void addCoins(int amount);
  void confirm(const std::string& message);
};
