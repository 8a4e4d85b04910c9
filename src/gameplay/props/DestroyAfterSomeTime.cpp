/*
 * Start schedules DestroyNow by the name under which reflect registers it, so the two strings must
 * change together.
 */
#include "gameplay/props/DestroyAfterSomeTime.h"

#include "platform/core/Engine.h"

void DestroyAfterSomeTime::reflect(platform::TypeBuilder<DestroyAfterSomeTime>& type) {
  type.field("flag", &DestroyAfterSomeTime::flag)
      .field("TimeToDestroy", &DestroyAfterSomeTime::TimeToDestroy)
      .operation("DestroyNow", &DestroyAfterSomeTime::DestroyNow);
}

void DestroyAfterSomeTime::start() {
  invoke("DestroyNow", TimeToDestroy);
}

void DestroyAfterSomeTime::DestroyNow() {
  engine().destroy(gameObject());
}
