#pragma once

#include "platform/scenario/ScenarioVerb.h"

namespace platform {

class Engine;
class TargetResolver;

/// The scenario commands that act as a person's devices do: they queue into the engine's input record,
/// so the next frame sees them as it sees the window's events (keys, the pointer through the widgets'
/// hit test, look motion in counts).
namespace ScenarioPlayerInput {

/// `key back` | `key down|up|press NAME`.
ScenarioOutcome key(Engine& engine, ScenarioWords words);
/// `pointer` (the primary button taps where the pointer is) | `pointer down|up|move X Y`.
ScenarioOutcome pointer(Engine& engine, ScenarioWords words);
/// `look DX DY`.
ScenarioOutcome look(Engine& engine, ScenarioWords words);
/// `tap TARGET`: a press and a release at the centre of what the target draws, which must be what the
/// widgets' hit test reaches there.
ScenarioOutcome tap(Engine& engine, const TargetResolver& targets, const std::string& target);

}  // namespace ScenarioPlayerInput

}  // namespace platform
