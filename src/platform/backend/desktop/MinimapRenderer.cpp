/*
 * Draws the minimap through the QuadRenderer it is given: draw() takes the entries from
 * MinimapMarker, lays the panel, then the zones and markers where toMap() puts them, and the
 * player's arrow last. World x and z are turned by the view's heading so that ahead is up; height
 * is ignored. Later quads cover earlier ones, so the order of calls is the order of layers.
 */
#include "platform/backend/desktop/MinimapRenderer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/minimap/MinimapMarker.h"

namespace platform::desktop {

namespace {

constexpr Color kBack{0.05f, 0.07f, 0.10f, 0.55f};
constexpr Color kPlayer{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kOutline{0.0f, 0.0f, 0.0f, 0.8f};
constexpr float kMarkerSize = 14.0f;

struct IconColour {
  const char* icon;
  Color color;
};

// Who is who at a glance, whatever colour a marker was authored in: foes red, friends blue, goals gold.
constexpr IconColour kIconColours[] = {
    {"enemy", {0.96f, 0.22f, 0.18f, 1.0f}},    {"companion", {0.30f, 0.72f, 1.0f, 1.0f}},
    {"objective", {1.0f, 0.84f, 0.20f, 1.0f}}, {"ammo", {0.70f, 0.74f, 0.60f, 1.0f}},
    {"coins", {1.0f, 0.80f, 0.22f, 1.0f}},     {"body", {0.45f, 0.45f, 0.45f, 1.0f}},
};

// The first rule with the entry's icon wins; an icon outside the table keeps the entry's own
// colour.
Color markerColour(const MinimapEntry& entry) {
  for (const IconColour& rule : kIconColours)
    if (entry.icon == rule.icon) return rule.color;
  return entry.color;
}

}  // namespace

glm::vec2 MinimapRenderer::toMap(const WorldView& view, glm::vec3 point) {
  const glm::vec2 centre{kArea.x + kArea.width / 2, kArea.y + kArea.height / 2};
  const glm::vec2 offset{point.x - view.eye.x, point.z - view.eye.z};
  // The player's facing points up the map: turn the offset by the view's heading.
  const float length = std::hypot(view.forward.x, view.forward.z);
  // A view straight up or down has no heading on the ground: +z stands in, which also avoids a
  // division by zero.
  const glm::vec2 ahead =
      length > 1e-4f ? glm::vec2(view.forward.x, view.forward.z) / length : glm::vec2(0, 1);
  const float along = offset.x * ahead.x + offset.y * ahead.y;
  // Looking along +z, a point 3 m towards +x and 10 m ahead gives across 3 and along 10, so it
  // lands 12 pixels right of the centre and 40 above it, at (1782, 220).
  const float across = offset.x * ahead.y - offset.y * ahead.x;
  return centre + glm::vec2(across, -along) * kPixelsPerMetre;
}

void MinimapRenderer::draw(Engine& engine, const Letterbox& letterbox, const WorldView& view) {
  const std::vector<MinimapEntry> entries = MinimapMarker::drawList(engine);
  // Leaving before begin() touches no GL state and shows no empty panel.
  if (entries.empty()) return;
  quads_.begin(letterbox);
  quads_.fill(kArea, kBack);
  // toMap() does not limit its result, so the clip is what cuts discs at the panel's edge.
  quads_.setClip(kArea);
  for (const MinimapEntry& entry : entries) {
    const glm::vec2 at = toMap(view, entry.position);
    if (entry.showCircle && entry.circleRadius > 0) {
      const float side = 2 * entry.circleRadius * kPixelsPerMetre;
      quads_.fill({at.x - side / 2, at.y - side / 2, side, side},
                  {entry.color.r, entry.color.g, entry.color.b, 0.25f}, quads_.discTexture());
    }
    // The player is the arrow in the middle.
    if (entry.showMarker && entry.icon != "player") {
      const float side = kMarkerSize + 4;
      // A disc of 18 pixels under one of 14 leaves a dark ring 2 pixels wide.
      quads_.fill({at.x - side / 2, at.y - side / 2, side, side}, kOutline, quads_.discTexture());
      quads_.fill({at.x - kMarkerSize / 2, at.y - kMarkerSize / 2, kMarkerSize, kMarkerSize},
                  markerColour(entry), quads_.discTexture());
    }
  }
  // The map turns with the player, so its heading is always up the map.
  const glm::vec2 centre{kArea.x + kArea.width / 2, kArea.y + kArea.height / 2};
  quads_.triangle(centre + glm::vec2(0, -15), centre + glm::vec2(11, 12), centre + glm::vec2(-11, 12),
                  kOutline);
  // Two triangles meet along the line from the tip to the notch, giving the arrow its notched
  // tail.
  quads_.triangle(centre + glm::vec2(0, -11), centre + glm::vec2(8, 9), centre + glm::vec2(0, 4), kPlayer);
  quads_.triangle(centre + glm::vec2(0, -11), centre + glm::vec2(0, 4), centre + glm::vec2(-8, 9), kPlayer);
  quads_.end();
}

}  // namespace platform::desktop
