#include "gameplay/player/LevelInput.h"

#include "frontend/menu/TopBarScreens.h"
#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/GamePlayPanel.h"
#include "gameplay/player/GamePlayWeaponSelection.h"
#include "gameplay/player/GameStat.h"
#include "gameplay/player/PlayerControl.h"
#include "gameplay/player/RateUsPanelNew.h"
#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/kit/ShooterKit.h"
#include "profile/GameConfiguration.h"
#include "profile/KeyBindings.h"
#include "profile/ProfileKeys.h"

namespace {

constexpr int kDigitKeys = 9;

bool shown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* object = panel.get();
  return object && object->activeInHierarchy();
}

bool owned(int number) {
  // The first weapon's button is never locked.
  return number == ProfileKeys::kFirstWeapon ||
         GameConfiguration::GetIntegerKeyValue(std::string(ProfileKeys::weaponKey(number)), 0) == 1;
}

}  // namespace

void LevelInput::reflect(platform::TypeBuilder<LevelInput>&) {}

void LevelInput::awake() {
  KeyBindings::applyStored(engine());
}

void LevelInput::update() {
  GameStat* stat = GameStat::instance();
  followInvertY(stat);
  const platform::Input& input = engine().input();
  if (!stat) {
    UIController* hud = UIController::instance();
    if (hud && input.backKeyDown()) back(*hud);
    return;
  }
  if (input.backKeyDown()) back(*stat);
  for (int number = 1; number <= kDigitKeys; ++number)
    if (input.keyDown(
            static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::Digit1) + number - 1)))
      chooseWeapon(*stat, number);
  if (input.keyDown(platform::KeyCode::E)) stepWeapon(*stat, 1);
  if (input.keyDown(platform::KeyCode::Q)) stepWeapon(*stat, -1);
}

// From the weapon in hand, the first owned one `step` ways along; the weapons past 9 have no digit key.
void LevelInput::stepWeapon(GameStat& stat, int step) {
  const CustomCharacterController* glue = CustomCharacterController::instance();
  if (!glue) return;
  constexpr int kCount = ProfileKeys::kLastWeapon - ProfileKeys::kFirstWeapon + 1;
  for (int n = 1; n < kCount; ++n) {
    const int offset = ((glue->CrntGun - ProfileKeys::kFirstWeapon + step * n) % kCount + kCount) % kCount;
    if (owned(ProfileKeys::kFirstWeapon + offset))
      return chooseWeapon(stat, ProfileKeys::kFirstWeapon + offset);
  }
}

void LevelInput::followInvertY(const GameStat* stat) {
  platform::kit::KitPlayer* player = stat ? stat->fPSPlayer.get() : nullptr;
  if (!player) player = engine().service<platform::kit::ShooterKit>().player();
  if (player && player->look)
    player->look->invertY = GameConfiguration::GetIntegerKeyValue(std::string(ProfileKeys::kInvertY), 0) == 1;
}

void LevelInput::back(GameStat& stat) {
  if (topbar::closeShownScreen()) return;
  if (shown(stat.PausePanel)) return stat.ResumeFun();
  if (shown(stat.RateUsPanel)) {
    if (auto* prompt = stat.RateUsPanel->getComponent<RateUsPanelNew>()) prompt->ClosePrompt();
    return;
  }
  if (shown(stat.giftPanel)) return stat.CloseGiftPanel();
  if (shown(stat.weaponSelectionPanel)) return stat.WeaponSelectionPanel();
  if (playerHasControl(stat, engine())) stat.PauseFun();
}

// The objective and the results lead only on or out, so there is nothing for Escape to close there.
void LevelInput::back(UIController& hud) {
  if (topbar::closeShownScreen()) return;
  if (shown(hud.PausePanel)) {
    if (auto* pause = hud.PausePanel->getComponent<GamePlayPanel>()) pause->OnResumeBtnClick();
    return;
  }
  if (playerHasControl(hud, engine())) hud.ShowPausePanel();
}

void LevelInput::chooseWeapon(GameStat& stat, int number) {
  const bool panelOpen = shown(stat.weaponSelectionPanel);
  // Its object may never have been shown yet, so it may not be the instance: the level's own panel.
  auto* panel = stat.weaponSelectionPanel ? stat.weaponSelectionPanel->getComponent<GamePlayWeaponSelection>()
                                          : nullptr;
  if (!panel || !owned(number) || (!panelOpen && !playerHasControl(stat, engine()))) return;
  panel->Choose(number);
  // The panel's button closes the panel it sits on; from the key there was none to close.
  if (!panelOpen && stat.weaponSelectionPanel && stat.weaponSelectionPanel->activeSelf())
    stat.weaponSelectionPanel->setActive(false);
}
