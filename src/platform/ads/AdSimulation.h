#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/core/EngineService.h"

namespace platform {

class Engine;

/// The one simulated screen every ad network draws on, and the fill settings of the networks.
///
/// Loads complete (loaded or failed, by the fill setting) in the onFrame turn of the frame after the
/// request. At most one full-screen ad is on screen at a time. In a scenario run (launch option
/// "scenario" = "true") a shown ad stays until `finish`; in every other run it ends by itself on real
/// time, so an unattended run never hangs on an ad.
class AdSimulation : public EngineService {
 public:
  /// Real seconds after which an ad ends by itself outside scenario runs.
  static constexpr double kInterstitialSeconds = 3.0;
  static constexpr double kRewardedSeconds = 5.0;

  /// What a shown ad tells its network as it ends: `rewarded` (rewarded ads completed only) runs
  /// before `closed`; either may be empty.
  struct ShowReports {
    std::function<void()> rewarded;
    std::function<void(AdEnd end)> closed;
  };

  struct OnScreen {
    AdNetwork network;
    AdKind kind;
  };

  explicit AdSimulation(Engine& engine);

  /// The running engine's ad screen, for the networks' class-level calls; null when no engine runs.
  static AdSimulation* running();

  /// Every network and kind fills by default.
  void setFill(AdNetwork network, AdKind kind, bool fills);
  bool fills(AdNetwork network, AdKind kind) const;

  /// Records that a network's SDK was initialised (with its application or game id).
  void setInitialized(AdNetwork network, std::string id);
  /// The id the network was initialised with, none before.
  std::optional<std::string> initializedWith(AdNetwork network) const;

  /// Completes a load in the next frame's turn: `done(true)` when the network fills that kind then.
  void scheduleLoad(AdNetwork network, AdKind kind, std::function<void(bool filled)> done);

  /// Puts a full-screen ad on screen (trace "ad: NETWORK KIND shown"); false, and nothing shown,
  /// while another ad is on screen or for a banner.
  bool showFullScreen(AdNetwork network, AdKind kind, ShowReports reports);
  /// Ends the ad on screen: reward (rewarded and completed only, trace "ad: NETWORK rewarded reward"),
  /// then close (trace "ad: NETWORK KIND closed"). False when no ad is on screen.
  bool finish(AdEnd end);
  /// The ad on screen, none when the screen is free.
  std::optional<OnScreen> current() const;

  /// Shows or hides a network's banner; the trace tells changes only ("ad: NETWORK banner shown").
  void setBannerVisible(AdNetwork network, bool visible);
  bool bannerVisible(AdNetwork network) const;

  void onFrame() override;

 private:
  static constexpr std::size_t kNetworks = 3;
  static constexpr std::size_t kKinds = 3;

  struct PendingLoad {
    AdNetwork network;
    AdKind kind;
    std::uint64_t requestFrame;
    std::function<void(bool)> done;
  };
  struct Showing {
    OnScreen ad;
    double shownAt;
    ShowReports reports;
  };

  void completeDueLoads();
  void finishIfTimeUp();
  void emit(AdNetwork network, std::string_view what);

  Engine& engine_;
  std::array<std::array<bool, kKinds>, kNetworks> fill_;
  std::array<std::optional<std::string>, kNetworks> initialized_;
  std::array<bool, kNetworks> bannerVisible_{};
  std::vector<PendingLoad> pending_;
  std::optional<Showing> showing_;
};

}  // namespace platform
