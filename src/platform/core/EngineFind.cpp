/*
 * Looks up live objects and components in two scenes, the persistent one and the active one.
 * Object searches walk the scenes' object lists through firstLiveObject, while component searches
 * start from the type index, filter it in findable and order it with foundBefore. Anything marked
 * for destruction is passed over, although it stays listed for a while. Activity is not tested
 * here.
 */
#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

// The persistent scene is searched first, so its object wins when both scenes hold a match.
template <class Match>
GameObject* Engine::firstLiveObject(Match match) const {
  for (const Scene* scene : {persistentScene_.get(), activeScene_.get()})
    for (GameObject* object : scene->objects())
      if (!object->isBeingDestroyed() && match(*object)) return object;
  return nullptr;
}

GameObject* Engine::findObject(std::string_view name) const {
  return firstLiveObject([&](const GameObject& object) { return object.name() == name; });
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  return firstLiveObject([&](const GameObject& object) { return object.tag() == tag; });
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  firstLiveObject([&](GameObject& object) {
    if (object.tag() == tag) found.push_back(&object);
    // Refusing every object keeps the search going to the end, so all matches are gathered in
    // findObject's order.
    return false;
  });
  return found;
}

std::vector<Component*> Engine::findable(const TypeInfo& type) const {
  std::vector<Component*> found = byType_->instancesOf(type);
  // The index also holds components of scenes still being built or only inspected; the scene test
  // drops those.
  std::erase_if(found, [this](const Component* component) {
    const GameObject& object = component->gameObject();
    return component->isBeingDestroyed() || object.isBeingDestroyed() ||
           (&object.scene() != persistentScene_.get() && &object.scene() != activeScene_.get());
  });
  return found;
}

bool Engine::foundBefore(const Component* a, const Component* b) const {
  // findObject's order: survivors first, then by object creation, then in the object's component order.
  const GameObject& first = a->gameObject();
  const GameObject& second = b->gameObject();
  const bool firstSurvives = &first.scene() == persistentScene_.get();
  const bool secondSurvives = &second.scene() == persistentScene_.get();
  if (firstSurvives != secondSurvives) return firstSurvives;
  if (first.serial() != second.serial()) return first.serial() < second.serial();
  // Serials are handed out as components are added, so within one object they follow the component
  // order.
  return a->serial_ < b->serial_;
}

Component* Engine::findFirst(const TypeInfo& type) const {
  const std::vector<Component*> found = findable(type);
  // Only the smallest is needed, so one linear pass replaces findAll's sort.
  const auto first =
      std::min_element(found.begin(), found.end(),
                       [this](const Component* a, const Component* b) { return foundBefore(a, b); });
  return first == found.end() ? nullptr : *first;
}

std::vector<Component*> Engine::findAll(const TypeInfo& type) const {
  std::vector<Component*> found = findable(type);
  std::sort(found.begin(), found.end(),
            [this](const Component* a, const Component* b) { return foundBefore(a, b); });
  return found;
}

}  // namespace platform
