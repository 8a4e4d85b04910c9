#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::desktop {

/// The game's sounds, made at start from their names rather than shipped as recordings: music is a
/// looping tune of a few bars, clicks and keys are short ticks, pickups and successes a rising chime,
/// radio calls a crackle, shots a noise burst and blasts a low rumble. Same name, same samples.
class ClipSynth {
 public:
  static constexpr int kSampleRate = 22050;

  /// Mono 16-bit samples at kSampleRate.
  static std::vector<std::int16_t> render(std::string_view name, bool music);
};

}  // namespace platform::desktop
