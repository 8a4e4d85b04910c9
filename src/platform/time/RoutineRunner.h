#pragma once

#include <unordered_map>
#include <vector>

#include "platform/time/Routine.h"

namespace platform {

class Component;
class Time;

/// Owns the started routines and resumes them from the frame loop. A routine never resumes in the frame
/// in which it suspended, so `NextFrame` means the next frame and a wait of 0 seconds too.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  /// Runs the routine until its first wait and keeps it if it has not finished.
  RoutineId start(Component& owner, Routine routine, const Time& time);
  void stop(RoutineId id);
  /// Stops every routine of `owner`.
  void stopAll(const Component* owner);
  /// Ends every routine (the engine is going away).
  void clear();
  void resumeDue(const Time& time);
  std::size_t running() const;

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;
    Routine::Handle handle;
    std::uint64_t suspendedInFrame;
    double suspendedAt;
    bool resuming;
    bool stopped;
  };
  /// Resumes one routine; returns false once it has finished or was stopped.
  bool resume(Entry& entry, const Time& time);
  bool isDue(const Entry& entry, const Time& time) const;
  void destroy(Entry& entry);

  std::vector<Entry> entries_;
  /// Live routines per owner, so that stopping a component without routines (most of those destroyed
  /// or deactivated) costs nothing, however many routines others run.
  std::unordered_map<const Component*, std::size_t> liveByOwner_;
  RoutineId nextId_ = 1;
};

}  // namespace platform
