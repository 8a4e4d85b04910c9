#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitPlayer.h"

/// A coin pack: the player glue picks it up by its tag "pickupcoins"; it pays into the wallet and counts
/// one pack for the level's results. Gone after 5 s when not taken.
class PickupCoins : public platform::Component {
  SF_COMPONENT(PickupCoins)

 public:
  static constexpr double kLifetime = 5.0;
  platform::Ref<platform::GameObject> myTransform;
  platform::Ref<platform::kit::KitPlayer> FPSPlayerComponent;
  int CoinstoAdd = 50;
  bool removeOnUse = true;
  platform::AudioClipRef pickupSound;
  platform::AudioClipRef fullSound;
  static void reflect(platform::TypeBuilder<PickupCoins>& type);

  void start() override;
  void PickUpItem();
  void DisableGameObject();
};
