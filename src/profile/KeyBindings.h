#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/input/KeyMap.h"

namespace platform {
class Engine;
}

/// One action a person does with a key, and the key it has on a new profile.
struct KeyAction {
  /// Names the action in its profile key (ProfileKeys::keyBindingKey) and its row on the controls list.
  std::string_view id;
  std::string_view label;
  platform::KeyCode defaultKey;
};

/// The keyboard's and the mouse buttons' actions, one key each, as the profile stores them. The game
/// reads every action by its default key (Fire's is the left mouse button); the engine's key map
/// (keyMap()) makes the bound key read as that one, so the scenario's keys, the controller and the game
/// keep one meaning. Escape (the back key), Tab (which frees the mouse) and the arrows (which always
/// walk) cannot be bound.
class KeyBindings {
 public:
  static constexpr std::size_t kActions = 20;
  static const std::array<KeyAction, kActions>& actions();
  /// The index of the action of that id, if any.
  static std::optional<std::size_t> actionOf(std::string_view id);
  static bool bindable(platform::KeyCode key);

  /// Every action on its default key.
  KeyBindings();
  /// The current profile's bindings. A stored key that is no key name or cannot be bound, and a key
  /// stored for two actions, fall back to the action's default key, with a warning.
  static KeyBindings stored();
  /// stored(), as the engine's key map.
  static void applyStored(platform::Engine& engine);

  platform::KeyCode key(std::size_t action) const { return keys_[action]; }
  /// Puts `action` on `key`; an action that had `key` takes `action`'s old key, so no key means two
  /// things. False, and nothing changes, for a key that cannot be bound.
  bool bind(std::size_t action, platform::KeyCode key);
  /// Writes the bindings to the current profile: a binding on its default key leaves no key there.
  void store() const;
  platform::KeyMap keyMap() const;

 private:
  void fallBackOnSharedKeys();

  std::array<platform::KeyCode, kActions> keys_;
};
