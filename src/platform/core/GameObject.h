#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;
class Scene;

/// A scene object: a name, a tag, an active flag, a parent and ordered children (the order is the
/// sibling index and the drawing order), a transform and components. Objects are created and destroyed
/// through their scene and the engine; see Engine.h for when hooks run.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, Scene& scene, std::string name, std::uint64_t serial);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs awake (first time), onEnable and, before the next update, start on the
  /// components of the subtree that become active; deactivation runs onDisable and stops their routines.
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  /// Moves this object under `parent` (nullptr: to the scene root), into the parent's scene. With
  /// `keepWorld` the world position, rotation and scale stay as they were.
  void setParent(GameObject* parent, bool keepWorld = true);
  /// The child with this name; `path` may name descendants as "a/b/c".
  GameObject* findChild(std::string_view path) const;
  /// "Root/Child/Leaf".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const { return engine_; }
  std::uint64_t serial() const { return serial_; }
  bool isBeingDestroyed() const { return destroyPending_; }
  /// For loaders: while under construction, adding components and activating run no hooks; the
  /// engine activates the finished tree.
  void beginConstruction() { underConstruction_ = true; }
  void endConstruction() { underConstruction_ = false; }
  bool isUnderConstruction() const { return underConstruction_; }

  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(typeInfoOf<T>()));
  }
  Component* addComponent(const TypeInfo& type);
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (const auto& component : components_)
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
  }
  /// Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
      const GameObject* object = stack.back();
      stack.pop_back();
      if (!includeInactive && !object->activeInHierarchy_) continue;
      if (T* own = object->getComponent<T>()) return own;
      for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child)
        stack.push_back(child->get());
    }
    return nullptr;
  }
  Component* getComponent(const TypeInfo& type) const;

 private:
  friend class Engine;
  friend class Scene;

  void refreshActiveInHierarchy(bool parentActive);
  void detachFromParent();
  void attachTo(GameObject* parent);

  Engine& engine_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::uint64_t serial_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  /// While a scene or prefab is being built, hooks wait until the whole tree and its fields are set.
  bool underConstruction_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace platform
