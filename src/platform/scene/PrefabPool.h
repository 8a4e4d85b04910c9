#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Engine;
class GameObject;

/// Reuses copies of one prefab (bullets, pickups, enemies of a wave) instead of building and sweeping
/// one per use. A pooled copy is inactive, so its components run no hooks; take() activates it again
/// (onEnable runs, awake and start do not repeat). Copies live in the scene they were built in: one
/// destroyed meanwhile (by a scene load, say) is never handed out again.
class PrefabPool {
 public:
  /// Copies are built under `parent` when given (and still alive), else at the active scene's root.
  PrefabPool(Engine& engine, std::string prefabName, GameObject* parent = nullptr);

  /// An active copy: a pooled one when there is one, else a new one; null (error logged) when the
  /// prefab cannot be built.
  GameObject* take();
  /// Deactivates `copy` and keeps it for a later take(). Giving back a copy twice keeps it once.
  void giveBack(GameObject& copy);
  /// Builds inactive copies until `count` are pooled, so that the first takes build nothing.
  void prewarm(std::size_t count);
  /// Copies waiting to be taken (those destroyed meanwhile included until the next take).
  std::size_t pooled() const { return pooled_.size(); }

 private:
  Engine& engine_;
  std::string prefabName_;
  Ref<GameObject> parent_;
  std::vector<Ref<GameObject>> pooled_;
};

}  // namespace platform
