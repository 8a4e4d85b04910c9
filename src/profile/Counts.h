#pragma once

/// Coins, stocks and level counts are 32-bit profile ints that players (and authored rewards) can push
/// to the edge; every credit and debit goes through these, so a full wallet stays full instead of
/// wrapping to a debt.
namespace counts {

/// `stored` + `added`, saturated at the int range.
int add(int stored, int added);
/// `stored` - `taken`, saturated at the int range.
int subtract(int stored, int taken);
/// A stock (grenades, medic kits, open levels): `stored` + `added`, saturated, never below 0.
int addToStock(int stored, int added);

}  // namespace counts
