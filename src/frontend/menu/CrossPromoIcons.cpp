#include "frontend/menu/CrossPromoIcons.h"

#include "platform/crosspromo/CrossPromoClientController.h"
#include "profile/GameConfiguration.h"

namespace {

bool flagSet(const std::string& key) {
  return GameConfiguration::GetIntegerKeyValue(key, 0) == 1;
}

}  // namespace

void CrossPromoIcons::HideIcons() {
  if (auto* icons = platform::CrossPromoClientController::Instance.get()) icons->HideIcons();
}

void CrossPromoIcons::ShowIcons(platform::ScreeName screen) {
  if (auto* icons = platform::CrossPromoClientController::Instance.get()) icons->ShowIcons(screen);
}

void CrossPromoIcons::RestoreCrossPromoIcons() {
  auto* icons = platform::CrossPromoClientController::Instance.get();
  if (!icons) return;
  icons->HideIcons();
  if (flagSet(GameConfiguration::IsMainMenu)) icons->ShowIcons(platform::ScreeName::MainMenu);
  if (flagSet(GameConfiguration::IsItemSelection)) icons->ShowIcons(platform::ScreeName::ItemSelection);
  if (flagSet(GameConfiguration::IsGamePlay)) icons->ShowIcons(platform::ScreeName::GamePlay);
}
