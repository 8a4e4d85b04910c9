#pragma once

#include "platform/core/Component.h"

class GameStat;
class UIController;

/// A person's input in a level. Escape (the back key) pauses the play and resumes it from the pause
/// panel; in a chapter it also closes the weapon panel, the gift and the rate prompt as their own way
/// out does. A settings panel or coin offers screen the top bar opened over the level closes first.
/// In the template level it pauses as the pause button does and resumes as Resume does.
/// In a chapter a digit key 1 to 9 takes that weapon when it is owned, by the operation its button on
/// the weapon panel calls, without opening the panel; E takes the next owned weapon and Q the one
/// before, round the whole list (a controller's Y and shoulders press them). The player's look follows
/// the profile's invert-Y switch, read every frame so that a change in the settings counts at once.
/// Keys are read as their defaults: a level started straight from a scene puts the profile's key
/// bindings on the engine's key map first (KeyBindings).
class LevelInput : public platform::Component {
  SF_COMPONENT(LevelInput)

 public:
  static void reflect(platform::TypeBuilder<LevelInput>& type);

  void awake() override;
  void update() override;

 private:
  void back(GameStat& stat);
  void back(UIController& hud);
  void chooseWeapon(GameStat& stat, int number);
  void stepWeapon(GameStat& stat, int step);
  void followInvertY(const GameStat* stat);
};
