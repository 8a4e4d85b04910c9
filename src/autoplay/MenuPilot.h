#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Screen.h"

namespace autoplay {

class ScreenView;

/// What the menu road chose for the next level, as its screens showed it.
struct RoadChoice {
  bool endless = false;
  std::string level;   ///< the level button's caption ("2-3"); empty in the endless mode
  std::string weapon;  ///< the weapon screen's name label
};

/// The menu road of a player: the main page, the mode panel, the level list, the team screen, the
/// weapon screen and the grenade and medic-kit panel, up to the select press that loads the level.
/// It shops as it goes: a team-mate, the best weapon by the stat bars among those owned or affordable,
/// then grenades and medic kits.
/// One act() per reaction: it presses at most one button and answers whether it did.
class MenuPilot {
 public:
  /// A new road: `endless` picks the endless mode on the mode panel.
  void beginRoad(bool endless);
  bool act(Screen screen, const ScreenView& view);
  const RoadChoice& choice() const { return choice_; }
  /// The coins the top bar shows, once its count has settled. The weapon screen hides the top bar:
  /// from there on the pilot counts what it spends.
  void seeCoins(int coins) { budget_ = coins; }

 private:
  bool mainPage(const ScreenView& view);
  bool modes(const ScreenView& view);
  bool levels(const ScreenView& view);
  bool team(const ScreenView& view);
  /// What the weapon screen showed of one weapon.
  struct WeaponLook {
    int number = 0;  ///< its thumbnail, 1 to 17
    bool owned = false;
    int price = 0;
    float score = 0.0f;
  };

  bool weapons(const ScreenView& view);
  /// Shows each weapon once, from the last thumbnail down, noting what it shows; false when done.
  bool surveyWeapons(const ScreenView& view);
  static WeaponLook lookAtWeapon(const ScreenView& view, int number);
  /// The best weapon owned or affordable.
  void chooseWeapon();
  bool grenades(const ScreenView& view);
  bool dismiss(const ScreenView& view);
  bool dailyReward(const ScreenView& view);
  /// Presses a buy button and takes the price off the budget.
  bool buy(const ScreenView& view, std::string_view button, int price);

  RoadChoice choice_;
  int budget_ = 0;
  bool endless_ = false;
  bool teamVisited_ = false;
  bool grenadesVisited_ = false;
  int environment_ = 6;  ///< the environment tab looked at next, from the highest down
  int teamMember_ = 3;   ///< the team-mate thumbnail looked at next, from the best down
  bool teamDone_ = false;
  int weapon_ = 17;  ///< the weapon thumbnail looked at next, from the last down
  std::vector<WeaponLook> looks_;
  bool weaponShown_ = false;
  std::optional<int> chosenWeapon_;
  bool kitsSide_ = false;  ///< the grenade panel shows the medic kit
};

}  // namespace autoplay
