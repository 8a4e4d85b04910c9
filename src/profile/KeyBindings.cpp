/*
 * Keeps one key for each action and turns the choice into the key map that the input reads
 * through. The position in `kTable` is the action's index everywhere, `keys_` included. `stored`
 * starts from the defaults, lays the profile's keys over them and then settles shared keys. `bind`
 * changes only the object it is called on: `store` saves that, and `applyStored` reads the profile
 * again and hands the map to the engine.
 */
#include "profile/KeyBindings.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"

namespace {

using platform::KeyCode;

// Each id is part of a profile key, so changing one loses the players' stored choice for it. The
// default keys must stay distinct, as `fallBackOnSharedKeys` and `keyMap` depend on it.
constexpr std::array<KeyAction, KeyBindings::kActions> kTable{{
    {"Fire", "Fire", KeyCode::MouseLeft},
    {"MoveForward", "Walk forward", KeyCode::W},
    {"MoveBack", "Walk back", KeyCode::S},
    {"MoveLeft", "Step left", KeyCode::A},
    {"MoveRight", "Step right", KeyCode::D},
    {"ThrowGrenade", "Throw a grenade", KeyCode::G},
    {"Reload", "Reload", KeyCode::R},
    {"NextWeapon", "Next weapon", KeyCode::E},
    {"PreviousWeapon", "Previous weapon", KeyCode::Q},
    {"Weapon1", "Weapon 1", KeyCode::Digit1},
    {"Weapon2", "Weapon 2", KeyCode::Digit2},
    {"Weapon3", "Weapon 3", KeyCode::Digit3},
    {"Weapon4", "Weapon 4", KeyCode::Digit4},
    {"Weapon5", "Weapon 5", KeyCode::Digit5},
    {"Weapon6", "Weapon 6", KeyCode::Digit6},
    {"Weapon7", "Weapon 7", KeyCode::Digit7},
    {"Weapon8", "Weapon 8", KeyCode::Digit8},
    {"Weapon9", "Weapon 9", KeyCode::Digit9},
    {"Fullscreen", "Full screen", KeyCode::F11},
    {"Screenshot", "Screenshot", KeyCode::F12},
}};

// `why` is the middle of the sentence, so it starts with a verb and has no full stop.
void warn(const KeyAction& action, std::string_view why) {
  platform::DebugLog::warning("key bindings: " + std::string(action.label) + " " + std::string(why) +
                              ", so it is on its default key " +
                              std::string(platform::keyName(action.defaultKey)));
}

}  // namespace

const std::array<KeyAction, KeyBindings::kActions>& KeyBindings::actions() {
  return kTable;
}

std::optional<std::size_t> KeyBindings::actionOf(std::string_view id) {
  for (std::size_t action = 0; action < kTable.size(); ++action)
    if (kTable[action].id == id) return action;
  return std::nullopt;
}

// Refuses the Back, Tab and arrow keys, and keys without a name: the profile stores a key by its
// name, so a nameless one could not be read back.
bool KeyBindings::bindable(KeyCode key) {
  return key != KeyCode::Back && key != KeyCode::Tab && key != KeyCode::Left && key != KeyCode::Right &&
         key != KeyCode::Up && key != KeyCode::Down && !platform::keyName(key).empty();
}

KeyBindings::KeyBindings() {
  std::transform(kTable.begin(), kTable.end(), keys_.begin(),
                 [](const KeyAction& a) { return a.defaultKey; });
}

KeyBindings KeyBindings::stored() {
  const platform::PreferenceStore& profile = platform::PreferenceStore::current();
  KeyBindings bindings;
  for (std::size_t action = 0; action < kTable.size(); ++action) {
    const std::string key = ProfileKeys::keyBindingKey(kTable[action].id);
    // No entry means the default, so a changed default in the table reaches players who had not
    // moved that action.
    if (!profile.HasKey(key)) continue;
    const std::string name = profile.GetString(key);
    const auto code = platform::keyNamed(name);
    // An unknown name or a key that cannot be bound leaves the default set by the constructor.
    if (code && bindable(*code))
      bindings.keys_[action] = *code;
    else
      warn(kTable[action], "has the stored key \"" + name + "\", which cannot be bound");
  }
  // Runs after the whole table is read, since a later action may share an earlier one's key.
  bindings.fallBackOnSharedKeys();
  return bindings;
}

// Every moved action on a shared key goes home in the same pass, so neither of two actions stored on
// one key wins by its place in the table. A pass that sends none home ends the loop: defaults never
// share a key, so nothing shared is left then.
void KeyBindings::fallBackOnSharedKeys() {
  // Going home can cause a new clash, hence the passes. With Reload and Next weapon on one spare
  // key and Throw a grenade on E, the first pass returns Next weapon to E and the second sends the
  // grenade back to G. Each further pass needs an action that went home, and those stay there, so
  // the loop ends.
  for (bool changed = true; changed;) {
    // Sharing is judged on this copy; counting in `keys_` would let the second of two actions keep
    // the key once the first had left.
    const std::array<KeyCode, kActions> before = keys_;
    changed = false;
    for (std::size_t action = 0; action < kTable.size(); ++action) {
      const KeyCode key = before[action];
      // An action on its own default key stays, and the one that moved onto it gives way.
      if (key == kTable[action].defaultKey || std::count(before.begin(), before.end(), key) < 2) continue;
      warn(kTable[action], "shares the key " + std::string(platform::keyName(key)) + " with another action");
      keys_[action] = kTable[action].defaultKey;
      changed = true;
    }
  }
}

void KeyBindings::applyStored(platform::Engine& engine) {
  engine.input().setKeyMap(stored().keyMap());
}

// Swaps keys when another action holds `key`, so none is left without one: Reload put on G gives R
// to Throw a grenade. `action` must be an index into the table.
bool KeyBindings::bind(std::size_t action, KeyCode key) {
  if (!bindable(key)) return false;
  const auto other = std::find(keys_.begin(), keys_.end(), key);
  // Must come before the next assignment, which overwrites the key being handed over.
  if (other != keys_.end()) *other = keys_[action];
  keys_[action] = key;
  return true;
}

void KeyBindings::store() const {
  platform::PreferenceStore& profile = platform::PreferenceStore::current();
  for (std::size_t action = 0; action < kTable.size(); ++action) {
    const std::string key = ProfileKeys::keyBindingKey(kTable[action].id);
    // Defaults are removed from the profile instead of written, which also clears an earlier
    // choice.
    if (keys_[action] == kTable[action].defaultKey)
      profile.DeleteKey(key);
    else
      profile.SetString(key, platform::keyName(keys_[action]));
  }
}

// A default key whose action moved reads as nothing, unless another action moved onto it.
platform::KeyMap KeyBindings::keyMap() const {
  platform::KeyMap map;
  // All defaults are blanked before any key is set; in one loop, a later blank could wipe a key
  // just given to another action.
  for (const KeyAction& action : kTable) map.set(action.defaultKey, std::nullopt);
  for (std::size_t action = 0; action < kTable.size(); ++action)
    map.set(keys_[action], kTable[action].defaultKey);
  return map;
}
