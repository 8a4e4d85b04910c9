#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform {

/// What AdMob's interstitial and rewarded ads share: loading one ad at a time, showing it once, and
/// the reports the game observes. Reports are set by the game; an empty one is skipped.
///
/// Hold these by std::shared_ptr: a pending load reports only while the ad is still held, and an ad on
/// screen keeps itself (and its reports) alive until it closes, even when the game has let it go.
class AdmobFullScreenAd : public std::enable_shared_from_this<AdmobFullScreenAd> {
 public:
  virtual ~AdmobFullScreenAd() = default;
  AdmobFullScreenAd(const AdmobFullScreenAd&) = delete;
  AdmobFullScreenAd& operator=(const AdmobFullScreenAd&) = delete;

  std::function<void(const std::string& info)> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(const std::string& message)> OnAdFailedToShow;
  std::function<void()> OnAdClosed;

  /// Requests an ad; it is loaded (or fails) in the next frame.
  void LoadAd();
  bool IsLoaded() const { return loaded_; }
  /// Shows the loaded ad and consumes it; without one (or while another ad is on screen) the
  /// failed-to-show report runs instead.
  void Show();

  const std::string& adUnitId() const { return adUnitId_; }

 protected:
  AdmobFullScreenAd(std::string adUnitId, AdKind kind) : adUnitId_(std::move(adUnitId)), kind_(kind) {}
  /// The reward report of rewarded ads; runs before the close.
  virtual void reportReward() {}

 private:
  void loadFinished(bool filled);
  void ended(AdEnd end);
  void failToShow(const std::string& message);
  std::string describe() const;

  std::string adUnitId_;
  AdKind kind_;
  bool loaded_ = false;
};

}  // namespace platform
