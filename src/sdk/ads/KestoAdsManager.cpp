/*
 * Takes the ads manager from scene start to the set-up of its networks. start() asks the mediation
 * controller for the server's configuration, applyMediation() copies a configuration into the
 * fields, and the controller's ready callback initialises the networks. That last step passes the
 * _AllEnabled gate, which is closed by default, so a ready callback that came before
 * applyMediation() would set up nothing. The reward path and the logging helpers used by the
 * network drivers are here too.
 */
#include "sdk/ads/KestoAdsManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Value.h"
#include "sdk/SdkInstance.h"
#include "sdk/ServerFileDownload.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/KestoConstants.h"
#include "sdk/ads/MediationConfiguration.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"

platform::Ref<KestoAdsManager> KestoAdsManager::_instance;

void KestoAdsManager::reflect(platform::TypeBuilder<KestoAdsManager>& type) {
  type.field("_KestoLogs", &KestoAdsManager::_KestoLogs)
      .field("_AllEnabled", &KestoAdsManager::_AllEnabled)
      .field("_TestMode", &KestoAdsManager::_TestMode)
      .field("VexaAdRewardPlacement", &KestoAdsManager::VexaAdRewardPlacement)
      .field("VexaAdVideoPlacement", &KestoAdsManager::VexaAdVideoPlacement)
      .field("VexaAdBannerPlacement", &KestoAdsManager::VexaAdBannerPlacement)
      .field("_currentBannerNetwork", &KestoAdsManager::_currentBannerNetwork)
      .operation("ShowInterstitial", &KestoAdsManager::ShowInterstitial)
      .operation("showBanner", &KestoAdsManager::showBanner)
      .operation("hideBanner", &KestoAdsManager::hideBanner)
      .operation("destroyBanner", &KestoAdsManager::destroyBanner)
      .operation("ShouldProceedForAds", &KestoAdsManager::ShouldProceedForAds);
}

namespace {

// The logs' switch is this manager's `_KestoLogs`. Asking for the manager may find it in the scene
// and switch its logs on.
[[maybe_unused]] const bool logsSwitchSet = [] {
  // Installed while statics are initialised, so only the function is stored at that point. The
  // manager is looked up on each call, and without one the answer is false.
  KestoLogsManager::switchedOn = [] {
    const KestoAdsManager* ads = KestoAdsManager::Instance();
    return ads && ads->_KestoLogs;
  };
  return true;
}();

}  // namespace

// Life cycle.

KestoAdsManager* KestoAdsManager::Instance() {
  if (_instance) return _instance.get();
  KestoAdsManager* found = findKeptInstance(_instance);
  // Only a manager found by the search gets here; one recorded earlier keeps the _KestoLogs value
  // that applyMediation() gave it.
  if (found) found->_KestoLogs = true;
  return found;
}

void KestoAdsManager::awake() {
  recordInstance(_instance, *this);
  keepAcrossScenes(gameObject());
}

void KestoAdsManager::onEnable() {
  // The subscription is keyed by this object's weak handle. onDisable() passes the same handle to
  // remove it, so the two calls must stay a pair.
  AdMediationServerController::onPopulateKestoAdsParmsCallback.subscribe(
      weak_from_this(), [this] { AdMediationServerController_onPopulateKestoAdsParmsCallback(); });
}

void KestoAdsManager::onDisable() {
  AdMediationServerController::onPopulateKestoAdsParmsCallback.unsubscribe(weak_from_this());
}

void KestoAdsManager::start() {
  // Keeps messages switched on until applyMediation() brings the configured value.
  _KestoLogs = true;
  AdMediationServerController::Instance().DownloadAdsData(*this, engine(), [this](const std::string& server) {
    // The analytics file travels while this one does, so that start-up waits for one time-out, not two.
    if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance())
      analytics->startDownloadEarly(engine(), server);
  });
}

void KestoAdsManager::onDestroy() {
  // Cleared only when listeningToVexa_ is set, so destroying a manager without the flag leaves the
  // registered listener in place.
  if (listeningToVexa_) platform::VexaAds::SetListener(nullptr);
  // Zero means that no listener was added; intializeKestoVrossPromotion() relies on the same value
  // to avoid adding a second one.
  if (houseLoadedListener_ == 0) return;
  if (auto* house = platform::CrossPromoInterstitial::Instance()) house->removeListener(houseLoadedListener_);
}

void KestoAdsManager::ReadJsonAdsDataFromFile() {
  ServerFileDownload::readShippedFile(
      engine(), typeName(), KestoConstants::FILE_PATH_ADSDATA,
      "ReadJsonAdsDataFromFile() Ads Json Data Not Found", platform::LogLevel::Info,
      [this](const std::string& text) {
        // The text goes to the controller with this manager as its receiver, so no parsing is done
        // here.
        AdMediationServerController::Instance().populateKestoAdsParamsFromFile(text, *this);
      });
}

void KestoAdsManager::applyMediation(const MediationConfiguration& configuration) {
  // The two switches are overwritten on every call, while the optional parts below replace the
  // present value only when the configuration has them. Without a test-mode entry, for example,
  // _TestMode stays as it was. A present id record replaces the old one whole; single ids are not
  // merged.
  _KestoLogs = configuration._KestoLogs;
  _AllEnabled = configuration._AllEnabled;
  if (configuration._TestMode) _TestMode = *configuration._TestMode;
  if (configuration._kestoAdNetworkIDS) _kestoAdNetworkIDS = configuration._kestoAdNetworkIDS;
  if (configuration._kestoAdType) _kestoAdType = configuration._kestoAdType;
}

void KestoAdsManager::AdMediationServerController_onPopulateKestoAdsParmsCallback() {
  IntializeAdnetworks();
}

void KestoAdsManager::IntializeAdnetworks() {
  // A repeated ready callback runs all three set-ups again; the house one returns early once its
  // listener exists.
  if (!ShouldProceedForAds()) return;
  initializeAdmob();
  intializeVexaAds();
  intializeKestoVrossPromotion();
}

// The gate and the reward.

bool KestoAdsManager::ShouldProceedForAds() {
  // The refusal is logged on each call, so checking this every frame would flood the log.
  if (_AllEnabled) return true;
  log("Ads are disabled From Server");
  return false;
}

void KestoAdsManager::rewardEarned() {
  // Sound is resumed before the callback is checked, so it comes back even when nobody waits for
  // the reward.
  engine().audio().setPaused(false);
  if (!tmpOnRewardedComplete) return;
  // A copy: the callback may ask for the next video, which replaces the stored one.
  const OnRewardedComplete callback = tmpOnRewardedComplete;
  callback(KestoConstants::KEY_RewardedComplete, KestoConstants::KEY_RewardedTag);
}

// Helpers.

void KestoAdsManager::logAnalyticsEvent(const std::string& event) const {
  // Without an analytics manager the event is dropped, not queued.
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(event);
}

void KestoAdsManager::log(std::string_view message) const {
  KestoLogsManager::Info(typeName(), message);
}

void KestoAdsManager::logError(std::string_view message) const {
  KestoLogsManager::Error(typeName(), message);
}
