#include "platform/time/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"

namespace platform {

namespace {
// Equal due times computed by different sums may differ in the last bits.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

bool DelayedCalls::later(const Entry& a, const Entry& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}

void DelayedCalls::add(Component& target, std::string_view name, double dueTime) {
  heap_.push_back({dueTime, nextSequence_++, &target, target.weak_from_this(), std::string(name), false});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::cancel(const Component* target, std::string_view name) {
  for (Entry& entry : heap_)
    if (entry.key == target && (name.empty() || entry.name == name)) entry.canceled = true;
}

bool DelayedCalls::has(const Component* target, std::string_view name) const {
  return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& entry) {
    // An expired entry may share its address with a newer component.
    return !entry.canceled && entry.key == target && !entry.target.expired() &&
           (name.empty() || entry.name == name);
  });
}

void DelayedCalls::runDue(double now) {
  while (!heap_.empty() && heap_.front().due <= now + kTimeTolerance) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    if (entry.canceled) continue;
    if (auto target = entry.target.lock(); target && !target->isBeingDestroyed()) call(*target, entry.name);
  }
}

void DelayedCalls::call(Component& target, const std::string& name) {
  const OperationInfo* operation = target.typeInfo().operation(name);
  if (!operation || !operation->parameters.empty()) {
    DebugLog::error("delayed call: " + std::string(target.typeName()) + " on '" + target.gameObject().name() +
                    "' has no operation '" + name + "' without arguments");
    return;
  }
  operation->call(&target, {});
}

}  // namespace platform
