/*
 * Reads and writes the player's profile in the current preference store and tells listeners about
 * coins, names and stock. Integer writes to the cash key, credits included, end in `setTotalCash`,
 * which is what keeps the coin labels in step. Some setters replace the value, while `setGrenade`,
 * `setMediKit`, `SetHeadshots` and `SetKills` add to it through `addToKey`. Values are stored
 * before a signal goes out, so listeners can read them back.
 */
#include "profile/GameConfiguration.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/reflect/Value.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Counts.h"

namespace {

constexpr const char* kDefaultPlayerName = "User123";

// Asked for at each use and not kept, so the code follows whichever store is current.
platform::PreferenceStore& store() {
  return platform::PreferenceStore::current();
}

/// Adds to an integer key and returns the new value.
int addToKey(const std::string& key, int value) {
  // A total of 2147483640 plus 100 is stored and returned as 2147483647.
  const int total = counts::add(store().GetInt(key), value);
  store().SetInt(key, total);
  return total;
}

}  // namespace

// Bindings find operations by these strings, so renaming one breaks the scene data that uses it.
// `addTotalCash` is not among them and is reached from code only.
void GameConfiguration::reflect(platform::TypeBuilder<GameConfiguration>& type) {
  type.operation("SetIntegerKeyValue", &GameConfiguration::SetIntegerKeyValue)
      .operation("GetIntegerKeyValue", &GameConfiguration::GetIntegerKeyValue)
      .operation("SetStringKeyValue", &GameConfiguration::SetStringKeyValue)
      .operation("GetStringKeyValue", &GameConfiguration::GetStringKeyValue)
      .operation("SetFloatKeyValue", &GameConfiguration::SetFloatKeyValue)
      .operation("GetFloatKeyValue", &GameConfiguration::GetFloatKeyValue)
      .operation("SetAutoFire", &GameConfiguration::SetAutoFire)
      .operation("GetAutoFirePref", &GameConfiguration::GetAutoFirePref)
      .operation("setTotalCash", &GameConfiguration::setTotalCash)
      .operation("getTotalCash", &GameConfiguration::getTotalCash)
      .operation("setGrenade", &GameConfiguration::setGrenade)
      .operation("setMediKit", &GameConfiguration::setMediKit)
      .operation("GetPlayerName", &GameConfiguration::GetPlayerName)
      .operation("SetPlayerName", &GameConfiguration::SetPlayerName)
      .operation("GetHeadshots", &GameConfiguration::GetHeadshots)
      .operation("SetHeadshots", &GameConfiguration::SetHeadshots)
      .operation("GetKills", &GameConfiguration::GetKills)
      .operation("SetKills", &GameConfiguration::SetKills);
}

void GameConfiguration::awake() {
  engine().dontDestroyOnLoad(gameObject());
}

void GameConfiguration::SetIntegerKeyValue(const std::string& key, int val) {
  // A generic write to the cash key takes the same route as `setTotalCash`; stored directly, it
  // would leave the coin labels on the old figure.
  if (key == CashKey) return setTotalCash(val);
  store().SetInt(key, val);
}

int GameConfiguration::GetIntegerKeyValue(const std::string& key, int val) {
  return store().GetInt(key, val);
}

void GameConfiguration::SetStringKeyValue(const std::string& key, const std::string& val) {
  store().SetString(key, val);
}

std::string GameConfiguration::GetStringKeyValue(const std::string& key) {
  // A caller testing for a missing key must compare with one space, as `empty()` is false for it.
  return store().GetString(key, " ");
}

void GameConfiguration::SetFloatKeyValue(const std::string& key, float val) {
  // No read could match a stored NaN or infinity, and no setting means one: keep what was there.
  if (!std::isfinite(val)) {
    platform::DebugLog::warning("GameConfiguration: " + key + " keeps its value; " +
                                platform::formatFloat(val) + " is not a finite float");
    return;
  }
  store().SetFloat(key, val);
}

float GameConfiguration::GetFloatKeyValue(const std::string& key) {
  return store().GetFloat(key);
}

void GameConfiguration::SetAutoFire(int val) {
  store().SetInt(autoFirePref, val);
}

int GameConfiguration::GetAutoFirePref() {
  return store().GetInt(autoFirePref, 1);
}

void GameConfiguration::setTotalCash(int value) {
  store().SetInt(CashKey, value);
  // Emitted even when the total is the same as before.
  cashChanged.emit(value);
}

void GameConfiguration::addTotalCash(int amount) {
  // The signal carries the resulting total, not the amount: 500 with -200 emits 300.
  setTotalCash(counts::add(getTotalCash(), amount));
}

int GameConfiguration::getTotalCash() {
  return store().GetInt(CashKey);
}

// The success note of the message popup joins these two once that screen exists; the stock and the
// signal change with or without it.
void GameConfiguration::setGrenade(int value) {
  // `value` is the amount to add; the static takes the new total before the signal, so a listener
  // can read it.
  totalGernade = addToKey(KEY_GRENADE, value);
  // The line names the amount added, not the stock.
  stockAdded.emit(" Grenade X" + std::to_string(value));
  // Raised after the `stockAdded` listeners have run, for the stock displays to find later.
  isGrenadeMediBuy = true;
}

// Follows the same order as `setGrenade`: total, signal, flag.
void GameConfiguration::setMediKit(int value) {
  totalMedic = addToKey(KEY_MEDIKIT, value);
  stockAdded.emit("Medikit X" + std::to_string(value));
  isGrenadeMediBuy = true;
}

// A missing key already reads as the default and is not written; only a stored empty name is
// overwritten. The repair goes straight to the store, so `playerNameChanged` stays quiet.
std::string GameConfiguration::GetPlayerName() {
  if (store().GetString(playerNamePref, kDefaultPlayerName).empty())
    store().SetString(playerNamePref, kDefaultPlayerName);
  return store().GetString(playerNamePref, kDefaultPlayerName);
}

void GameConfiguration::SetPlayerName(const std::string& val) {
  store().SetString(playerNamePref, val);
  playerNameChanged.emit(val);
}

int GameConfiguration::GetHeadshots() {
  return store().GetInt(playerHeadshots);
}

// Callers pass the new headshots, not a total: 40 stored and 3 passed gives 43.
void GameConfiguration::SetHeadshots(int val) {
  addToKey(playerHeadshots, val);
}

int GameConfiguration::GetKills() {
  return store().GetInt(playerKills);
}

// Takes an increment, as `SetHeadshots` does.
void GameConfiguration::SetKills(int val) {
  addToKey(playerKills, val);
}
