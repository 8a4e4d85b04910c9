/*
 * Keeps named calls on components until game time reaches them, then runs them through the
 * target's type information. A sequence number ties three structures together: the heap orders
 * calls by time, calls_ holds the live ones, and byOwner_ lists them per component. Adding fills
 * all three; canceling clears the last two and leaves a dead slot in the heap.
 */
#include "platform/time/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"

namespace platform {

// The standard heap functions put the largest element in front, so "later" counts as less and the
// earliest call surfaces. On equal times the lower sequence, the older request, wins.
bool DelayedCalls::dueAfter(const Slot& a, const Slot& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.sequence > b.sequence;
}

void DelayedCalls::add(Component& target, std::string_view name, double dueTime) {
  const Sequence sequence = nextSequence_++;
  calls_.emplace(sequence, Call{&target, target.weak_from_this(), std::string(name)});
  byOwner_[&target].push_back(sequence);
  heap_.push_back({dueTime, sequence});
  std::push_heap(heap_.begin(), heap_.end(), dueAfter);
}

void DelayedCalls::cancel(const Component* target, std::string_view name) {
  const auto owned = byOwner_.find(target);
  if (owned == byOwner_.end()) return;
  std::erase_if(owned->second, [&](Sequence sequence) {
    // Found without a check: calls_ and byOwner_ are always changed together.
    const auto call = calls_.find(sequence);
    if (!name.empty() && call->second.name != name) return false;
    calls_.erase(call);
    return true;
  });
  if (owned->second.empty()) byOwner_.erase(owned);
  dropCanceledSlots();
}

void DelayedCalls::dropCanceledSlots() {
  // Only once most slots are dead, so that canceling stays cheap on average.
  if (heap_.size() < kCompactionFloor || heap_.size() < 2 * calls_.size()) return;
  // With 100 slots and 40 live calls, 100 reaches 2 * 40 and the heap is rebuilt; with 60 live it
  // stays. Erasing breaks the heap order, so make_heap must follow.
  std::erase_if(heap_, [this](const Slot& slot) { return !calls_.contains(slot.sequence); });
  std::make_heap(heap_.begin(), heap_.end(), dueAfter);
}

bool DelayedCalls::has(const Component* target, std::string_view name) const {
  const auto owned = byOwner_.find(target);
  if (owned == byOwner_.end()) return false;
  return std::any_of(owned->second.begin(), owned->second.end(), [&](Sequence sequence) {
    const Call& call = calls_.at(sequence);
    // An expired call may share its owner's address with a newer component.
    return !call.target.expired() && (name.empty() || call.name == name);
  });
}

// The owner serves only as a map key and is never dereferenced, so this works after the component
// is gone.
void DelayedCalls::forget(Sequence sequence, const Component* owner) {
  calls_.erase(sequence);
  const auto owned = byOwner_.find(owner);
  if (owned == byOwner_.end()) return;
  std::erase(owned->second, sequence);
  if (owned->second.empty()) byOwner_.erase(owned);
}

void DelayedCalls::runDue(double now) {
  // Sequences from here on belong to calls posted while this pass runs.
  const Sequence firstOfNextPass = nextSequence_;
  std::vector<Slot> postedDuringPass;
  while (!heap_.empty() && heap_.front().due <= now + Time::kTolerance) {
    std::pop_heap(heap_.begin(), heap_.end(), dueAfter);
    const Slot slot = heap_.back();
    heap_.pop_back();
    if (slot.sequence >= firstOfNextPass) {
      // Set aside until the loop ends; pushed back now, a slot already due would come straight to
      // the top again.
      postedDuringPass.push_back(slot);
      continue;
    }
    const auto found = calls_.find(slot.sequence);
    if (found == calls_.end()) continue;  // canceled
    // Moved out and unlisted before it runs, because the operation may add or cancel calls and so
    // change these maps.
    Call call = std::move(found->second);
    forget(slot.sequence, call.owner);
    // The locked pointer keeps the component alive until its operation returns.
    if (auto target = call.target.lock(); target && !target->isBeingDestroyed()) invoke(*target, call.name);
  }
  for (const Slot& slot : postedDuringPass) {
    heap_.push_back(slot);
    std::push_heap(heap_.begin(), heap_.end(), dueAfter);
  }
}

void DelayedCalls::invoke(Component& target, const std::string& name) {
  // The name is looked up only now, so a wrong one is logged when the call falls due, not when it
  // is added.
  const OperationInfo* operation = target.typeInfo().operation(name);
  if (!operation || !operation->parameters.empty()) {
    DebugLog::error("delayed call: " + std::string(target.typeName()) + " on '" + target.gameObject().name() +
                    "' has no operation '" + name + "' without arguments");
    return;
  }
  operation->call(&target, {});
}

}  // namespace platform
