#pragma once

#include <vector>

#include "platform/kit/KitWeaponInventory.h"

/// Whether the profile lets the player take weapon `number` into a level: weapon 1 (its button is never
/// locked), a weapon owned, or the trial weapon while one is on loan.
bool ownedOrLent(int number);

/// The weapons a player takes into a level: those ownedOrLent, in number order.
std::vector<int> carriedWeapons();

/// Whether weapon `number` may be put in hand during a level: ownedOrLent, or carried by `inventory`
/// now (a weapon picked up in the field).
bool choosableWeapon(int number, const platform::kit::KitWeaponInventory* inventory);
