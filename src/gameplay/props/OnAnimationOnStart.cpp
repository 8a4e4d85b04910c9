/*
 * Start sets the named bool to true and nothing here clears it. With no animator on the object, it
 * logs an error with the object's path, so a misplaced component can be found.
 */
#include "gameplay/props/OnAnimationOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/render/Animator.h"

void OnAnimationOnStart::reflect(platform::TypeBuilder<OnAnimationOnStart>& type) {
  type.field("AnimationName", &OnAnimationOnStart::AnimationName);
}

void OnAnimationOnStart::start() {
  if (auto* animator = gameObject().getComponent<platform::Animator>()) {
    animator->setBool(AnimationName, true);
    return;
  }
  platform::DebugLog::error("OnAnimationOnStart on '" + gameObject().path() +
                            "': no animator on the object; nothing is started");
}
