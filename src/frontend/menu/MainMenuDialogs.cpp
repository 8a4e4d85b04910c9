// The main page's dialogs (exit, privacy, rate us, more games, settings, graphics quality) and the
// back key, which closes what is drawn over the page.
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/TopBarScreens.h"
#include "frontend/shop/TalentsManager.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGray{0.5f, 0.5f, 0.5f, 1};
// The application's own identifier is appended to this, so it has to end right after the id
// parameter's equals sign.
constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=";

void tint(const platform::Ref<platform::Image>& image, platform::Color color) {
  if (platform::Image* target = image.get()) target->color = color;
}

}  // namespace

// Acts only while the main panel is active. The weapon and team panels can open with it still
// active beneath, so they are tested separately; otherwise a press there could raise the exit
// dialog.
void MainMenuController::answerBackKey() {
  if (!engine().input().backKeyDown()) return;
  if (!menu::isActive(MainMenuPanel)) return;
  if (menu::isActive(LevelSelectionPanel) || menu::isActive(ItemSelectionPanel) ||
      menu::isActive(teamSelectionPanel))
    return;
  if (!closeOpenScreen()) OnExitBtnClick();
}

// The back key closes what is drawn over the main page, topmost first, as its close button would;
// only the bare main page asks whether to quit.
bool MainMenuController::closeOpenScreen() {
  if (topbar::closeShownScreen()) return true;
  // At most one dialog closes per press, in this order. The exit dialog is among them, so pressing
  // the back key again cancels quitting rather than confirming it.
  for (auto* dialog : {&ExitPanel, &PrivacyPanel, &RateUsPanel, &MoreGamesPanel}) {
    if (!menu::isActive(*dialog)) continue;
    OnAllNoButtonClick(*dialog);
    return true;
  }
  if (platform::GameObject* talents = talentPanel.live(); talents && talents->activeInHierarchy()) {
    if (TalentsManager* screen = talents->getComponent<TalentsManager>()) screen->BackToMainMenu();
    // Counts as handled even if no TalentsManager is found; falling through to false would open
    // the exit dialog over the talents.
    return true;
  }
  for (const auto& [panel, close] :
       {std::pair{&rankingPanel, &rankingCloseBtn}, {&playerProfilePanel, &profileCloseBtn}}) {
    if (!menu::isActive(*panel)) continue;
    // Pressing the real close button runs whatever listeners it carries. The panel is hidden
    // directly only when there is no button or press() returns false.
    if (platform::Button* button = close->get(); !button || !button->press()) menu::setActive(*panel, false);
    return true;
  }
  return false;
}

// Called each frame from update, so OnExitBtnClick need only switch the cameras off: they return
// by themselves once the exit panel is closed, unless CamsAreoff is raised.
void MainMenuController::restoreCameras() {
  if (!menu::isActive(ExitPanel) && !CamsAreoff) setCamerasActive(true);
}

void MainMenuController::setCamerasActive(bool active) {
  for (const auto& camera : otherCams) menu::setActive(camera, active);
}

void MainMenuController::OnExitBtnClick() {
  OnButtonClickSound();
  setCamerasActive(false);
  CrossPromoIcons::HideIcons();
  menu::setActive(ExitPanel, true);
}

void MainMenuController::OnExitYes() {
  OnButtonClickSound();
  engine().application().quit();
}

// Which icons return depends on the flags: (1, 0, 0) gives the main page's, (0, 0, 0) gives none.
void MainMenuController::closeDialog(const platform::Ref<platform::GameObject>& panel) {
  menu::setActive(panel, false);
  RestoreCrossPromoIcons();
}

void MainMenuController::OnAllNoButtonClick(platform::Ref<platform::GameObject> panel) {
  OnButtonClickSound();
  closeDialog(panel);
}

// The settings panel lives for the whole run: it is shown, and its switches redrawn, as the top bar
// shows it, since sound or music may have been switched on a level's pause panel meanwhile.
void MainMenuController::OnSettingsBtnClick() {
  OnButtonClickSound();
  // The leading :: is needed because the member named SettingsPanel hides the class of that name
  // inside this controller.
  if (::SettingsPanel* panel = ::SettingsPanel::Instance()) panel->Show();
  menu::showInterstitial(PlaceholderName::SettingsBtn);
  menu::logEvent(KestoAnalyticsEvent::SettingsBtn);
}

void MainMenuController::OnPrivacyBtnClick() {
  OnButtonClickSound();
  CrossPromoIcons::HideIcons();
  menu::setActive(PrivacyPanel, true);
}

void MainMenuController::OnPrivacyYesClick(platform::Ref<platform::GameObject> panel) {
  OnButtonClickSound();
  engine().application().openUrl(privacyLink);
  closeDialog(panel);
}

void MainMenuController::OnRateUsBtnClick() {
  OnButtonClickSound();
  CrossPromoIcons::HideIcons();
  menu::setActive(RateUsPanel, true);
  menu::logEvent(KestoAnalyticsEvent::RateUsBtn);
}

void MainMenuController::OnRateYesClick(platform::Ref<platform::GameObject> panel) {
  OnButtonClickSound();
  engine().application().openUrl(kStoreAddress + engine().application().identifier());
  closeDialog(panel);
  menu::logEvent(KestoAnalyticsEvent::RateUsYes);
}

// Reached through the moreGamesAsked connection made in awake; wireButtons ties no button to it.
void MainMenuController::OnMoreGamesBtnClick() {
  OnButtonClickSound();
  menu::setActive(MoreGamesPanel, true);
  menu::logEvent(KestoAnalyticsEvent::MoreGamesBtn);
  CrossPromoIcons::HideIcons();
}

void MainMenuController::OnMoreGamesYesClick(platform::Ref<platform::GameObject> panel) {
  OnButtonClickSound();
  engine().application().openUrl(moreGamesLink);
  closeDialog(panel);
}

void MainMenuController::setQuality(int engineLevel, const platform::Ref<platform::Image>& chosen) {
  // The comparison is between the image objects, not the references holding them. The chosen one
  // turns white and the others grey, and tint passes over an unassigned image.
  for (const auto* image : {&lowQualityImage, &mediumQualityImage, &highQualityImage})
    tint(*image, image->get() == chosen.get() ? kWhite : kGray);
  // The profile keeps the level plus one: low, medium and high are stored as 1, 2 and 3, while the
  // engine takes 0, 1 and 2. Code that reads this key must subtract one before handing the value
  // to the engine.
  GameConfiguration::SetIntegerKeyValue(std::string(ProfileKeys::kQualityLevel), engineLevel + 1);
  engine().quality().setLevel(engineLevel);
  OnButtonClickSound();
  menu::setActive(graphicsQualityPanel, false);
}

void MainMenuController::SetLowQuality() {
  setQuality(0, lowQualityImage);
}

void MainMenuController::SetMediumQuality() {
  setQuality(1, mediumQualityImage);
}

void MainMenuController::SetHighQuality() {
  setQuality(2, highQualityImage);
}
