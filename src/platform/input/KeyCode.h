#pragma once

#include <cstdint>

namespace platform {

/// Keys a backend can report. Letters and digits carry their ASCII code so a backend maps them by
/// arithmetic; `Back` is the phone's back key (a desktop backend maps Escape to it). The mouse's
/// buttons are keys too, so a binding can put an action on one or move one away (a desktop backend
/// reports them so while the mouse is captured). Key names for people and the profile: KeyNames.h.
enum class KeyCode : std::uint8_t {
  Back = 1,
  Enter,
  Space,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  Shift,
  Control,
  // A row a family reads better than a key a line.
  // clang-format off
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  MouseLeft,
  MouseRight,
  MouseMiddle,
};

}  // namespace platform
