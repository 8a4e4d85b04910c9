#pragma once

#include "platform/backend/desktop/PngFile.h"

namespace platform::desktop {

/// The game's icon, drawn by code at any size: a crosshair on a rounded dark plate. The window shows
/// it, and the build writes it out at the sizes of the desktop's icon theme (tools/).
class AppIcon {
 public:
  /// The icon `size` pixels square, anti-aliased, transparent around the plate.
  static Picture draw(int size);
};

}  // namespace platform::desktop
