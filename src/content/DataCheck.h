#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
namespace kit {
class WeaponTable;
}
}  // namespace platform

namespace content {

/// Every fault of the shipped game data, found the way the game reads it: every scene of the scene
/// table and every prefab built (fields, references, numbers in their types' range) and held to the
/// game's rules (one player where a level is fought, enemies that are enemies, positive sizes, level
/// counts and times in range), Weapons.json complete and in range, SceneLooks.json present with colours
/// from 0 to 1. Each message names the file and what is wrong; empty when the data is sound. Nothing
/// of the game runs: the scenes are built and discarded without a hook.
std::vector<std::string> checkShippedData(platform::Engine& engine);

/// The rules of the tuning files alone, from their text or the table read from it (no file read).
std::vector<std::string> weaponFaults(const platform::kit::WeaponTable& table);
std::vector<std::string> checkWeapons(std::string_view text);
std::vector<std::string> checkSceneLooks(std::string_view text);

}  // namespace content
