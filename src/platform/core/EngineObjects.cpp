/*
 * Does the engine's bookkeeping as objects and components are added, switched on or off, marked
 * for destruction or moved to another scene. Switching on runs awake once, then onEnable, then
 * queues the component for its start; switching off stops its routines and runs onDisable.
 * Destruction is only marked and queued here, and destroyPending_ makes the other paths skip what
 * is marked. Hooks can call back into these functions, so state flags are set before the hook they
 * guard.
 */
#include <algorithm>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineRunner.h"

namespace platform {

// Registers the component whether or not it is enabled; the type's hook bits decide which
// per-frame lists it joins.
void Engine::componentAdded(Component& component) {
  allComponents_.push_back(&component);
  byType_->add(component);
  const unsigned hooks = component.typeInfo().hooks;
  if (hooks & kHookUpdate) updateList_->add(component);
  if (hooks & kHookLateUpdate) lateUpdateList_->add(component);
  if (hooks & kHookFixedUpdate) fixedUpdateList_->add(component);
  if (hooks & kHookAnimatorIK) animatorIKList_->add(component);
}

void Engine::componentEnabled(Component& component) {
  // The flag goes up before the call, so an awake that leads back here does not run a second time.
  if (!component.awoken_) {
    component.awoken_ = true;
    component.awake();
  }
  // awake may have disabled or deactivated it.
  if (!component.enabled_ || component.enabledCalled_ || !component.gameObject().activeInHierarchy() ||
      component.destroyPending_)
    return;
  // Set before onEnable for the same reason: a nested call returns at the check above.
  component.enabledCalled_ = true;
  if (component.parked_)
    for (HookList* list : hookLists()) list->unpark(component);
  component.onEnable();
  if (!component.started_) pendingStart_.push_back(&component);
}

void Engine::activateTree(GameObject& root) {
  // Depth first, parents before children, with an explicit stack: trees may be very deep. Owners are
  // held so that a hook destroying or moving objects cannot free one that is still to be visited, and
  // loads asked by the hooks wait for the frame's end.
  const bool deferring = std::exchange(deferSceneLoads_, true);
  std::vector<std::shared_ptr<GameObject>> stack{root.shared_from_this()};
  while (!stack.empty()) {
    const auto object = std::move(stack.back());
    stack.pop_back();
    // Skipping an object skips its whole subtree, because its children are not pushed.
    if (!object->activeInHierarchy() || object->underConstruction_ || object->destroyPending_) continue;
    // By index: hooks may add components or children.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.destroyPending_) continue;
      // awake runs even for a disabled component; only onEnable depends on enabled_.
      if (!component.awoken_) {
        component.awoken_ = true;
        component.awake();
      }
      if (component.enabled_) componentEnabled(component);
    }
    const auto& children = object->children_;
    // Pushed in reverse so that the first child is popped first: for children A and B, A and its
    // whole subtree come before B.
    for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
  }
  // The earlier value is put back rather than false, so a walk started inside a hook leaves the
  // outer walk's deferral in force.
  deferSceneLoads_ = deferring;
}

void Engine::deactivateTree(GameObject& root) {
  const bool deferring = std::exchange(deferSceneLoads_, true);
  std::vector<std::shared_ptr<GameObject>> stack{root.shared_from_this()};
  while (!stack.empty()) {
    const auto object = std::move(stack.back());
    stack.pop_back();
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      // Only components whose onEnable was run get an onDisable, which keeps the two calls paired.
      if (!component.enabledCalled_) continue;
      component.enabledCalled_ = false;
      parkDue_ = true;
      // Routines end with the switch-off, but delayed calls are not cancelled here as they are on
      // destruction.
      routines_->stopAll(&component);
      component.onDisable();
    }
    const auto& children = object->children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
  }
  deferSceneLoads_ = deferring;
}

// Marks the whole tree at once but runs no hooks. For a root R with children A and B, where A has
// a child C, the queue receives C, A, B, R.
void Engine::markDestroyed(GameObject& root) {
  if (root.destroyPending_) return;
  // Queued children before parents, siblings in order: the order of the sweep's hooks.
  struct Visit {
    GameObject* object;
    std::size_t nextChild;
  };
  std::vector<Visit> stack{{&root, 0}};
  root.destroyPending_ = true;
  while (!stack.empty()) {
    Visit& visit = stack.back();
    GameObject& object = *visit.object;
    // True only on the first visit: an object with children has moved past zero by its second, and
    // one without is visited once.
    if (visit.nextChild == 0) {
      for (const auto& component : object.components_) {
        component->destroyPending_ = true;
        routines_->stopAll(component.get());
        delayedCalls_->cancel(component.get(), {});
      }
    }
    if (visit.nextChild < object.children_.size()) {
      GameObject& child = *object.children_[visit.nextChild++];
      // Already queued by an earlier call together with its own subtree, so it must not be queued
      // again.
      if (child.destroyPending_) continue;
      child.destroyPending_ = true;
      // This may reallocate the stack and leave visit dangling, so the loop starts over at once.
      stack.push_back({&child, 0});
      continue;
    }
    destroyQueue_.push_back(object.shared_from_this());
    stack.pop_back();
  }
}

void Engine::destroy(GameObject& object) {
  markDestroyed(object);
}

void Engine::destroy(Component& component) {
  // Also covers a component whose object was marked: it goes with the object and needs no queue
  // entry of its own.
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  routines_->stopAll(&component);
  delayedCalls_->cancel(&component, {});
  componentDestroyQueue_.push_back(component.shared_from_this());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  if (&object.scene() == persistentScene_.get()) return;
  if (object.parent()) {
    DebugLog::warning("only root objects survive scene loads; detaching '" + object.name() + "'");
    object.setParent(nullptr);
  }
  // The subtree changes scene while owned holds the root, which for that moment belongs to no
  // scene's root list.
  auto owned = object.scene().releaseRoot(object);
  moveSubtreeTo(object, *persistentScene_);
  persistentScene_->adoptRoot(std::move(owned));
}

// Updates only the scene pointers and the scenes' object lists; moving the root between owners is
// left to the caller.
void Engine::moveSubtreeTo(GameObject& root, Scene& scene) {
  // Iterative, and one pass per scene left: subtrees may be deep and large.
  std::vector<GameObject*> moving;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (object->scene_ != &scene) moving.push_back(object);
    for (const auto& child : object->children_) stack.push_back(child.get());
  }
  if (moving.empty()) return;
  // A set lets each scene left be cleaned in one pass instead of one search per moved object.
  std::unordered_set<const GameObject*> gone(moving.begin(), moving.end());
  std::vector<Scene*> left;
  for (GameObject* object : moving)
    if (std::find(left.begin(), left.end(), object->scene_) == left.end()) left.push_back(object->scene_);
  for (Scene* from : left)
    std::erase_if(from->objects_, [&](const GameObject* o) { return gone.contains(o); });
  // Creation order is kept: the newcomers slot in by serial.
  const auto bySerial = [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); };
  // The merge below needs both halves sorted. With 2, 7 in the scene and 5, 3 arriving, the list
  // becomes 2, 7, 3, 5 and then 2, 3, 5, 7.
  std::sort(moving.begin(), moving.end(), bySerial);
  // Kept as an offset because push_back may invalidate iterators.
  const auto middle = static_cast<std::ptrdiff_t>(scene.objects_.size());
  for (GameObject* object : moving) {
    object->scene_ = &scene;
    scene.objects_.push_back(object);
  }
  std::inplace_merge(scene.objects_.begin(), scene.objects_.begin() + middle, scene.objects_.end(), bySerial);
}

}  // namespace platform
