#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/kit/KitWeapon.h"

namespace platform::kit {

/// The weapons the player carries and the one in hand. `weapons` lists them (empty: every KitWeapon
/// on this object, in order); `grenade` is the grenade weapon (unset: the first grenade in the list).
/// At start the weapons the kit's settings name as carried are taken up (full), the talents of the kit's
/// settings apply to every weapon (their levels are kept in the `*Lvl` fields for the HUD), and the first
/// weapon (the kit's settings, else `firstWeapon`, else the first carried) is taken up and selected.
/// SelectWeapon(n) of a number not carried changes nothing and answers false.
class KitWeaponInventory : public Component {
  SF_COMPONENT(KitWeaponInventory)

 public:
  std::vector<Ref<KitWeapon>> weapons;
  Ref<KitWeapon> grenade;
  Ref<KitWeapon> current;  ///< the weapon in hand (read it; select to change it)
  int currentWeapon = 0;   ///< its number, 0 for none
  int firstWeapon = 0;     ///< 0: the first carried
  int ammoLvl = 0;
  int fireRateLvl = 0;
  int reloadLvl = 0;
  static void reflect(TypeBuilder<KitWeaponInventory>& type);

  void start() override;

  bool SelectWeapon(int number);
  bool NextWeapon() { return cycle(1); }
  bool PreviousWeapon() { return cycle(-1); }
  bool Reload();
  /// Applies the three weapon talents to every weapon now.
  void ApplyTalents();

  /// One physics step of the weapon in hand: timers, then a shot while the trigger is held.
  bool step(float dt, bool triggerHeld, const ShotRequest& aim);
  bool throwGrenade(const ShotRequest& aim);
  KitWeapon* weaponNumbered(int number) const;

 private:
  bool cycle(int direction);
  void takeUp(int number);
  void select(KitWeapon* weapon);
  bool selectable(const KitWeapon* weapon) const;

  bool setUp_ = false;
  WeaponModifiers modifiers_;
};

}  // namespace platform::kit
