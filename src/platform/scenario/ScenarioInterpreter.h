#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/scenario/ScenarioExpectations.h"
#include "platform/scenario/ScenarioScript.h"
#include "platform/scenario/ScenarioVerb.h"
#include "platform/scenario/TargetResolver.h"

namespace platform {

class Engine;

/// How a scenario run ended: Ok, or the failed or malformed line and why.
struct ScenarioResult {
  ScenarioOutcome outcome;
  int line = 0;  ///< the line at fault; 0 when the run succeeded

  bool ok() const { return outcome.kind == ScenarioOutcome::Kind::Ok; }
};

/// Runs scenario lines against an engine, frame by frame, on a script clock of real seconds.
///
/// Timing: frame k (counting from 0) runs at real time k / framesPerSecond. `wait S` moves the script
/// clock S seconds on and runs every frame due at or before it (so from launch `wait 7` runs the frames
/// at 0, 1/60, ..., 7.0: 421 frames); `frames N` runs N frames. Once the game has quit, no more frames
/// run.
///
/// A line that makes something happen takes effect in the next frame: key, pointer, look, tap and touch
/// go through the engine's input record (a tap presses in the next frame and releases, so clicks, in
/// the one after); click, slide and type are checked at once (the widget must be live, active
/// in the hierarchy and interactable) and performed just before the next frame runs, so that frame's
/// hooks see their effects; trace lines they cause carry the time of the frame before. call, show,
/// hide, pref, clock, print and set act at once, between frames; load asks for a scene load that takes
/// effect at the end of the next frame, as a component's request would.
class ScenarioInterpreter {
 public:
  /// The longest `wait` (and `--seconds`): one simulated day. A run must end; scripts wait in steps.
  static constexpr double kMaxSeconds = 86400;

  ScenarioInterpreter(Engine& engine, double framesPerSecond = 60);

  /// Runs every line in order and stops at the first failed or malformed one.
  ScenarioResult run(const ScenarioScript& script);
  ScenarioResult execute(const ScenarioLine& line);
  /// Runs the frames of the next `seconds` of real time, as `wait` does (0 to kMaxSeconds).
  ScenarioResult advance(double seconds);
  /// The most frames one `frames` line runs: one simulated day of them at this frame rate.
  std::uint64_t maxFrames() const;

 private:
  struct DeferredAction {
    int line;
    std::function<ScenarioOutcome()> perform;
  };
  using Verb = ScenarioVerb<ScenarioInterpreter>;

  ScenarioOutcome wait(ScenarioWords words);
  ScenarioOutcome frames(ScenarioWords words);
  ScenarioOutcome click(ScenarioWords words);
  ScenarioOutcome call(ScenarioWords words);
  ScenarioOutcome key(ScenarioWords words);
  ScenarioOutcome pointer(ScenarioWords words);
  ScenarioOutcome look(ScenarioWords words);
  ScenarioOutcome tap(ScenarioWords words);
  ScenarioOutcome touch(ScenarioWords words);
  ScenarioOutcome slide(ScenarioWords words);
  ScenarioOutcome type(ScenarioWords words);
  ScenarioOutcome show(ScenarioWords words) { return setActive(words[0], true); }
  ScenarioOutcome hide(ScenarioWords words) { return setActive(words[0], false); }
  ScenarioOutcome pref(ScenarioWords words);
  ScenarioOutcome clock(ScenarioWords words);
  ScenarioOutcome print(ScenarioWords words);
  ScenarioOutcome load(ScenarioWords words);
  ScenarioOutcome set(ScenarioWords words);
  ScenarioOutcome expect(ScenarioWords words) { return expectations_.check(words); }

  ScenarioOutcome dispatch(ScenarioWords words);
  ScenarioOutcome runUntil(double time);
  ScenarioOutcome runFrame();
  double frameTime(std::uint64_t frameIndex) const {
    return static_cast<double>(frameIndex) / framesPerSecond_;
  }
  ScenarioOutcome setActive(const std::string& target, bool active);
  /// Checks a widget action at once and queues it for the next frame.
  template <class Widget>
  ScenarioOutcome deferWidgetAction(const std::string& target, std::function<void(Widget&)> action);
  /// Calls operation `name` of `typeInfo` on `component` (which may be null for a class-level operation).
  ScenarioOutcome invoke(const TypeInfo& typeInfo, Component* component, const std::string& name,
                         ScenarioWords arguments);

  Engine& engine_;
  double framesPerSecond_;
  double scriptTime_;
  TargetResolver targets_;
  ScenarioExpectations expectations_;
  std::vector<DeferredAction> deferred_;
  int currentLine_ = 0;
  /// The line of a queued action that failed when its frame came; it, not the waiting line, is at fault.
  int failedActionLine_ = 0;
};

}  // namespace platform
