/*
 * Decides which weapon is in hand and passes the player's trigger, reload and throw on to the
 * right weapon. start() settles the list, the grenade, the talents and the first weapon, in that
 * order; afterwards SelectWeapon() and cycling go through select(), which sets current and
 * currentWeapon together. The modifiers are shared: start() fills them from the kit's settings and
 * ApplyTalents() sets them on weapons already held. The grenade sits outside the cycle and is
 * stepped and thrown on its own.
 */
#include "platform/kit/KitWeaponInventory.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

namespace {

// A talent the game sets wins over the authored level; the multiplier comes only from the game.
void takeTalent(const std::optional<TalentGrade>& talent, int& level, float& multiplier) {
  if (!talent) return;
  level = talent->level;
  multiplier = talent->multiplier;
}

}  // namespace

void KitWeaponInventory::reflect(TypeBuilder<KitWeaponInventory>& type) {
  type.field("weapons", &KitWeaponInventory::weapons)
      .field("grenade", &KitWeaponInventory::grenade)
      .field("current", &KitWeaponInventory::current)
      .field("currentWeapon", &KitWeaponInventory::currentWeapon)
      .field("firstWeapon", &KitWeaponInventory::firstWeapon)
      .field("ammoLvl", &KitWeaponInventory::ammoLvl)
      .field("fireRateLvl", &KitWeaponInventory::fireRateLvl)
      .field("reloadLvl", &KitWeaponInventory::reloadLvl)
      .operation("SelectWeapon", &KitWeaponInventory::SelectWeapon)
      .operation("NextWeapon", &KitWeaponInventory::NextWeapon)
      .operation("PreviousWeapon", &KitWeaponInventory::PreviousWeapon)
      .operation("Reload", &KitWeaponInventory::Reload)
      .operation("ApplyTalents", &KitWeaponInventory::ApplyTalents);
}

void KitWeaponInventory::start() {
  // Runs once; a second pass would apply the settings and choose the first weapon again.
  if (setUp_) return;
  setUp_ = true;
  if (weapons.empty())
    for (KitWeapon* weapon : gameObject().getComponents<KitWeapon>()) weapons.push_back(refTo(weapon));
  // Done before the grenade search below, which dereferences each entry unchecked.
  std::erase_if(weapons, [this](const Ref<KitWeapon>& weapon) {
    if (weapon) return false;
    DebugLog::error("KitWeaponInventory on '" + gameObject().path() +
                    "': a weapon reference is missing; skipped");
    return true;
  });
  if (!grenade)
    for (const Ref<KitWeapon>& weapon : weapons)
      if (weapon->isGrenade()) grenade = weapon;
  const KitSettings& settings = engine().service<ShooterKit>().settings();
  takeTalent(settings.ammo, ammoLvl, modifiers_.ammoCapacity);
  takeTalent(settings.fireRate, fireRateLvl, modifiers_.fireRate);
  takeTalent(settings.reload, reloadLvl, modifiers_.reloadSpeed);
  for (int number : settings.carriedWeapons) takeUp(number);
  // Comes after the carried weapons are given, since ApplyTalents() skips weapons not yet held.
  ApplyTalents();
  // A setting that is present wins even when it is 0, which skips the lookup and leaves the choice
  // to the cycle below.
  const int first = settings.firstWeapon.value_or(firstWeapon);
  if (first != 0) {
    KitWeapon* chosen = weaponNumbered(first);
    // A weapon given here missed the ApplyTalents() call above, so it gets the modifiers directly.
    if (!chosen || !chosen->weaponTuning() || chosen->isGrenade())
      DebugLog::error("KitWeaponInventory on '" + gameObject().path() + "': first weapon " +
                      std::to_string(first) + " is not a weapon it holds; the first carried one is used");
    else if (!chosen->haveWeapon && chosen->Give())
      chosen->setModifiers(modifiers_);
    if (chosen && selectable(chosen)) select(chosen);
  }
  if (!current) cycle(1);
}

// Every weapon taken up starts full, each with its own magazine.
void KitWeaponInventory::takeUp(int number) {
  KitWeapon* weapon = weaponNumbered(number);
  // The tuning comes from KitWeapon::awake(), so that must have run for the weapon before this.
  if (!weapon || !weapon->weaponTuning() || weapon->isGrenade()) {
    DebugLog::error("KitWeaponInventory on '" + gameObject().path() + "': carried weapon " +
                    std::to_string(number) + " is not a weapon it holds");
    return;
  }
  if (!weapon->haveWeapon) weapon->Give();
}

KitWeapon* KitWeaponInventory::weaponNumbered(int number) const {
  for (const Ref<KitWeapon>& weapon : weapons)
    if (weapon && weapon->weaponNumber == number) return weapon.get();
  return nullptr;
}

bool KitWeaponInventory::selectable(const KitWeapon* weapon) const {
  return weapon && weapon->haveWeapon && weapon->weaponTuning() && !weapon->isGrenade();
}

void KitWeaponInventory::select(KitWeapon* weapon) {
  // A reload is cancelled only on a real change, so selecting the weapon already in hand lets its
  // reload run on.
  if (KitWeapon* held = current.get(); held && held != weapon) held->cancelReload();
  current = refTo(weapon);
  currentWeapon = weapon ? weapon->weaponNumber : 0;
}

bool KitWeaponInventory::SelectWeapon(int number) {
  KitWeapon* weapon = weaponNumbered(number);
  if (!selectable(weapon)) return false;
  select(weapon);
  return true;
}

bool KitWeaponInventory::cycle(int direction) {
  const int count = static_cast<int>(weapons.size());
  if (count == 0) return false;
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (weapons[static_cast<std::size_t>(i)].get() == current.get()) at = i;
  for (int step = 1; step <= count; ++step) {
    // With nothing in hand, the start lies just outside the list: for 3 weapons, direction 1
    // begins at -1 and tries 0 first, direction -1 begins at 3 and tries 2 first.
    const int from = at >= 0 ? at : (direction > 0 ? -1 : count);
    // C++ keeps the sign in %, so count is added: going back one from 0 in a list of 3, -1 % 3 is
    // -1, which becomes 2.
    const int index = ((from + direction * step) % count + count) % count;
    KitWeapon* candidate = weapons[static_cast<std::size_t>(index)].get();
    if (selectable(candidate) && candidate != current.get()) {
      select(candidate);
      return true;
    }
  }
  return false;
}

bool KitWeaponInventory::Reload() {
  KitWeapon* weapon = current.get();
  return weapon && weapon->Reload();
}

void KitWeaponInventory::ApplyTalents() {
  // Weapons taken up later need another call, as KitWeaponPickup makes after Give().
  for (const Ref<KitWeapon>& weapon : weapons)
    if (weapon && weapon->haveWeapon && !weapon->isGrenade()) weapon->setModifiers(modifiers_);
}

bool KitWeaponInventory::step(float dt, bool triggerHeld, const ShotRequest& aim) {
  // Stepped whatever is in hand, so its cooldown also runs while another weapon, or none, is held.
  if (KitWeapon* thrown = grenade.get()) thrown->step(dt);
  KitWeapon* weapon = current.get();
  if (!weapon) return false;
  weapon->step(dt);
  return triggerHeld && weapon->shoot(aim);
}

bool KitWeaponInventory::throwGrenade(const ShotRequest& aim) {
  KitWeapon* thrown = grenade.get();
  return thrown && thrown->shoot(aim);
}

}  // namespace platform::kit
