#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Widgets.h"

/// Shown after a won level: a grenade or a medic kit, decided when the panel is shown, for a video.
class GiftPanel : public platform::Component {
  SF_COMPONENT(GiftPanel)

 public:
  static constexpr int kMediKit = 0;
  static constexpr int kGrenade = 1;

  platform::Sprite mediKitSprite;
  platform::Sprite grenadeSprite;
  platform::Ref<platform::Image> giftImage;
  int randomNumberForGift = kMediKit;

  /// Raised once the gift is given and the panel hidden: in a chapter the level's complete panel,
  /// which the gift stands before, comes up.
  static inline platform::Signal<> giftGiven;

  static void reflect(platform::TypeBuilder<GiftPanel>& type);

  void WatchVideoForGift();

  void onEnable() override;

 private:
  void giveGift();
};
