#pragma once

namespace platform {
class Engine;
}
class GameStat;
class UIController;

/// Whether the player has the level in hand: the clock runs and no panel is up over the play (pause,
/// objectives, weapons, gift, rate prompt, results, loading). The cursor is locked for looking then
/// and only then.
bool playerHasControl(const GameStat& stat, const platform::Engine& engine);

/// The same for the template level: the clock runs, its player controls are up (not during a cut
/// scene) and none of its panels is (objective, pause, results, loading).
bool playerHasControl(const UIController& hud, const platform::Engine& engine);

/// Whichever level is played, chapter or template, decides; with neither, the running clock.
bool playerHasControl(const platform::Engine& engine);
