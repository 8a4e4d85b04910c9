/*
 * Recycles copies of one template. The active flag is the whole lending record: start fills the
 * list with inactive copies, GetPooledObject picks by that flag, and DestroyPooledObject gives a
 * copy back by switching it off. awake publishes the pool before start fills it, so an early
 * caller can find an empty list.
 */
#include "gameplay/player/ObjectPoolerSimple.h"

#include "gameplay/SceneInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

platform::Ref<ObjectPoolerSimple> ObjectPoolerSimple::instance_;

void ObjectPoolerSimple::reflect(platform::TypeBuilder<ObjectPoolerSimple>& type) {
  type.field("pooledObject", &ObjectPoolerSimple::pooledObject)
      .field("pooledAmount", &ObjectPoolerSimple::pooledAmount)
      .field("isPoolGrow", &ObjectPoolerSimple::isPoolGrow)
      .field("maxGrowAmount", &ObjectPoolerSimple::maxGrowAmount)
      .field("pooledObjectsList", &ObjectPoolerSimple::pooledObjectsList);
}

ObjectPoolerSimple* ObjectPoolerSimple::instance() {
  return instance_.live();
}

void ObjectPoolerSimple::awake() {
  instance_ = std::static_pointer_cast<ObjectPoolerSimple>(shared_from_this());
}

void ObjectPoolerSimple::start() {
  pooledObjectsList.clear();
  for (int i = 0; i < pooledAmount; ++i) {
    platform::GameObject* copy = engine().instantiate(pooledObject);
    if (!copy) return;
    copy->setActive(false);
    pooledObjectsList.emplace_back(copy->shared_from_this());
  }
}

// A reused copy comes back still inactive; until the caller activates it, the next call returns
// the same one.
platform::GameObject* ObjectPoolerSimple::GetPooledObject() {
  for (const auto& pooled : pooledObjectsList)
    if (pooled && !pooled->activeInHierarchy()) return pooled.get();
  // The cap counts the copies made in start too: with pooledAmount 10 and maxGrowAmount 12, two
  // more can be added.
  if (!isPoolGrow || static_cast<int>(pooledObjectsList.size()) >= maxGrowAmount) return nullptr;
  platform::GameObject* copy = engine().instantiate(pooledObject);
  if (copy) pooledObjectsList.emplace_back(copy->shared_from_this());
  return copy;
}

void ObjectPoolerSimple::DestroyPooledObject(platform::GameObject& object) {
  object.setActive(false);
}
