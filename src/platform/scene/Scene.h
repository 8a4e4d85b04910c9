#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class GameObject;

/// A loaded scene: its root objects and, for finds, every live object in creation order.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex)
      : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  /// -1 for the set of objects that survive scene loads.
  int buildIndex() const { return buildIndex_; }

  /// A new active object at the root or under `parent`; its hooks run as components are added.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  /// Every object of the scene, in creation order (swept objects removed).
  const std::vector<GameObject*>& objects() const { return objects_; }
  /// The root object with this name; `path` may continue into descendants: "Canvas/Menu/Play".
  GameObject* findPath(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;

  void adoptRoot(std::shared_ptr<GameObject> root);
  std::shared_ptr<GameObject> releaseRoot(GameObject& root);
  void track(GameObject& object);
  void untrack(const GameObject& object);

  Engine& engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<GameObject*> objects_;
};

}  // namespace platform
