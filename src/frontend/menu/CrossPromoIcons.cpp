/*
 * Forwards icon requests to the cross-promotion controller and works out, from three profile
 * flags, which icons return after everything was hidden.
 */
#include "frontend/menu/CrossPromoIcons.h"

#include "platform/crosspromo/CrossPromoClientController.h"
#include "profile/GameConfiguration.h"

namespace {

// Only a stored 1 counts as raised; a missing key reads as 0.
bool flagSet(const std::string& key) {
  return GameConfiguration::GetIntegerKeyValue(key, 0) == 1;
}

}  // namespace

void CrossPromoIcons::HideIcons() {
  if (auto* icons = platform::CrossPromoClientController::Instance.get()) icons->HideIcons();
}

void CrossPromoIcons::ShowIcons(ScreeName screen) {
  auto* icons = platform::CrossPromoClientController::Instance.get();
  if (icons) icons->ShowIcons(std::string(screeNameText(screen)));
}

// Hiding comes first, so icons of a screen whose flag has dropped do not linger. With all three
// flags at 0 nothing is shown again.
void CrossPromoIcons::RestoreCrossPromoIcons() {
  auto* icons = platform::CrossPromoClientController::Instance.get();
  if (!icons) return;
  icons->HideIcons();
  if (flagSet(GameConfiguration::IsMainMenu)) ShowIcons(ScreeName::MainMenu);
  if (flagSet(GameConfiguration::IsItemSelection)) ShowIcons(ScreeName::ItemSelection);
  if (flagSet(GameConfiguration::IsGamePlay)) ShowIcons(ScreeName::GamePlay);
}
