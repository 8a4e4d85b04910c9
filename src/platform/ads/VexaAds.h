#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/VexaAdsListener.h"

namespace platform {

enum class VexaBannerPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What a game sets up for its placements on the network's side: the kind of ad each serves (any
/// other placement serves interstitials) and the placement Show() without one shows.
struct VexaPlacements {
  std::string defaultPlacement;
  std::map<std::string, AdKind, std::less<>> kinds;
};

/// Vexa Ads' class-level entry points, acting on the running engine (nothing happens when there is
/// none). Placements are loaded one by one and consumed by a show. Before Initialize, loads and shows
/// are ignored (logged) and nothing is ready.
/// A placement's kind, as Initialize declared it, decides its fill and trace.
class VexaAds {
 public:
  static void Initialize(const std::string& gameId, bool testMode, VexaPlacements placements = {});
  static bool IsInitialized();
  static bool IsTestMode();
  /// The listener that receives every later report; nullptr clears it.
  static void SetListener(VexaAdsListener* listener);

  /// Loads a placement: ready report in the next frame, or an error report when nothing fills it.
  static void Load(const std::string& placement);
  static bool IsReady(const std::string& placement);
  /// Shows the default placement.
  static void Show();
  /// Shows a ready placement: started report, then the finished report when it ends. A placement
  /// that is not ready, or another ad on screen, gives the finished report with Failed at once.
  static void Show(const std::string& placement);

  /// The declared kind; an interstitial for any other placement and before Initialize.
  static AdKind kindOf(const std::string& placement);

  /// The banner: one at a time, shown for a ready banner placement, hidden without being destroyed.
  class Banner {
   public:
    static void SetPosition(VexaBannerPosition position);
    static VexaBannerPosition Position();
    /// Shows the banner of a ready placement; an error report otherwise.
    static void Show(const std::string& placement);
    static void Hide();
  };
};

}  // namespace platform
