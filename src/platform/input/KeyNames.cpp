/*
 * Translates key codes to stable names and back. Both directions search the table of named keys
 * first, then treat letters and digits as their own one-character names. Anything else gives an
 * empty view or no key.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace platform {

namespace {

using Named = std::pair<KeyCode, std::string_view>;

constexpr std::array<Named, 26> kNamed{{
    {KeyCode::Back, "Escape"},
    {KeyCode::Enter, "Enter"},
    {KeyCode::Space, "Space"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Left, "Left"},
    {KeyCode::Right, "Right"},
    {KeyCode::Up, "Up"},
    {KeyCode::Down, "Down"},
    {KeyCode::Shift, "Shift"},
    {KeyCode::Control, "Control"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::MouseLeft, "MouseLeft"},
    {KeyCode::MouseRight, "MouseRight"},
    {KeyCode::MouseMiddle, "MouseMiddle"},
}};

// Letters and digits are their own one-character names; the text lives here so a view can point at it.
constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Takes upper-case letters only, so "a" names no key. It also keeps "[" from reading as MouseLeft,
// whose code follows directly after Z.
bool isCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string_view keyName(KeyCode key) {
  for (const auto& [code, name] : kNamed)
    if (code == key) return name;
  const char c = static_cast<char>(key);
  // The view points into static text, not at the local c, so it outlives the call. The check first
  // ensures find() succeeds, since substr() would throw on a missing position.
  return isCharacter(c) ? kCharacters.substr(kCharacters.find(c), 1) : std::string_view{};
}

std::optional<KeyCode> keyNamed(std::string_view name) {
  for (const auto& [code, known] : kNamed)
    if (known == name) return code;
  if (name.size() == 1 && isCharacter(name[0])) return static_cast<KeyCode>(name[0]);
  return std::nullopt;
}

}  // namespace platform
