#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The in-game weapon panel: one button per weapon (button k is weapon k + 1); the weapons owned are
/// unlocked each time the panel opens. A button's child 1 is its lock overlay.
class GamePlayWeaponSelection : public platform::Component {
  SF_COMPONENT(GamePlayWeaponSelection)

 public:
  std::vector<platform::Ref<platform::GameObject>> weaponsBtns;
  static void reflect(platform::TypeBuilder<GamePlayWeaponSelection>& type);

  static GamePlayWeaponSelection* instance();

  void awake() override;
  void onEnable() override;
  void CheckWeapons();
  /// A button's press: the player glue switches to weapon `number`.
  void Choose(int number);

 private:
  static platform::Ref<GamePlayWeaponSelection> instance_;
};
