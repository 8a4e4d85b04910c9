/*
 * Passes a component's requests on to its owner and, through it, to the engine's delayed calls and
 * routines, keyed by the component itself. Only setEnabled changes state here: it shares
 * enabledCalled_ with the engine's sweep, so that one onDisable is not delivered by both.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/Time.h"

namespace platform {

std::shared_ptr<Component> sharedOf(Component& component) {
  return component.shared_from_this();
}

Transform& Component::transform() const {
  return owner_->transform();
}

Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // During construction or once marked for destruction, only the flag changes and no hook runs
  // from here.
  if (owner_->isUnderConstruction() || destroyPending_) return;
  if (enabled) {
    if (owner_->activeInHierarchy()) engine().componentEnabled(*this);
  } else if (enabledCalled_) {
    // Routines stop before the hook, and enabled_ is already false, so startRoutine called from
    // onDisable returns 0.
    enabledCalled_ = false;
    engine().parkDue_ = true;
    engine().routines().stopAll(this);
    onDisable();
  }
}

void Component::invoke(std::string_view name, double delaySeconds) {
  // A component on its way out (e.g. asking from onDestroy) would never be called.
  if (destroyPending_) return;
  // The due time is absolute: a delay of 2.5 asked at game time 10 is due at 12.5.
  engine().delayedCalls().add(*this, name, engine().time().time() + delaySeconds);
}

void Component::cancelInvoke(std::string_view name) {
  engine().delayedCalls().cancel(this, name);
}

void Component::cancelAllInvokes() {
  engine().delayedCalls().cancel(this, {});
}

bool Component::isInvoking(std::string_view name) const {
  return engine().delayedCalls().has(this, name);
}

RoutineId Component::startRoutine(Routine routine) {
  // Like starting a routine on an inactive object elsewhere: refused, since nothing would resume it.
  if (!isActiveAndEnabled() || destroyPending_) return 0;
  return engine().routines().start(*this, std::move(routine), engine().time());
}

void Component::stopRoutine(RoutineId id) {
  engine().routines().stop(id);
}

void Component::stopAllRoutines() {
  engine().routines().stopAll(this);
}

}  // namespace platform
