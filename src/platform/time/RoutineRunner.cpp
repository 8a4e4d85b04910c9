/*
 * Owns started coroutines and resumes each when its wait is over. A routine runs to its first wait
 * inside start(); afterwards resumeDue() checks its frame and clock and continues it. Stopped
 * entries stay in the vector until the end of a resumeDue() pass, so indexes hold while routines
 * start or stop others.
 */
#include "platform/time/RoutineRunner.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

RoutineRunner::~RoutineRunner() {
  clear();
}

void RoutineRunner::clear() {
  for (Entry& entry : entries_) destroy(entry);
  entries_.clear();
}

// May be called twice for one entry: the empty handle ends the second call before the owner's
// count drops again.
void RoutineRunner::destroy(Entry& entry) {
  entry.stopped = true;
  if (!entry.handle) return;
  entry.handle.destroy();
  entry.handle = {};
  const auto owned = liveByOwner_.find(entry.owner);
  if (owned != liveByOwner_.end() && --owned->second == 0) liveByOwner_.erase(owned);
}

RoutineId RoutineRunner::start(Component& owner, Routine routine, const Time& time) {
  Routine::Handle handle = routine.release();
  if (!handle) return 0;
  const RoutineId id = nextId_++;
  entries_.push_back({id, &owner, handle, time.frameCount(), 0.0, false, false});
  ++liveByOwner_[&owner];
  // Resume through an index: the routine may start others, which grows the vector.
  const std::size_t index = entries_.size() - 1;
  // A routine that finishes without waiting is destroyed here, and its returned id then stops
  // nothing.
  if (!resume(entries_[index], time)) destroy(entries_[index]);
  return id;
}

// Returns false when the routine has ended or was stopped while running; the caller must then
// destroy the entry. The id is copied first because `entry` may dangle after the resume.
bool RoutineRunner::resume(Entry& entry, const Time& time) {
  const RoutineId id = entry.id;
  entry.resuming = true;
  entry.handle.resume();
  // The vector may have grown while the routine ran: find the entry again.
  auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  found->resuming = false;
  if (found->stopped || found->handle.done()) return false;
  const RoutineWait& wait = found->handle.promise().wait;
  found->suspendedInFrame = time.frameCount();
  // Measured on the clock that isDue() will compare with.
  found->suspendedAt = wait.kind == RoutineWait::Kind::RealSeconds ? time.unscaledTime() : time.time();
  return true;
}

bool RoutineRunner::isDue(const Entry& entry, const Time& time) const {
  // At most one resume per frame: a routine that suspends in frame 10 is due in frame 11 at the
  // earliest, even after a wait of 0 seconds.
  if (entry.stopped || time.frameCount() <= entry.suspendedInFrame) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameSeconds:
      // A 0.5 second wait begun at 2.0 is over at 2.5, less the tolerance.
      return time.time() + Time::kTolerance >= entry.suspendedAt + wait.seconds;
    case RoutineWait::Kind::RealSeconds:
      return time.unscaledTime() + Time::kTolerance >= entry.suspendedAt + wait.seconds;
  }
  return false;
}

void RoutineRunner::stop(RoutineId id) {
  for (Entry& entry : entries_) {
    if (entry.id != id) continue;
    // A routine that stops itself is destroyed once it has suspended, never while it runs.
    if (entry.resuming)
      entry.stopped = true;
    else
      destroy(entry);
  }
}

void RoutineRunner::stopAll(const Component* owner) {
  // Spares owners without live routines the scan over all entries.
  if (!liveByOwner_.contains(owner)) return;
  for (Entry& entry : entries_)
    if (entry.owner == owner) stop(entry.id);
}

void RoutineRunner::resumeDue(const Time& time) {
  // The size is read anew each round; routines started meanwhile are visited too, but isDue()
  // rejects them in their starting frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!isDue(entries_[i], time)) continue;
    if (!resume(entries_[i], time)) destroy(entries_[i]);
  }
  // An entry still being resumed is kept, since resume() looks it up again afterwards.
  std::erase_if(entries_, [](const Entry& entry) { return entry.stopped && !entry.resuming; });
}

std::size_t RoutineRunner::running() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace platform
