#include "gameplay/props/DestryGameObject.h"

#include "platform/core/Engine.h"

void DestryGameObject::reflect(platform::TypeBuilder<DestryGameObject>& type) {
  type.field("destroyTime", &DestryGameObject::destroyTime)
      .operation("DestroyNow", &DestryGameObject::DestroyNow);
}

// The engine's removals are immediate, so the delay is a delayed call: a pending removal dies with
// the object if something else removes it first.
void DestryGameObject::start() {
  invoke("DestroyNow", destroyTime);
}

void DestryGameObject::DestroyNow() {
  engine().destroy(gameObject());
}
