#pragma once

#include "sdk/Guarded.h"

/// The menu screens' guarded calls: the game's shared ones and the top bar's.
namespace menu {

using guarded::clickSound;
using guarded::isActive;
using guarded::logEvent;
using guarded::setActive;
using guarded::showInterstitial;

void hideTopBar();
/// The top bar's coin video and more-games buttons, which the full-page screens cover.
void setTopBarShortcuts(bool shown);

}  // namespace menu
