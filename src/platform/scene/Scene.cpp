#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Scene::~Scene() {
  // Children hold raw back-pointers to parents: release from the leaves up.
  roots_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  // A child belongs to its parent's scene, whichever scene was asked.
  if (parent && &parent->scene() != this) return parent->scene().createObject(std::move(name), parent);
  auto object = std::make_shared<GameObject>(engine_, *this, std::move(name), engine_.nextSerial());
  GameObject& created = *object;
  track(created);
  if (parent) {
    parent->children_.push_back(object);
    created.parent_ = parent;
    created.underConstruction_ = parent->underConstruction_;
    created.activeInHierarchy_ = parent->activeInHierarchy_;
    // A dying parent takes its children with it at the sweep, late arrivals included.
    if (parent->isBeingDestroyed()) engine_.destroy(created);
  } else {
    roots_.push_back(object);
  }
  return created;
}

GameObject* Scene::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != rootName || root->isBeingDestroyed()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::adoptRoot(std::shared_ptr<GameObject> root) {
  roots_.push_back(std::move(root));
}

std::shared_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
  const auto found =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (found == roots_.end()) return nullptr;
  auto released = *found;
  roots_.erase(found);
  return released;
}

void Scene::track(GameObject& object) {
  // Keep creation order: an object moved here from another scene slots in by its serial.
  const auto position =
      std::upper_bound(objects_.begin(), objects_.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
  objects_.insert(position, &object);
}

void Scene::untrack(const GameObject& object) {
  std::erase(objects_, &object);
}

}  // namespace platform
