/*
 * Any object that enters enables the referenced trigger; nothing here disables it again, and an
 * unset reference is ignored.
 */
#include "gameplay/props/EdgeClimbTriggerActivate.h"

void EdgeClimbTriggerActivate::reflect(platform::TypeBuilder<EdgeClimbTriggerActivate>& type) {
  type.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

void EdgeClimbTriggerActivate::onTriggerEnter(platform::GameObject&) {
  if (triggerToActivate) triggerToActivate->setEnabled(true);
}
