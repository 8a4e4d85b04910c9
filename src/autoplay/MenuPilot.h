#pragma once

#include <optional>
#include <string>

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
/// It shops as it goes: the best weapon the coins buy, a team-mate, then grenades and medic kits.
/// One act() per reaction: it presses at most one button and answers whether it did.
class MenuPilot {
 public:
  /// A new road: `endless` picks the endless mode on the mode panel.
  void beginRoad(bool endless);
  bool act(Screen screen, const ScreenView& view);
  const RoadChoice& choice() const { return choice_; }
  /// The coins the top bar showed last.
  int coins(const ScreenView& view) const;

 private:
  bool mainPage(const ScreenView& view);
  bool modes(const ScreenView& view);
  bool levels(const ScreenView& view);
  bool team(const ScreenView& view);
  bool weapons(const ScreenView& view);
  bool grenades(const ScreenView& view);
  bool dismiss(const ScreenView& view);
  bool dailyReward(const ScreenView& view);

  RoadChoice choice_;
  bool endless_ = false;
  bool teamVisited_ = false;
  bool grenadesVisited_ = false;
  int environment_ = 6;  ///< the environment tab looked at next, from the highest down
  int teamMember_ = 3;   ///< the team-mate thumbnail looked at next, from the best down
  bool teamDone_ = false;
  int weapon_ = 17;  ///< the weapon thumbnail looked at next, from the best down
  bool weaponShown_ = false;
  std::optional<int> chosenWeapon_;
  bool kitsSide_ = false;  ///< the grenade panel shows the medic kit
};

}  // namespace autoplay
