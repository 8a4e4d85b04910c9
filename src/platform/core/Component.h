#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Routine.h"

namespace platform {

class Engine;
class GameObject;
class Transform;

/// Declares a component type's name and reflection table accessor. Put it first in the class body;
/// the type must also define `static void reflect(platform::TypeBuilder<Self>&)`.
#define SF_COMPONENT(Self)                                \
 public:                                                  \
  static constexpr std::string_view kTypeName = #Self;    \
  const ::platform::TypeInfo& typeInfo() const override { \
    return ::platform::typeInfoOf<Self>();                \
  }                                                       \
                                                          \
 private:

/// Behaviour attached to a scene object. The engine calls the hooks below; see Engine.h for their order.
/// Hooks are public so that a type's overrides can be detected when its reflection table is built; only
/// the engine calls them.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const TypeInfo& typeInfo() const = 0;
  std::string_view typeName() const { return typeInfo().name; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  /// Enabling runs onEnable (and start before the next update); disabling runs onDisable.
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  /// True from the frame the component was marked for destruction until it is swept.
  bool isBeingDestroyed() const { return destroyPending_; }

  template <class T>
  T* getComponent() const;

  // Delayed calls by name, on game time: the operation `name` (no arguments) of this component's
  // reflection table runs once `delaySeconds` of game time have passed. They keep running while the
  // object is inactive and are canceled when the component is destroyed.
  void invoke(std::string_view name, double delaySeconds);
  void cancelInvoke(std::string_view name);
  void cancelAllInvokes();
  bool isInvoking(std::string_view name) const;

  // Timed routines. A routine runs at once until its first wait; it is stopped when the component is
  // disabled, its object deactivated, or the component destroyed. A lambda's captures do not live in
  // its routine: wrap capturing lambdas with routineOf (see Routine.h).
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onAnimatorIK(int /*layer*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerStay(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}
  virtual void onCollisionStay(GameObject& /*other*/) {}
  virtual void onCollisionExit(GameObject& /*other*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class HookList;

  GameObject* owner_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool destroyPending_ = false;
  std::uint8_t parked_ = 0;  // the hook lists it is parked out of (HookList)
};

}  // namespace platform

#include "platform/reflect/TypeBuilder.h"
