#pragma once

namespace platform {
class Engine;
}
class GameStat;

/// Whether the player has the level in hand: the clock runs and no panel is up over the play (pause,
/// objectives, weapons, gift, rate prompt, results, loading). The cursor is locked for looking then
/// and only then.
bool playerHasControl(const GameStat& stat, const platform::Engine& engine);
