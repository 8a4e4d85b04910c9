#pragma once

#include "platform/core/Component.h"

class GameStat;

/// A person's input in a chapter level. Escape (the back key) pauses the play and resumes it from the
/// pause panel, and closes the weapon panel, the gift and the rate prompt as their own way out does.
/// A digit key 1 to 9 takes that weapon when it is owned, by the operation its button on the weapon
/// panel calls, without opening the panel; E takes the next owned weapon and Q the one before, round
/// the whole list (a controller's Y and shoulders press them). The player's look follows the profile's
/// invert-Y switch, read every frame so that a change in the settings counts at once.
class LevelInput : public platform::Component {
  SF_COMPONENT(LevelInput)

 public:
  static void reflect(platform::TypeBuilder<LevelInput>& type);

  void update() override;

 private:
  void back(GameStat& stat);
  void chooseWeapon(GameStat& stat, int number);
  void stepWeapon(GameStat& stat, int step);
  void followInvertY(const GameStat& stat);
};
