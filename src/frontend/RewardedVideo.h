#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/log/DebugLog.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoConstants.h"

/// Asks for a rewarded video and runs `onComplete(screen)` only when it was watched to the end and the
/// screen is still alive; returns false (nothing asked) when no ads manager is running.
template <class T, class F>
bool showRewardedVideo(T& screen, PlaceholderName placement, F onComplete) {
  KestoAdsManager* ads = KestoAdsManager::Instance();
  if (!ads) {
    platform::DebugLog::info(std::string(screen.typeName()) + ": no ads manager, no video");
    return false;
  }
  platform::Ref<T> alive = std::static_pointer_cast<T>(screen.shared_from_this());
  ads->ShowRewardedVideo(
      placement, [alive, onComplete = std::move(onComplete)](const std::string& adState, const std::string&) {
        if (adState != KestoConstants::KEY_RewardedComplete) return;
        if (T* target = alive.get()) onComplete(*target);
      });
  return true;
}
