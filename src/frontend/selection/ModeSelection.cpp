/*
 * Routes the player from the mode panel. Both play choices store their mode in the profile before
 * the next panel opens, so code running on that panel's activation already reads the new mode;
 * going back to the menu leaves the stored mode alone. The next panel is reached through
 * MainMenuController, and without one this panel still closes.
 */
#include "frontend/selection/ModeSelection.h"

#include <string>

#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "platform/core/GameObject.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"

namespace {

// The profile call is given std::string objects, hence the explicit conversions from the string
// views.
void storeMode(std::string_view mode) {
  GameConfiguration::SetStringKeyValue(std::string(ProfileKeys::kInfiniteMode), std::string(mode));
}

}  // namespace

void ModeSelection::reflect(platform::TypeBuilder<ModeSelection>& type) {
  type.operation("ShowLevelSelection", &ModeSelection::ShowLevelSelection)
      .operation("ShowGunSelection", &ModeSelection::ShowGunSelection)
      .operation("GoToMenu", &ModeSelection::GoToMenu);
}

void ModeSelection::ShowLevelSelection() {
  storeMode(kInfiniteModeCampaign);
  gameObject().setActive(false);
  if (MainMenuController* controller = MainMenuController::Instance())
    menu::setActive(controller->LevelSelectionPanel, true);
}

void ModeSelection::ShowGunSelection() {
  storeMode(kInfiniteModeEndless);
  gameObject().setActive(false);
  if (MainMenuController* controller = MainMenuController::Instance())
    menu::setActive(controller->ItemSelectionPanel, true);
}

void ModeSelection::GoToMenu() {
  CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  if (MainMenuController* controller = MainMenuController::Instance())
    menu::setActive(controller->MainMenuPanel, true);
  gameObject().setActive(false);
  menu::clickSound();
}
