#pragma once

/// The level results' class-level state the menu reads when it is entered again. The results screen
/// itself comes with the chapter scenes; until then only this flag exists.
class GameStat {
 public:
  /// 1 when the player left a level for the level list rather than the main page.
  static inline int DummyVar = 0;
};
