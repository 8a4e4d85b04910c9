#pragma once

#include "autoplay/Screen.h"

namespace autoplay {

class ScreenView;

/// The panels of a level: accepts the objectives, takes the gift (its video first), watches the
/// double-reward video when it is offered, dismisses the rate prompt, resumes a pause and leaves the
/// results by Next, or by Home to go the menu road again.
class LevelPilot {
 public:
  enum class Outcome { Nothing, Pressed, LeftByNext, LeftByHome };

  /// A new level: nothing tried yet.
  void beginLevel() { *this = LevelPilot(); }
  /// One reaction at real time `now` (seconds); `home` leaves a won level by Home instead of Next.
  Outcome act(Screen screen, const ScreenView& view, double now, bool home);

 private:
  Outcome gift(const ScreenView& view, double now);
  Outcome complete(const ScreenView& view, double now, bool home);
  static Outcome pressed(bool done) { return done ? Outcome::Pressed : Outcome::Nothing; }

  double giftVideoAt_ = -1.0;
  double doubleRewardAt_ = -1.0;
  double nextShownAt_ = -1.0;
};

}  // namespace autoplay
