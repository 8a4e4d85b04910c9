#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineService.h"

namespace platform {

class Engine;

/// The on-screen touch buttons by name ("Fire", "Throw Grenade", whatever the HUD adds), and the cursor.
/// A press or release (from the backend, a HUD widget or the scenario runner) is queued and becomes
/// visible from the next frame: held from the press to the release, down and up in the one frame the
/// change became visible. A locked button ignores direct control: presses and releases queued for it
/// are dropped and it reads as not held until unlocked (the game drives what it means meanwhile).
class TouchControls : public EngineService {
 public:
  explicit TouchControls(Engine& engine) : engine_(engine) {}

  bool held(std::string_view name) const;
  bool down(std::string_view name) const;
  bool up(std::string_view name) const;

  void queue(std::string name, bool held);
  /// Locks (or unlocks) a button against direct control; locking releases it.
  void lock(std::string_view name, bool locked);
  bool locked(std::string_view name) const;

  /// Captures the pointer for looking around (hidden, locked), or gives it back for menus.
  void lockCursor();
  void releaseCursor();

 private:
  struct Button {
    bool held = false;
    bool locked = false;
    std::uint64_t changedFrame = 0;  // the frame in which held last changed
  };
  struct Change {
    std::string name;
    bool held;
    std::uint64_t queuedFrame;
  };

  /// Applies the changes queued before the current frame began.
  void catchUp() const;
  const Button* find(std::string_view name) const;

  Engine& engine_;
  mutable std::map<std::string, Button, std::less<>> buttons_;
  mutable std::vector<Change> queued_;
};

}  // namespace platform
