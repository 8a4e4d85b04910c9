#pragma once

#include "sdk/ads/ScreeName.h"

/// The front end's guarded calls to the cross-promotion icons: each does nothing while no icons
/// controller is alive.
struct CrossPromoIcons {
  static void HideIcons();
  static void ShowIcons(ScreeName screen);
  /// When a dialog closes, the icons of the screen underneath (by the screen-state flags) come back.
  static void RestoreCrossPromoIcons();
};
