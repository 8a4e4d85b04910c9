#include "frontend/menu/MenuServices.h"

#include "frontend/menu/TopBarGameplay.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoSoundManager.h"

namespace menu {

void clickSound() {
  if (KestoSoundManager* sound = KestoSoundManager::Instance()) sound->PlayBtnClickSound();
}

void logEvent(KestoAnalyticsEvent event) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(event);
}

void logEvent(KestoAnalyticsEvent event, int number) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance())
    analytics->LogEvent(event, number);
}

void showInterstitial(PlaceholderName placement) {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->ShowInterstitial(placement);
}

void hideTopBar() {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->HideTopBar();
}

void setTopBarShortcuts(bool shown) {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) {
    bar->MoreGameBtnStatus(shown);
    bar->WatchVideoBtnStatus(shown);
  }
}

void setActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (platform::GameObject* target = object.live()) target->setActive(active);
}

bool isActive(const platform::Ref<platform::GameObject>& object) {
  platform::GameObject* target = object.live();
  return target && target->activeInHierarchy();
}

}  // namespace menu
