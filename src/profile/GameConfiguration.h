#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

/// The profile facade: the names of the central profile keys, typed accessors with their defaults and
/// the profile operations that have side effects. Everything is class-level and works whether or not
/// the component exists; the component only gives scenes and scenarios a handle on the operations.
class GameConfiguration : public platform::Component {
  SF_COMPONENT(GameConfiguration)

 public:
  static inline const std::string CashKey = "Cash";
  static inline const std::string SelectedItemKey = "SelectedItem";
  static inline const std::string SelectedLevelKey = "SelectedLevel";
  static inline const std::string CompletedLevelsKey = "CompletedLevels";
  static inline const std::string MusicKey = "MusicKey";
  static inline const std::string isPlayedFirstTimeKey = "isPlayedFirstTimeKey";
  static inline const std::string IsMainMenu = "IsMainMenu";
  static inline const std::string IsItemSelection = "IsItemSelection";
  static inline const std::string IsGamePlay = "IsGamePlay";
  static inline const std::string KEY_FREE_CLAIM_1000 = "FREE_CLAIM_1000";
  static inline const std::string KEY_GRENADE = "TotalGernades";
  static inline const std::string KEY_MEDIKIT = "TotalMedicKits";
  static inline const std::string KEY_ITEM_UNLOCKED = "ItemUnlocked_";
  static inline const std::string KEY_ITEM_LVL_NUMBER = "_LvlNumber_";
  static inline const std::string KEY_TEAM_MEMBER = "TeamMember";
  static inline const std::string autoFirePref = "AutoFire";
  static inline const std::string playerNamePref = "PlayerName";
  static inline const std::string playerHeadshots = "Headshots";
  static inline const std::string playerKills = "Kills";

  static inline int totalGernade = 0;  ///< grenade stock last written by setGrenade
  static inline int totalMedic = 0;    ///< medic-kit stock last written by setMediKit
  /// Raised when grenades or medic kits are added; the first stock display to see it in a frame
  /// re-reads its stock and clears it.
  static inline bool isGrenadeMediBuy = false;
  /// Raised with the new total whenever the facade writes "Cash": every coin label redraws from it.
  static inline platform::Signal<int> cashChanged;
  /// Raised with the new name whenever the facade stores the player's name.
  static inline platform::Signal<const std::string&> playerNameChanged;
  /// Raised with the line to show ("Medikit X1") when grenades or medic kits are added: the message
  /// popup tells the player.
  static inline platform::Signal<const std::string&> stockAdded;

  static void reflect(platform::TypeBuilder<GameConfiguration>& type);

  /// Keeps the handle alive across scene loads.
  void awake() override;

  static void SetIntegerKeyValue(const std::string& key, int val);
  /// `val` when the key is missing.
  static int GetIntegerKeyValue(const std::string& key, int val);
  static void SetStringKeyValue(const std::string& key, const std::string& val);
  /// One space (not the empty text) when the key is missing.
  static std::string GetStringKeyValue(const std::string& key);
  /// Stored floats are finite: a NaN or an infinity leaves the key as it was, with a warning.
  static void SetFloatKeyValue(const std::string& key, float val);
  static float GetFloatKeyValue(const std::string& key);

  static void SetAutoFire(int val);
  /// 1 (auto fire on) when the key is missing.
  static int GetAutoFirePref();
  /// Replaces the wallet.
  static void setTotalCash(int value);
  /// Credits (or, negative, debits) the wallet, saturating at the int range (profile/Counts.h).
  static void addTotalCash(int amount);
  static int getTotalCash();
  /// Adds `value` grenades and raises the stock-change signal.
  static void setGrenade(int value);
  /// Adds `value` medic kits and raises the stock-change signal.
  static void setMediKit(int value);

  /// "User123" when unset; a stored empty name is repaired to "User123" on read.
  static std::string GetPlayerName();
  static void SetPlayerName(const std::string& val);
  static int GetHeadshots();
  /// Adds `val` to the lifetime headshots (it does not replace them).
  static void SetHeadshots(int val);
  static int GetKills();
  /// Adds `val` to the lifetime kills (it does not replace them).
  static void SetKills(int val);
};
