#include "app/WindowBindings.h"

#include "gameplay/player/GamePlayWeaponSelection.h"
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "sdk/services/KestoSoundManager.h"

namespace app {

namespace {

void chooseWeapon(platform::Engine& engine, platform::KeyCode key) {
  auto* panel = engine.findFirst<GamePlayWeaponSelection>();
  const auto index =
      static_cast<std::size_t>(static_cast<int>(key) - static_cast<int>(platform::KeyCode::Digit1));
  if (!panel || index >= panel->weaponsBtns.size()) return;
  const platform::GameObject* buttonObject = panel->weaponsBtns[index].live();
  const auto* button = buttonObject ? buttonObject->getComponent<platform::Button>() : nullptr;
  // A locked weapon's button is not interactable: the key does no more than the button would.
  if (button && button->interactable) panel->Choose(static_cast<int>(index) + 1);
}

}  // namespace

void bindWindowToGame(platform::desktop::DesktopFrontEnd& frontEnd, platform::Engine& engine) {
  frontEnd.setSwitches([] {
    return std::pair{KestoSoundManager::isSoundON(), KestoSoundManager::isMusicON()};
  });
  frontEnd.input().setKeyHook([&engine](platform::KeyCode key) { chooseWeapon(engine, key); });
}

}  // namespace app
