/*
 * Waits once for the configured time after start, then hides its target.
 */
#include "frontend/social/ScriptToClose.h"

#include "platform/core/GameObject.h"
#include "sdk/Guarded.h"

void ScriptToClose::reflect(platform::TypeBuilder<ScriptToClose>& type) {
  type.field("panel", &ScriptToClose::panel)
      .field("time", &ScriptToClose::time)
      .field("offpanel", &ScriptToClose::offpanel);
}

void ScriptToClose::start() {
  startRoutine(closeLater());
}

platform::Routine ScriptToClose::closeLater() {
  co_await platform::WaitSeconds(time);
  close();
}

void ScriptToClose::close() {
  if (offpanel) {
    // Only panel is hidden in this mode; this object and its parent are left as they are.
    guarded::setActive(panel, false);
    return;
  }
  if (platform::GameObject* parent = gameObject().parent()) {
    parent->setActive(false);
    if (parent->children().size() > 1) parent->children()[1]->setActive(true);
  }
  // Reached with or without a parent, so an object at the root still hides itself.
  gameObject().setActive(false);
}
