/*
 * Pays out coins for a single free claim and for watched videos, and shows or hides the panel that
 * offers them. The screen opens through the top bar's coinOffersAsked signal, connected in awake.
 * Video rewards are paid inside the callbacks given to showRewardedVideo, not at the button press.
 * The free claim is remembered in the profile, while the count toward the three-video bundle lives
 * in the object.
 */
#include "frontend/shop/CashBundlesScreen.h"

#include "frontend/PersistentInstance.h"
#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

void addCash(int amount) {
  GameConfiguration::addTotalCash(amount);
}

void showSuccess(const std::string& message) {
  if (GenericPopup* popup = GenericPopup::Instance()) popup->SetMessageText(GenericPopup::kSuccess, message);
}

// Any value other than 0 counts as taken; a missing key reads as 0, so the claim is open.
bool freeClaimTaken() {
  return GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_FREE_CLAIM_1000, 0) != 0;
}

}  // namespace

platform::Ref<CashBundlesScreen> CashBundlesScreen::_instance;

void CashBundlesScreen::reflect(platform::TypeBuilder<CashBundlesScreen>& type) {
  type.field("_UIRoot", &CashBundlesScreen::_UIRoot)
      .field("_ClaimFreeBtn", &CashBundlesScreen::_ClaimFreeBtn)
      .field("videosCount", &CashBundlesScreen::videosCount)
      .operation("ShowCashBundleScreen", &CashBundlesScreen::ShowCashBundleScreen)
      .operation("HideCashBundleScreen", &CashBundlesScreen::HideCashBundleScreen)
      .operation("ClaimFreeBtnClick", &CashBundlesScreen::ClaimFreeBtnClick)
      .operation("ThreeVideosBtnClick", &CashBundlesScreen::ThreeVideosBtnClick)
      .operation("WatchVideoCoinsBtnClick", &CashBundlesScreen::WatchVideoCoinsBtnClick);
}

CashBundlesScreen* CashBundlesScreen::Instance() {
  return _instance.live();
}

void CashBundlesScreen::awake() {
  // The signal is connected only when the claim on the shared instance succeeds, so a second copy
  // of the screen does not answer it too.
  if (claimPersistentInstance(_instance, *this))
    TopBarGameplay::coinOffersAsked.connect(*this, [this] { ShowCashBundleScreen(); });
}

void CashBundlesScreen::start() {
  if (freeClaimTaken() && _ClaimFreeBtn) _ClaimFreeBtn->interactable = false;
}

void CashBundlesScreen::ShowCashBundleScreen() {
  CrossPromoIcons::HideIcons();
  guarded::setActive(_UIRoot, true);
  TopBarGameplay* bar = TopBarGameplay::Instance();
  if (!bar) return;
  // Takes the place just before the top bar in the sibling order: with the bar at 5, the screen
  // asks for 4.
  gameObject().setSiblingIndex(bar->gameObject().siblingIndex() - 1);
  bar->WatchVideoBtnStatus(false);
}

void CashBundlesScreen::HideCashBundleScreen() {
  guarded::setActive(_UIRoot, false);
  // The bar's video button, switched off on opening, comes back only if the profile says the main
  // menu is current.
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::IsMainMenu, 0) == 1)
    if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->WatchVideoBtnStatus(true);
  CrossPromoIcons::RestoreCrossPromoIcons();
}

void CashBundlesScreen::ClaimFreeBtnClick() {
  // Checks the profile rather than the button state, so a repeated call pays nothing.
  if (freeClaimTaken()) return;
  addCash(kFreeCoins);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_FREE_CLAIM_1000, 1);
  if (_ClaimFreeBtn) _ClaimFreeBtn->interactable = false;
}

void CashBundlesScreen::WatchVideoCoinsBtnClick() {
  showRewardedVideo(*this, PlaceholderName::RewardedLocation2, [](CashBundlesScreen&) {
    addCash(kOneVideoCoins);
    showSuccess(" 1000 Coins");
  });
}

void CashBundlesScreen::ThreeVideosBtnClick() {
  showRewardedVideo(*this, PlaceholderName::RewardedLocation2, [](CashBundlesScreen& screen) {
    // The first two videos raise the count to 1 and 2 and pay nothing; the third makes it 3,
    // resets it to 0 and pays the bundle.
    if (++screen.videosCount < kVideosForBundle) return;
    screen.videosCount = 0;
    addCash(kThreeVideosCoins);
    showSuccess(" 3000 Coins");
  });
}
