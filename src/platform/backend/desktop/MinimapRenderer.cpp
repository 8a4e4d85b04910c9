#include "platform/backend/desktop/MinimapRenderer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"

namespace platform::desktop {

namespace {

constexpr Color kBack{0.05f, 0.07f, 0.10f, 0.55f};
constexpr Color kPlayer{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kMarkerSize = 14.0f;

}  // namespace

glm::vec2 MinimapRenderer::toMap(const WorldView& view, glm::vec3 point) {
  const glm::vec2 centre{kArea.x + kArea.width / 2, kArea.y + kArea.height / 2};
  const glm::vec2 offset{point.x - view.eye.x, point.z - view.eye.z};
  // The player's facing points up the map: turn the offset by the view's heading.
  const float length = std::hypot(view.forward.x, view.forward.z);
  const glm::vec2 ahead =
      length > 1e-4f ? glm::vec2(view.forward.x, view.forward.z) / length : glm::vec2(0, 1);
  const float along = offset.x * ahead.x + offset.y * ahead.y;
  const float across = offset.x * ahead.y - offset.y * ahead.x;
  return centre + glm::vec2(across, -along) * kPixelsPerMetre;
}

void MinimapRenderer::draw(Engine& engine, const Letterbox& letterbox, const WorldView& view) {
  const std::vector<MinimapEntry> entries = MinimapMarker::drawList(engine);
  if (entries.empty()) return;
  quads_.begin(letterbox);
  quads_.fill(kArea, kBack);
  quads_.setClip(kArea);
  for (const MinimapEntry& entry : entries) {
    const glm::vec2 at = toMap(view, entry.position);
    if (entry.showCircle && entry.circleRadius > 0) {
      const float side = 2 * entry.circleRadius * kPixelsPerMetre;
      quads_.fill({at.x - side / 2, at.y - side / 2, side, side},
                  {entry.color.r, entry.color.g, entry.color.b, 0.25f}, quads_.discTexture());
    }
    if (entry.showMarker)
      quads_.fill({at.x - kMarkerSize / 2, at.y - kMarkerSize / 2, kMarkerSize, kMarkerSize}, entry.color,
                  quads_.discTexture());
  }
  const glm::vec2 centre{kArea.x + kArea.width / 2, kArea.y + kArea.height / 2};
  quads_.fill({centre.x - 5, centre.y - 9, 10, 18}, kPlayer);
  quads_.end();
}

}  // namespace platform::desktop
