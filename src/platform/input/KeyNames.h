#pragma once

#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

/// The name of every key, as a person reads it and as the profile stores it: "Escape", "Enter",
/// "Space", "Tab", "Backspace", "Left", "Right", "Up", "Down", "Shift", "Control", "F1" to "F12",
/// "A" to "Z", "0" to "9", "MouseLeft", "MouseRight", "MouseMiddle".
std::string_view keyName(KeyCode key);
/// The key of a name written exactly as keyName writes it; none for any other text.
std::optional<KeyCode> keyNamed(std::string_view name);

}  // namespace platform
