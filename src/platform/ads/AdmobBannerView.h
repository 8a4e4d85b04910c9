#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdmobAdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class AdmobAdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5
};

/// AdMob's banner: on screen once loaded unless hidden. Destroy() removes it for good; every later
/// call does nothing. Hold it by std::shared_ptr so that a pending load can tell it is still wanted.
class AdmobBannerView : public std::enable_shared_from_this<AdmobBannerView> {
 public:
  AdmobBannerView(std::string adUnitId, AdmobAdSize size, AdmobAdPosition position)
      : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
  AdmobBannerView(const AdmobBannerView&) = delete;
  AdmobBannerView& operator=(const AdmobBannerView&) = delete;

  std::function<void(const std::string& info)> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;

  /// Requests a banner; it is loaded (or fails) in the next frame.
  void LoadAd();
  void Show();
  void Hide();
  void Destroy();

  bool IsLoaded() const { return loaded_; }
  bool IsDestroyed() const { return destroyed_; }
  const std::string& adUnitId() const { return adUnitId_; }
  AdmobAdSize size() const { return size_; }
  AdmobAdPosition position() const { return position_; }

 private:
  void loadFinished(bool filled);
  /// Puts the banner on the simulated screen when it is loaded and not hidden, takes it off otherwise.
  void refreshScreen() const;

  std::string adUnitId_;
  AdmobAdSize size_;
  AdmobAdPosition position_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
