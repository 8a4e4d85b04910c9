/*
 * Exposes the marker's fields and operations by name, and builds the list of minimap entries from
 * the engine's markers. Entries are copies, so the list must be built anew to show later changes.
 */
#include "platform/minimap/MinimapMarker.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

void MinimapMarker::reflect(TypeBuilder<MinimapMarker>& type) {
  type.field("icon", &MinimapMarker::icon)
      .field("color", &MinimapMarker::color)
      .field("hideMarker", &MinimapMarker::hideMarker)
      .field("hideCircleArea", &MinimapMarker::hideCircleArea)
      .field("circleRadius", &MinimapMarker::circleRadius)
      .operation("HideMarker", &MinimapMarker::HideMarker)
      .operation("HideCircleArea", &MinimapMarker::HideCircleArea);
}

std::vector<MinimapEntry> MinimapMarker::drawList(const Engine& engine) {
  std::vector<MinimapEntry> entries;
  for (const MinimapMarker* marker : engine.findAll<MinimapMarker>()) {
    if (marker->isBeingDestroyed() || !marker->isActiveAndEnabled()) continue;
    // A radius of zero or less counts as no circle, even when the circle is not hidden.
    const bool showCircle = !marker->hideCircleArea && marker->circleRadius > 0.0f;
    // With hideMarker set, a radius of 5 still yields an entry, with showMarker false; a radius of
    // 0 yields none.
    if (marker->hideMarker && !showCircle) continue;
    const Transform& place = marker->transform();
    entries.push_back({marker->gameObject().name(), place.position(), place.eulerAngles().y, marker->icon,
                       marker->color, !marker->hideMarker, showCircle, marker->circleRadius});
  }
  return entries;
}

}  // namespace platform
