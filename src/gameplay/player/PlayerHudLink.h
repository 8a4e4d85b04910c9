#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets.h"

/// On a chapter's HUD: hands the HUD's player widgets to the player's components, which live in
/// another prefab copy and so cannot name them (health bar, bars object, medic-kit button and count to
/// the glue, the auto-fire and dummy fire buttons to the rocket launcher), and forwards the HUD's
/// player buttons to the glue. Links once both sides exist; from then on `weaponInHand` shows the
/// weapon in the player's hands and its rounds, "SMG3  30 / 240".
class PlayerHudLink : public platform::Component {
  SF_COMPONENT(PlayerHudLink)

 public:
  platform::Ref<platform::Image> healthBar;
  platform::Ref<platform::GameObject> playerBars;
  platform::Ref<platform::Animator> medicKitButton;
  platform::Ref<platform::Text> medicKitCount;
  platform::Ref<platform::GameObject> autoFireButton;
  platform::Ref<platform::GameObject> dummyFireButton;
  platform::Ref<platform::Text> weaponInHand;
  static void reflect(platform::TypeBuilder<PlayerHudLink>& type);

  void start() override;
  void update() override;

  /// The medic-kit button: one kit from the stock heals the player.
  void RefillPlayerHealth();
  /// The auto-fire toggle: stored as the preference and applied to the player.
  void SetAutoFire(bool on);

 private:
  bool link();
  void showWeaponInHand();
  bool linked_ = false;
};
