#pragma once

#include <string_view>

#include "platform/ui/UiTypes.h"

namespace platform::desktop {

/// The colour a picture is drawn in. The game ships no picture files, so a sprite is drawn as a plate
/// whose colour its name suggests (buttons that go on green, buttons that go back red, dims black,
/// fills amber, ...), and any other name a muted colour of its own, the same on every run.
class SpritePalette {
 public:
  static Color of(std::string_view spriteName);
  /// The sprite's colour tinted by the image's colour: what an image's pixels show.
  static Color tinted(std::string_view spriteName, const Color& tint);
};

}  // namespace platform::desktop
