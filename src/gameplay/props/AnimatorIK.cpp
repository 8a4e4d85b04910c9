/*
 * Each IK pass gives both feet and both hands full weight, then moves the two hand targets to the
 * current position and rotation of their grips. The animator is settled once at start, and a pass
 * without one does nothing.
 */
#include "gameplay/props/AnimatorIK.h"

#include "platform/core/GameObject.h"
#include "platform/kit/KitRefs.h"

void AnimatorIK::reflect(platform::TypeBuilder<AnimatorIK>& type) {
  type.field("leftHandPos", &AnimatorIK::leftHandPos)
      .field("rightHandPos", &AnimatorIK::rightHandPos)
      .field("animator", &AnimatorIK::animator);
}

void AnimatorIK::start() {
  // An animator on the same object replaces the authored reference; without one, the authored
  // reference stays.
  if (auto* own = gameObject().getComponent<platform::Animator>()) animator = platform::kit::refTo(own);
}

void AnimatorIK::onAnimatorIK(int) {
  if (!animator) return;
  for (const platform::IkGoal goal : {platform::IkGoal::LeftFoot, platform::IkGoal::RightFoot,
                                      platform::IkGoal::LeftHand, platform::IkGoal::RightHand}) {
    animator->ikTarget(goal).positionWeight = 1.0f;
    animator->ikTarget(goal).rotationWeight = 1.0f;
  }
  holdHand(platform::IkGoal::LeftHand, leftHandPos);
  holdHand(platform::IkGoal::RightHand, rightHandPos);
}

void AnimatorIK::holdHand(platform::IkGoal goal, const platform::Ref<platform::GameObject>& grip) {
  // With no grip set, the target keeps its position and rotation, though its weights are already
  // 1.
  if (!grip) return;
  platform::IkTarget& target = animator->ikTarget(goal);
  target.position = grip->transform().position();
  target.rotation = grip->transform().rotation();
}
