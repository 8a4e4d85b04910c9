#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/input/KeyCode.h"

namespace platform {

/// Which key the game reads when a person presses a key: a key rebound in the settings reads as the
/// key it stands in for, and a key whose meaning moved elsewhere reads as none. Every other key reads
/// as itself, so a new map changes nothing.
class KeyMap {
 public:
  KeyMap() {
    for (std::size_t key = 0; key < reads_.size(); ++key) reads_[key] = static_cast<std::uint8_t>(key);
  }

  std::optional<KeyCode> read(KeyCode pressed) const {
    const std::uint8_t key = reads_[static_cast<std::size_t>(pressed)];
    return key == kNone ? std::nullopt : std::optional(static_cast<KeyCode>(key));
  }
  void set(KeyCode pressed, std::optional<KeyCode> reads) {
    reads_[static_cast<std::size_t>(pressed)] = reads ? static_cast<std::uint8_t>(*reads) : kNone;
  }
  bool operator==(const KeyMap&) const = default;

 private:
  // No key has the code 0.
  static constexpr std::uint8_t kNone = 0;
  std::array<std::uint8_t, 256> reads_{};
};

}  // namespace platform
