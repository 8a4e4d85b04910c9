#pragma once

#include <vector>

/// The weapons a player takes into a level: weapon 1 (its button is never locked), every weapon the
/// profile owns, and the trial weapon while one is on loan.
std::vector<int> carriedWeapons();

/// Whether weapon `number` may be taken in hand during a level: one of carriedWeapons().
bool choosableWeapon(int number);
