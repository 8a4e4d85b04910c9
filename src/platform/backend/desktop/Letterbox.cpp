/*
 * Fits the canvas into the window by the smaller of the two axis ratios and halves the leftover
 * space into bars.
 */
#include "platform/backend/desktop/Letterbox.h"

#include <algorithm>

namespace platform::desktop {

// Sizes below 1 become 1, which keeps scale_ above zero for toCanvas to divide by. A 2560 × 1080
// window gives scale 1 and origin (320, 0).
Letterbox::Letterbox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
  scale_ = std::min(static_cast<float>(windowWidth_) / kCanvasWidth,
                    static_cast<float>(windowHeight_) / kCanvasHeight);
  origin_ = {(static_cast<float>(windowWidth_) - kCanvasWidth * scale_) * 0.5f,
             (static_cast<float>(windowHeight_) - kCanvasHeight * scale_) * 0.5f};
}

bool Letterbox::onBar(glm::vec2 window) const {
  const glm::vec2 canvas = toCanvas(window);
  return canvas.x < 0 || canvas.y < 0 || canvas.x >= kCanvasWidth || canvas.y >= kCanvasHeight;
}

}  // namespace platform::desktop
