#pragma once

#include "platform/core/Component.h"

/// On the image of the player's health bar: fills it with the kit player's share of its hit points,
/// read after every frame's steps (the kit knows no widget). No player: the bar stays as it is.
class PlayerHealthBar : public platform::Component {
  SF_COMPONENT(PlayerHealthBar)

 public:
  static void reflect(platform::TypeBuilder<PlayerHealthBar>& type);

  void lateUpdate() override;
};
