#pragma once

namespace platform {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
};

}  // namespace platform
