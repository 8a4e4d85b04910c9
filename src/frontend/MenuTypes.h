#pragma once

/// Registers the menu scene's own screens (main menu, mode, level, weapon, grenade and team
/// selection) for scene files.
void registerMenuTypes();
