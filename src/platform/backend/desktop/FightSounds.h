#pragma once

#include "platform/backend/desktop/DesktopAudio.h"
#include "platform/backend/desktop/FightFeedback.h"

namespace platform::desktop {

/// The fight's sounds, the window's own: each weapon class's shot, hits, headshots and kills, blasts,
/// NPCs' shots, footfalls and reloads, from what FightFeedback saw begin this frame. Far things are
/// quieter. None of it reaches the game or its trace.
class FightSounds {
 public:
  void update(const FightFeedback& fight, DesktopAudio& audio);

  /// The clip a shot of this weapon class makes.
  static const char* shotClip(kit::WeaponKind kind);

 private:
  float shotSeen_ = FightFeedback::kNever;
  float hitSeen_ = FightFeedback::kNever;
  bool reloading_ = false;
};

}  // namespace platform::desktop
