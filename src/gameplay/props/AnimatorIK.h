#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"

/// Holds a character's hands on authored grips (a weapon's handles) in every IK pass, feet included
/// at full weight so the animation's footing is kept exactly.
class AnimatorIK : public platform::Component {
  SF_COMPONENT(AnimatorIK)

 public:
  platform::Ref<platform::GameObject> leftHandPos;
  platform::Ref<platform::GameObject> rightHandPos;
  platform::Ref<platform::Animator> animator;
  static void reflect(platform::TypeBuilder<AnimatorIK>& type);

  void start() override;
  void onAnimatorIK(int layer) override;

 private:
  void holdHand(platform::IkGoal goal, const platform::Ref<platform::GameObject>& grip);
};
